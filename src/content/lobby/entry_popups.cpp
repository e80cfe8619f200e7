/*
 * Builds the lobby's popups for a quick match, a new room and a friend's private room, and runs
 * the steps that put the whole lobby together. A popup starts in EntryPopup, which ties it to the
 * toggle that opens it. A screen component is then added, given its lists of choices and the texts
 * it writes to, and the steppers, fields and play button are wired to its methods. AddLobby is the
 * way in; EntryPopup and AddPlayRow also serve the game list.
 */
#include "content/lobby/lobby.h"
#include "content/lobby/lobby_parts.h"
#include "content/maps/maps.h"
#include "content/screens/title_art.h"
#include "engine/scene/resources.h"
#include "game/network/room_entry.h"

namespace content {
namespace {

// Characters, of four bytes at most: what the room service takes, and enough for a quick match's name.
constexpr int kLongestRoomName = 32;

// The table is built anew for a call, so a caller may change its copy: quick match puts "Any" in
// front and has four entries, create room keeps the three.
std::vector<GameModeTypes> Modes() {
  return {{"Death Match", MPGameType::DeathMatch},
          {"Team Elimination", MPGameType::TeamEliminationMatch},
          {"Team Flag", MPGameType::TeamFlag}};
}

// The title picture for a name that is no map.
Sprite MapPicture(std::string_view map) {
  const auto picture = Resources::Load<Sprite>("Sprites/LoadingScreen/" + std::string(map));
  return picture ? *picture : DocksAtSunset();
}

// A column under a caption.
Object& Captioned(Object& parent, std::string caption, const Place& place = {}) {
  Object& column = Column(parent, {.gap = 4}, place);
  theme::Caption(column, "caption", std::move(caption));
  return column;
}

// The screen's type is a template parameter because the buttons call its member functions
// directly. Returns the value's text, which the screen keeps to write the current choice into.
template <class Screen>
Text& AddStepper(Object& parent, const std::string& name, Screen& screen, void (Screen::*previous)(),
                 void (Screen::*next)()) {
  const theme::StepperParts stepper = theme::Stepper(parent, name);
  stepper.previous.onClick.Add(&screen, previous);
  stepper.next.onClick.Add(&screen, next);
  return stepper.value;
}

template <class Screen>
void AddPlayButton(Object& popup, Screen& screen, std::string name, std::string label,
                   void (Screen::*play)()) {
  const PlayRow row = AddPlayRow(popup, std::move(name), std::move(label));
  screen.energyReqiredText = row.cost;
  row.button.onClick.Add(&screen, play);
}

// A map's picture takes a while to render, so the popup opens on the title's.
void AddMapPreview(Object& popup, QuickMatchPopUp& screen) {
  Image& preview = theme::Picture(popup, "quick-picture", Sized(0, 264));
  preview.fit = Image::Fit::Cover;
  screen.onMapShown.Add(&preview, [&preview](const std::string& map) { preview.sprite = MapPicture(map); });
}

void AddQuickMatch(MenuParts& parts) {
  using Screen = QuickMatchPopUp;
  Object& popup =
      EntryPopup(parts, *parts.quickMatch, ScreenType::QuickMatch, {.title = "QUICK MATCH", .width = 760});
  auto& screen = popup.Add<Screen>();
  screen.topMenu = parts.topMenu;
  screen.gameModes = Modes();
  screen.gameModes.insert(screen.gameModes.begin(), {"Any", MPGameType::Any});
  // The any-map entry goes first, so index 0 stands for no preference and map n of AllMaps() sits
  // at n + 1.
  screen.gameMaps = {{QuickJoinProperties::kAnyMap}};
  for (const MapDefinition& map : AllMaps()) screen.gameMaps.push_back({std::string(map.name)});

  AddMapPreview(popup, screen);
  Object& choices = Row(popup, {.gap = 24});
  screen.mapText = AddStepper(Captioned(choices, "MAP", Grow()), "quick-map", screen,
                              &Screen::SelectPreviousMap, &Screen::SelectNextMap);
  screen.gameModeText = AddStepper(Captioned(choices, "MODE", Grow()), "quick-mode", screen,
                                   &Screen::SelectPreviousGameMode, &Screen::SelectNextGameMode);
  AddPlayButton(popup, screen, "quick-play", "PLAY", &Screen::JoinQuickStartGame);
  screen.loadingObject = theme::Dimmer(popup, "quick-loading");
  theme::Spinner(*screen.loadingObject, "quick-spinner");
  screen.loadingObject->SetActive(false);
}

MapsInfoSelector& AddMapPicker(Object& parent, MPGameType mode) {
  Object& row = Row(parent, {.gap = 12}, Sized(0, 156));
  auto& selector = row.Add<MapsInfoSelector>();
  auto& set = row.Add<ToggleSet>();
  for (const MapDefinition& map : AllMaps()) {
    const std::string name(map.name);
    auto& tile = theme::Card<CustomToogle>(row, "map-" + name, {.place = Grow(1, {0, 156}), .set = set});
    theme::Picture(tile.Owner(), "map-picture", Fill({4, 4, 4, 40}), MapPicture(name)).fit =
        Image::Fit::Cover;
    tile.buttonName = theme::Heading(tile.Owner(), "map-name", name,
                                     {.place = BottomBand(36, Inset(12, 2)), .size = 28, .align = kCentre});
    tile.selected = theme::kAccent;
    tile.unSelected = theme::kText;
    // Read before the push_back below, so the size is the index this tile's MapInfo is about to
    // get: 0, then 1, and so on.
    tile.buttonNo = static_cast<int>(selector.mapInfo.size());
    // The first map is the opening choice. The state is set before the listener is added, so
    // Activate is not called while the row is being built.
    tile.SetOnSilently(tile.buttonNo == 0);
    tile.onChanged.Add(&selector, [&selector, &tile] { selector.Activate(tile); });
    auto& info = tile.Owner().Add<MapInfo>();
    info.mapName = info.mapIndex = name;
    info.gameMode = mode;
    selector.mapInfo.push_back(info);
  }
  return selector;
}

// Every mode has every map, so a change of mode keeps the chosen one.
void LinkMapPickers(const std::vector<Ref<MapsInfoSelector>>& pickers) {
  for (const auto& picker : pickers) {
    for (const auto& info : picker->mapInfo) {
      CustomToogle& tile = *info->Owner().Get<CustomToogle>();
      // The list is captured by value, since the one passed in belongs to the caller. Tapping tile
      // 1 in the first picker turns on tile 1 in the others too. That needs the pickers to hold
      // the maps in one order, as they do by being filled from AllMaps().
      tile.onTapped.Add(&tile, [pickers, &tile] {
        for (const auto& other : pickers) other->mapInfo[tile.buttonNo]->Owner().Get<Toggle>()->SetOn(true);
      });
    }
  }
}

void AddCreateRoom(MenuParts& parts) {
  using Screen = CreateRoomPopUp;
  Object& popup =
      EntryPopup(parts, *parts.createRoom, ScreenType::CreateRoom, {.title = "CREATE ROOM", .width = 920});
  auto& screen = popup.Add<Screen>();
  screen.topMenu = parts.topMenu;
  screen.popupManager = parts.popups;
  screen.gameModes = Modes();
  screen.maxPlayers = {2, 4, 6, 8, 10};
  screen.roomType = {{"Public", true}, {"Private", false}};

  screen.roomNameInputField = theme::Field(Captioned(popup, "NAME"), "room-name",
                                           {.hint = "Name your room", .limit = kLongestRoomName});
  screen.roomNameInputField->onSubmit.Add(&screen, &Screen::OnRoomNameInputFinished);
  Object& choices = Row(popup, {.gap = 24});
  screen.gameModeText = AddStepper(Captioned(choices, "MODE", Sized(328)), "mode", screen,
                                   &Screen::SelectPreviousGameMode, &Screen::SelectNextGameMode);
  screen.maxPlayersText = AddStepper(Captioned(choices, "PLAYERS", Sized(216)), "players", screen,
                                     &Screen::SelectPreviousMaxPlayers, &Screen::SelectNextMaxPlayers);
  screen.roomTypeText = AddStepper(Captioned(choices, "ACCESS", Grow()), "room-type", screen,
                                   &Screen::SelectPreviousRoomType, &Screen::SelectNextRoomType);
  Object& maps = Captioned(popup, "MAP");
  // One picker for a mode, in the order of gameModes, so mapTypes[i] belongs to gameModes[i].
  // Linking has to wait until the list is complete, because the listeners keep a copy of it.
  for (const GameModeTypes& mode : screen.gameModes)
    screen.mapTypes.push_back(AddMapPicker(maps, mode.gameModeType));
  LinkMapPickers(screen.mapTypes);
  AddPlayButton(popup, screen, "room-create", "CREATE", &Screen::CreateOrJoinRoom);
}

void AddPrivateRoom(MenuParts& parts) {
  Object& popup = EntryPopup(parts, *parts.privateRoom, ScreenType::PrivateRoom, {.title = "PRIVATE ROOM"});
  auto& screen = popup.Add<PrivateRoomScreen>();
  theme::Paragraph(popup, "private-note", "Type the name of your friend's room, exactly as they wrote it.",
                   {.color = theme::kMuted});
  screen.privateRoomName =
      theme::Field(popup, "private-name", {.hint = "Room name", .limit = kLongestRoomName});
  screen.privateRoomName->onSubmit.Add(&screen, &PrivateRoomScreen::OnRoomJoinPressed);
  const PlayRow row = AddPlayRow(popup, "private-join", "JOIN");
  row.cost.text = "FREE";
  row.button.onClick.Add(&screen, &PrivateRoomScreen::OnRoomJoinPressed);
}

}  // namespace

// The popup's name derives from the toggle's: an opener called "play" would give "play-popup".
// Closing goes through HideOnTouch, which is given the toggle as well as the type, because the
// popup's visibility is tied to that toggle.
Object& EntryPopup(MenuParts& parts, CustomToogle& opener, ScreenType type,
                   const theme::PopupOptions& options) {
  Object& popup = theme::Popup(*parts.homePopups, opener.Owner().name + "-popup", options);
  auto& closer = popup.Add<HideOnTouch>();
  closer.screenType = type;
  closer.currentToogle = opener;
  theme::CloseButton(popup).onClick.Add(&closer, &HideOnTouch::HideCurrentScreen);
  opener.Shows(popup);
  return popup;
}

// The spacer takes up the free width and so pushes the button to the right edge. The returned
// references point into the new row and are good for as long as it exists.
PlayRow AddPlayRow(Object& parent, std::string name, std::string label) {
  Object& row = Row(parent, {.gap = 12}, Sized(0, 72));
  theme::Caption(row, "match-cost-caption", "COST");
  Text& cost = theme::Amount(row, "match-cost", theme::Currency::Energy, {.size = 36});
  Spacer(row);
  return {cost, theme::MainButton(row, std::move(name), std::move(label),
                                  {.place = Sized(280, 72), .icon = "play", .textSize = 40})};
}

// The toggles, panels, top menu and main screen in `parts` have to be there before this call,
// since the steps dereference or store them.
void AddLobby(MenuParts& parts) {
  AddConnectingOverlay(parts);
  AddQuickMatch(parts);
  AddCreateRoom(parts);
  AddPrivateRoom(parts);
  AddGameList(parts);
  AddChat(parts);
}

}  // namespace content
