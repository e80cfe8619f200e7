/*
 * Builds the screen after a round: a clipped window with two pages, the match's tables and the
 * player's own figures, with arrows to change page and a countdown below. AddGameOverPanel makes
 * the frame and both pages, and the Fill functions put a result component on each page and store
 * in it the widgets it writes to. Whether the first page shows one table or two sides is settled
 * once, from match.GameType, when the panel is built.
 */
#include "content/match/emblems.h"
#include "content/match/score_tables.h"
#include "content/sounds/sounds.h"
#include "game/data/data_manager.h"
#include "game/gameplay_ui/game_over_panel.h"

namespace content {

namespace {

using theme::kGold, theme::kText, theme::Surface;

// Pages, window, slide distance and arrow positions all derive from this size, so a change here
// moves them together.
constexpr Vec2 kPageSize{1088, 600};

// Inactive: the panel shows its pages one after the other.
Object& AddPage(Object& window, std::string name) {
  Object& page = AsColumn(theme::Panel(window, std::move(name), At(kCentre, {0, 0}, kPageSize)),
                          {.gap = 12, .padding = Inset(24, 20)});
  page.SetActive(false);
  return page;
}

// The spacer takes the free width, so what a caller adds to the returned row afterwards lands at
// its right end.
Object& AddHeader(Object& page, std::string title) {
  Object& header = Row(page, {.gap = 10}, Sized(0, 48));
  theme::Title(header, page.name + "-title", std::move(title), {.size = 42});
  Spacer(header);
  return header;
}

// Takes the common GameResult, so one function serves both kinds of match page.
void AddTotals(Object& page, GameResult& result) {
  Object& header = AddHeader(page, "MATCH RESULTS");
  const auto total = [&](std::string name, std::string caption) -> Text& {
    Spacer(header, Sized(16));
    theme::Caption(header, name + "-caption", std::move(caption));
    // The name is moved only here, after the line above has used it to build the caption's name.
    // In the opposite order the caption's name would be built from a moved-from string.
    return theme::Heading(header, std::move(name));
  };
  result.gameDuration = total("result-duration", "TIME");
  result.overAllKills = total("result-kills", "KILLS");
  result.overAllDeaths = total("result-deaths", "DEATHS");
}

void FillRoomPage(Object& page) {
  auto& result = page.Add<GameResultDeathMatch>();
  AddTotals(page, result);
  result.playerItemList = AddRoomTable(page);
}

void FillSidesPage(Object& page) {
  auto& result = page.Add<GameResultTeamMatch>();
  AddTotals(page, result);
  // Good comes first, as in the returned pair. Both halves have the same type, so a swap would
  // compile and show each side's figures under the other's title.
  const auto [good, bad] = AddSideTables(page);
  result.protectorPlayerItemList = good.rows;
  result.goodTeamScore = good.score;
  result.goodTeamResult = good.result;
  result.predatorsPlayerItemList = bad.rows;
  result.badTeamScore = bad.score;
  result.badTeamResult = bad.result;
  const SpectatorList spectators = AddSpectatorList(page);
  result.spectratorsPlayerItemList = spectators.rows;
  // The section is kept beside the rows so that the strip can be switched as a whole, caption
  // included.
  result.spectrators = spectators.section;
}

// A large number over its caption.
Text& AddTile(Object& row, const std::string& name, std::string caption, float size, Color color = kText) {
  // Tiles grow, so a row divides its width among however many it holds: three in the upper row of
  // AddOwnFigures, four in the lower.
  Object& tile = AsColumn(theme::Panel(row, name + "-tile", Grow(), Surface::Card), {.along = Align::Centre});
  Text& value = theme::Heading(tile, name, "", {.size = size, .color = color, .align = kCentre});
  theme::Caption(tile, name + "-caption", std::move(caption), {.align = kCentre});
  return value;
}

Text& AddLine(Object& column, const std::string& name, std::string_view icon, std::string label) {
  Object& row = theme::Row(column, name + "-row", Sized(0, 52));
  theme::Icon(row, name + "-icon", icon, Sized(28, 28), kGold);
  theme::Label(row, name + "-label", std::move(label), {.place = Grow()});
  return theme::Heading(row, name, "", {.size = 28});
}

void AddOwnFigures(Object& column, PlayerGameResultUI& result) {
  // This row takes the height left over. Of the page's 600, padding takes 40, the header 48 and
  // the gap 12, leaving 500; the special row's 96, four lines of 52 and five gaps of 8 leave 156.
  Object& main = Row(column, {.gap = 8}, Grow());
  result.earnedExp = AddTile(main, "own-score", "POINTS", 76, kGold);
  result.kills = AddTile(main, "own-kills", "KILLS", 76);
  result.death = AddTile(main, "own-deaths", "DEATHS", 76);
  Object& special = Row(column, {.gap = 8}, Sized(0, 96));
  result.headShot = AddTile(special, "own-head-shots", "HEAD SHOTS", 44);
  result.longShot = AddTile(special, "own-long-shots", "LONG SHOTS", 44);
  result.doubleKills = AddTile(special, "own-double-kills", "DOUBLE KILLS", 44);
  result.rageKills = AddTile(special, "own-rage-kills", "RAGE KILLS", 44);

  const auto& missions = DataManager::instance()->playerMissionData.playerMissions;
  // Pointers to the three references let one loop fill them in order.
  Ref<Text>* const progress[] = {&result.missionAResult, &result.missionBResult, &result.missionCResult};
  for (size_t i = 0; i < std::size(progress); ++i) {
    // With two missions the third line reads "No mission", so every reference is set even when the
    // list is short or empty. Missions after the third get no line.
    const bool exists = i < missions.size();
    *progress[i] = AddLine(column, "own-mission", "medal", exists ? missions[i].Description : "No mission");
  }
  result.achivement = AddLine(column, "own-achievements", "trophy", "Achievements");
}

// The card is 336 wide, so the player's own figures beside it get 1088 - 48 - 16 - 336 = 688.
void AddBestPlayer(Object& halves, PlayerGameResultUI& result) {
  Object& card = AsColumn(theme::Panel(halves, "best-player", Sized(336), Surface::Well),
                          {.gap = 10, .padding = Inset(16)});
  result.bestPlayer = card;
  theme::Block(card, "best-glow", TopBand(260), kGold.WithAlpha(0.2f)).fade = Color().WithAlpha(0);
  theme::Heading(card, "best-title", "BEST PLAYER", {.size = 40, .color = kGold, .align = kCentre});
  // Sign and rank are children of the medal, so their places are relative to it and they stay on
  // it when it changes size.
  Object& medal = theme::Picture(card, "best-medal", Grow(), MedalSprite(Medal::Starred, kGold)).Owner();
  result.bestPlayerKillsign = theme::Picture(medal, "best-sign", At(kCentre, {0, 0}, {96, 96}));
  result.bestPlayerRank = theme::Picture(medal, "best-rank", At(kBottomRight, {0, 0}, {56, 56}));
  result.bestPlayerName = theme::Label(card, "best-name", "", {.size = 28, .align = kCentre});
  Object& figures = Row(card, {.gap = 6}, Sized(0, 88));
  result.bestPlayerEarnedExp = AddTile(figures, "best-score", "POINTS", 40, kGold);
  result.bestPlayerKills = AddTile(figures, "best-kills", "KILLS", 40);
  result.bestPlayerDeaths = AddTile(figures, "best-deaths", "DEATHS", 40);
}

void FillOwnPage(Object& page) {
  auto& result = page.Add<PlayerGameResultUI>();
  AddHeader(page, "YOUR RESULTS");
  Object& halves = Row(page, {.gap = 16}, Grow());
  AddOwnFigures(Column(halves, {.gap = 8}, Grow()), result);
  AddBestPlayer(halves, result);
}

}  // namespace

void AddGameOverPanel(Object& canvas, GameManager& match) {
  auto& panel = AddHiddenPanel<GameOverPanel>(canvas, "game-over-panel");
  match.panelManager->gameOverPanel = panel;
  Object& screen = theme::Dimmer(panel.Owner());
  sounds::AddMusic(screen, sounds::Cue::MatchEndMusic);

  // Spinner and results are separate children of the screen, so the panel can show one without the
  // other.
  panel.waiting = theme::Spinner(screen, "results-waiting", At(kCentre, {0, 32}, {96, 96}));
  Object& results = Area(screen, "results");
  panel.results = results;
  Object& window = Area(results, "result-pages", At(kCentre, {0, 32}, kPageSize));
  // Pages slide sideways, and without clipping a page on its way out would be seen beyond the
  // window's edge.
  WidgetOf(window).clips = true;
  // 1088 + 32 = 1120 puts a page wholly outside the window. The extra 32 is the gap between two
  // pages during a slide.
  panel.rightPosition = {kPageSize.x + 32, 0};
  panel.leftPosition = -panel.rightPosition;
  panel.gameResult = AddPage(window, "match-results");
  (HasSides(match.GameType) ? FillSidesPage : FillRoomPage)(*panel.gameResult);
  panel.yourResult = AddPage(window, "own-results");
  FillOwnPage(*panel.yourResult);

  // 544 + 44 = 588. An arrow is 64 wide, so its inner edge is at 556, 12 outside the window.
  const float arrowX = kPageSize.x / 2 + 44;
  // The arrows hang on the results, not on the window, which would clip them away. They are hidden
  // together with the results.
  theme::IconButton(results, "results-left", "chevron-left", At(kCentre, {-arrowX, 32}, {64, 112}))
      .onClick.Add(&panel, &GameOverPanel::LeftButtonClick);
  theme::IconButton(results, "results-right", "chevron-right", At(kCentre, {arrowX, 32}, {64, 112}))
      .onClick.Add(&panel, &GameOverPanel::RightButtonClick);

  // Part of the screen rather than of the results, so the countdown stays visible while the
  // results are awaited. The window ends at 32 - 300 = -268 and the footer starts at -310 + 26 =
  // -284, a gap of 16.
  Object& footer = Row(screen, {.gap = 14}, At(kCentre, {0, -310}, {0, 52}));
  theme::Heading(footer, "restart-caption", "NEXT ROUND IN", {.size = 36});
  panel.timerText.emplace_back(
      theme::Heading(footer, "restart-timer", "", {.place = Sized(80), .size = 48, .color = theme::kAccent}));
}

}  // namespace content
