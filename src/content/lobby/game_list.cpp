/*
 * Builds the game list popup with two browser pages of the same make, one with a PING column and
 * one with a REGION column. kColumns drives both the captions and the cells of a row, so the two
 * line up. The pages start hidden and are handed to GameListContaner, and their join buttons call
 * one shared ActionManager on a scene object of its own.
 */
#include "content/lobby/lobby_parts.h"
#include "game/network/room_browsers.h"

namespace content {
namespace {

struct ListColumn {
  const char *name, *caption;
  float width;  // 0 takes what is left
  Ref<Text> RoomItem::*text;
};

// The fixed columns take 128 + 184 + 88 + 72 = 472 and the four gaps of 16 another 64; the room
// title gets the rest. The null caption marks the column whose heading depends on the page.
constexpr ListColumn kColumns[] = {{"room-title", "ROOM", 0, &RoomItem::gameName},
                                   {"room-map", "MAP", 128, &RoomItem::mapname},
                                   {"room-mode", "MODE", 184, &RoomItem::gameMode},
                                   {"room-players", "PLAYERS", 88, &RoomItem::playerCount},
                                   {"room-reach", nullptr, 72, &RoomItem::gamePing}};

Place PlaceOf(const ListColumn& column) { return column.width > 0 ? Sized(column.width) : Grow(); }

void BuildRow(Object& row) {
  row.name = "room-row";
  auto& item = row.Add<RoomItem>();
  item.customToogle = row.Add<CustomToogle>();
  theme::Dress(*item.customToogle, theme::Look::Card, "", {.place = Sized(0, theme::kThumb)});
  item.customToogle->onTapped.Add(&item, &RoomItem::OnPointerClick);
  Object& cells = Row(row, {.gap = 16}, Fill(Inset(16, 0)));
  for (const ListColumn& column : kColumns) {
    const Color color = column.width > 0 ? theme::kMuted : theme::kText;
    // The member pointer picks the field of RoomItem that this column fills, so a new column needs
    // no change here.
    item.*column.text = theme::Label(cells, column.name, "", {.place = PlaceOf(column), .color = color});
  }
  // Has to follow the loop, which is what sets gameName.
  item.customToogle->label = item.gameName;
}

template <class Browser>
Browser& AddBrowser(Object& popup, MenuParts& parts, ActionManager& actions, const char* lastCaption) {
  Object& page = Column(popup, {.gap = 8}, Grow());
  page.SetActive(false);
  auto& browser = page.Add<Browser>();
  browser.topMenu = parts.topMenu;
  browser.roomItem = BuildRow;

  // The left padding of 24 is the list's 8 plus the 16 by which a row insets its cells.
  Object& captions = Row(page, {.gap = 16, .padding = {24, 0, 26, 0}});
  for (const ListColumn& column : kColumns) {
    theme::Caption(captions, "caption", column.caption ? column.caption : lastCaption,
                   {.place = PlaceOf(column)});
  }
  Object& well = theme::Panel(page, "room-well", Grow(), theme::Surface::Well);
  browser.roomItemParent = theme::ScrollList(well, "room-list", {.gap = 4, .padding = Inset(8)}).content;
  browser.groupForItems = well.Add<ToggleSet>();
  browser.emptyNote =
      theme::EmptyNote(well, "no-rooms", "Nobody has opened a room yet. Create one, or start a quick match.");

  Spacer(page, Sized(0, 1));
  const PlayRow row = AddPlayRow(page, "room-connect", "JOIN");
  browser.energyReqiredText = row.cost;
  row.button.onClick.Add(&actions, &ActionManager::JoinSelectedRoom);
  browser.connect = row.button.Owner().Add<ConnectButton>();
  browser.connect->images = {row.button.face, row.button.icon};
  browser.connect->texts = {row.button.label};
  return browser;
}

}  // namespace

void AddGameList(MenuParts& parts) {
  auto& actions = parts.scene->AddChild("room-actions").Add<ActionManager>();
  actions.topMenu = parts.topMenu;
  actions.popupManager = parts.popups;

  Object& popup = EntryPopup(parts, *parts.gameList, ScreenType::GameList,
                             {.title = "GAME LIST", .width = 1040, .height = 624});
  auto& container = popup.Add<GameListContaner>();
  container.gameList = AddBrowser<GameListPopUp>(popup, parts, actions, "PING").Owner();
  auto& everywhere = AddBrowser<AllGameListPopUp>(popup, parts, actions, "REGION");
  // Shares the well with the empty note instead of taking a place in the page's column.
  everywhere.spinner = theme::Spinner(*everywhere.emptyNote->Parent(), "rooms-loading");
  container.allGameList = everywhere.Owner();
}

}  // namespace content
