/*
 * Builds what pops up over the view in a match: blood, a mode banner, a message feed, a score gain
 * and a shelf of badges. AddInfoPanel calls one builder for each piece and stores the returned
 * object or component in GameInfoPanel, which is then the way to reach them. The feed's column
 * stays active with its rows hidden, while the other pieces start inactive. Tweens and sounds are
 * set to run on showing, so activating a piece is what plays its effect. match.panelManager and
 * match.GameType must be set beforehand.
 */
#include "content/match/emblems.h"
#include "content/match/match_screens.h"
#include "content/sounds/sounds.h"
#include "game/gameplay_ui/game_info_panel.h"
#include "game/gameplay_ui/pre_match_panels.h"

// What comes and goes over the view.
namespace content {

namespace {

using sounds::Cue;
using theme::kAccent, theme::kGold, theme::kInk;

constexpr Color kSilver = Rgb(0xB8C4D0), kBronze = Rgb(0xD08A4A), kClear{1, 1, 1, 0};

// One row of the table below. The name goes only into object names, while the title is the text on
// the plate. The sound is looked up when the badge is built, not when it is shown.
struct BadgeLook {
  GameDataType type;
  const char *name, *title, *icon;
  Medal shape;
  Color metal;
  int pips;  // kills in a row
  Cue sound;
};

// The type is the key under which AddInfoPanel stores the badge, so each may appear once: a second
// row with the same type would replace the first in the map and leave its badge on the shelf out
// of reach. Score has no row here, because its pop-up is built separately.
constexpr BadgeLook kBadges[] = {
    {GameDataType::Kill, "kill", "KILL", "skull", Medal::Round, kSilver, 0, Cue::Kill},
    {GameDataType::DoubleKill, "double-kill", "DOUBLE KILL", "skull", Medal::Shield, kBronze, 2, Cue::Badge},
    {GameDataType::TripleKill, "triple-kill", "TRIPLE KILL", "skull", Medal::Winged, kSilver, 3, Cue::Badge},
    {GameDataType::QuadKill, "quad-kill", "QUAD KILL", "skull", Medal::Winged, kGold, 4, Cue::Badge},
    {GameDataType::RageKill, "rage-kill", "RAGE KILL", "fire", Medal::Starred, theme::kBad, 5, Cue::Badge},
    {GameDataType::HeadShot, "head-shot", "HEAD SHOT", "headshot", Medal::Shield, theme::kBad, 0, Cue::Badge},
    {GameDataType::LongShot, "long-shot", "LONG SHOT", "scope", Medal::Round, theme::kEnergy, 0, Cue::Badge},
    {GameDataType::Mission, "mission", "MISSION DONE", "check", Medal::Winged, theme::kGood, 0, Cue::Reward},
    {GameDataType::Achivement, "achievement", "ACHIEVEMENT", "trophy", Medal::Starred, kGold, 0, Cue::Reward},
};

// The medal hangs from the top of the badge and the plate begins 108 below it. As the medal is 112
// tall, the plate covers its lowest 4 units and the two read as one piece.
Object& AddBadge(Object& shelf, const BadgeLook& look) {
  const std::string name = std::string("badge-") + look.name;
  Object& badge = Area(shelf, name, Sized(150));
  Object& medal = theme::Picture(badge, name + "-medal", At(kTop, {0, 0}, {112, 112}),
                                 MedalSprite(look.shape, look.metal))
                      .Owner();
  theme::Icon(medal, name + "-icon", look.icon, At(kCentre, {0, 0}, {42, 42}));
  Object& plate =
      theme::Block(badge, name + "-plate", At(kTop, {0, -108}), kInk.WithAlpha(0.8f), {.size = 6}).Owner();
  AsColumn(plate, {.padding = Inset(10, 2)});
  theme::Heading(plate, name + "-title", look.title, {.size = 26, .align = kCentre});
  Object& pips = Row(plate, {.along = Align::Centre});
  // One star for each kill in a row: DOUBLE KILL gets 2 and RAGE KILL 5. With 0 pips, as for HEAD
  // SHOT, the loop adds nothing and the row stays empty.
  for (int i = 0; i < look.pips; ++i) theme::Icon(pips, "pip", "star", Sized(18, 18), look.metal);

  // Stamps the badge on: in a quarter of a second it shrinks from 1.9 times its size to 1 while it
  // fades in. It opens on enabling, so a badge that is hidden and shown again plays it afresh.
  auto& stamp = badge.Add<Tween>();
  stamp.scale = {1.9f, 1};
  stamp.opacity = {0, 1};
  stamp.pace = Tween::Pace::Overshooting;
  stamp.seconds = 0.25f;
  stamp.opensWhenEnabled = true;
  badge.Add<GamePlayInfo>().showTime = 2;
  sounds::PlayWhenShown(badge, sounds::Get(look.sound));
  badge.SetActive(false);
  return badge;
}

// The gain is an empty heading over a base that fades out to the right. ScoreInfo gets references
// to both, so the text can be filled in once there is a score to show.
ScoreInfo& AddScorePopUp(Object& panel) {
  Object& object = Area(panel, "badge-score", At(kCentre, {140, 44}, {112, 44}));
  theme::PopIn(object);
  auto& info = object.Add<ScoreInfo>();
  info.showTime = 1.5f;
  Image& base = theme::Block(object, "score-base", Fill(), kInk.WithAlpha(0.6f));
  base.fade = kClear;
  base.fadesRightward = true;
  theme::Block(base.Owner(), "score-stripe", LeftBand(3), kGold);
  info.scoreBase = base.Owner();
  info.score = theme::Heading(object, "score-gain", "",
                              {.place = Fill({.left = 12}), .size = 40, .color = kGold, .shadow = true});
  sounds::PlayWhenShown(object, sounds::Get(Cue::HitMarker));
  object.SetActive(false);
  return info;
}

// Four bands rather than one picture: the middle of the view is not blended at all.
Object& AddBlood(Object& panel) {
  constexpr Color kBlood = Rgb(0xB00A0A, 0.7f);
  constexpr float kSide = 170, kEnd = 110;
  Object& blood = Area(AddCanvas(panel, "blood-canvas", kBloodDepth), "blood");
  const struct {
    Place place;
    bool rightward, mirrored;
  } bands[] = {{LeftBand(kSide), true, false},
               {RightBand(kSide), true, true},
               {TopBand(kEnd), false, false},
               {BottomBand(kEnd), false, true}};
  // A fade runs either rightward or along the other axis, always in one direction. The bands at
  // the right and the bottom need the opposite one, so they are turned half round.
  for (const auto& [place, rightward, mirrored] : bands) {
    Image& band = theme::Block(blood, "blood-band", place, kBlood);
    band.fade = kClear;
    band.fadesRightward = rightward;
    if (!mirrored) continue;
    // Turning about a pivot on the screen's edge would swing the band out of view. The pivot
    // therefore moves to the middle, and the position shifts by the same distance to keep the band
    // in place. For a right band 170 wide with its pivot at x = 1, that is (0.5 - 1) * 170 = -85.
    band.Box().place.position += (kCentre - place.pivot) * place.size;
    band.Box().place.pivot = kCentre;
    band.Owner().SetLocalEuler({0, 0, 180});
  }
  auto& fade = blood.Add<Tween>();
  fade.opacity = {1, 0};
  fade.pace = Tween::Pace::Smooth;
  fade.opensWhenEnabled = true;
  // One value sets both times, so the blood has faded out just when its time to be shown is over.
  // Change them together.
  fade.seconds = blood.Add<GamePlayInfo>().showTime = 0.55f;
  blood.SetActive(false);
  return blood;
}

// GameModeSprite gets the widget of the whole banner, not of one part, so that a change of opacity
// there takes heading, goal and stripe along.
Object& AddBanner(Object& panel, MPGameType mode) {
  Object& banner =
      theme::Block(panel, "mode-banner", At(kTop, {0, -136}, {640, 0}), kInk.WithAlpha(0.8f)).Owner();
  AsColumn(banner, {.gap = 4, .padding = Inset(24, 14)});
  theme::Block(banner, "banner-stripe", TopBand(3), kAccent);
  AddModeHeading(banner, mode);
  auto& sprite = banner.Add<GameModeSprite>();
  sprite.gameModeCanvasGroup = WidgetOf(banner);
  sprite.waitTime = 2;
  sprite.alphaSpeed = 2;
  sounds::PlayWhenShown(banner, sounds::Get(Cue::RoundStart));
  banner.SetActive(false);
  return banner;
}

GameMessage& AddFeed(Object& panel) {
  Object& column = Column(panel, {.gap = 4, .across = Align::End, .stretch = false},
                          At(kTopRight, {-theme::kMargin, -82}, {520, 0}));
  auto& feed = column.Add<GameMessage>();
  // The rows are made ahead and hidden, and enter the list in the order in which they stand in the
  // column. Five is the number the feed starts with.
  for (int i = 0; i < 5; ++i) {
    Object& row = theme::Block(column, "feed-row", Sized(0, 32), kInk.WithAlpha(0.8f)).Owner();
    AsRow(row, {.padding = Inset(12, 0)});
    theme::Label(row, "feed-line", "", {.size = 19, .markup = true});
    row.SetActive(false);
    feed.listOfInfoObject.emplace_back(row);
  }
  return feed;
}

}  // namespace

// Unlike panels made with AddHiddenPanel, this one stays active, since its pieces are shown and
// hidden one by one.
void AddInfoPanel(Object& canvas, GameManager& match) {
  Object& object = Area(canvas, "info-panel");
  auto& panel = object.Add<GameInfoPanel>();
  match.panelManager->gameInfoPanel = panel;
  panel.bloodSprite = AddBlood(object);
  panel.gameMode = AddBanner(object, match.GameType);
  panel.gameMessages = AddFeed(object);
  panel.scoreInfo = AddScorePopUp(object);
  // Also entered under Score, so that it can be found by data type like the badges, though it sits
  // beside the centre and not on the shelf. It reads scoreInfo, which the line above has to set
  // first.
  panel.badges[GameDataType::Score] = panel.scoreInfo->Owner();
  Object& shelf = Row(object, {.along = Align::Centre}, TopBand(160, {.top = 112}));
  for (const BadgeLook& look : kBadges) panel.badges[look.type] = AddBadge(shelf, look);
}

}  // namespace content
