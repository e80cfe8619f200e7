// The pages with rewards to claim: achievements and missions.
#include "content/profile/profile_pages.h"
#include "content/sounds/sounds.h"
#include "game/data/data_manager.h"
#include "game/ui/profile/player_achivement.h"
#include "game/ui/profile/player_mission_screen.h"

namespace content {
namespace {

// Each mission row gets a number from 0 to 2, which its buttons pass back to the screen.
constexpr int kMissionRows = 3;

// What the caller still needs after LayOutGoal to finish its own kind of row. The other widgets
// are stored in the GoalRow itself.
struct GoalParts {
  Image& icon;
  Button& claim;
  Object& action;  // where the button or the tick is
};

// Its widgets' names begin with `kind`.
GoalParts LayOutGoal(GoalRow& goal, const std::string& kind, float iconSize) {
  // From left to right the row holds the icon, the words, then columns of 152, 112 and 176. Only
  // the words grow, so the other columns line up from row to row however long a name is.
  Object& row = goal.Owner();
  Image& icon = theme::Picture(row, kind + "-icon", Sized(iconSize, iconSize));
  Object& words = Column(row, {.gap = 2, .along = Align::Centre}, Grow());
  goal.name = theme::Heading(words, kind + "-name", "", {.size = 30});
  goal.detail = theme::Label(words, kind + "-detail", "", {.size = 18, .color = theme::kMuted});

  Object& progress = Column(row, {.gap = 4, .along = Align::Centre}, Sized(152));
  goal.progressText = theme::Heading(progress, kind + "-progress", "", {.size = 24, .align = kCentre});
  goal.progressBar = theme::Bar(progress, kind + "-bar", {.place = Sized(0, 8)});
  goal.progressBar->face->color = theme::kInk;

  Object& reward = Row(row, {.gap = 6, .padding = {.left = 12}}, Sized(112));
  goal.rewardIcon = theme::Picture(reward, kind + "-currency", Sized(30, 30));
  goal.rewardText = theme::Heading(reward, kind + "-reward", "", {.place = Grow(), .size = 28});

  // The claim button and the completed tick both fill this area, and a mission's skip button joins
  // them. None is switched off here, so which one shows is up to the code that updates the row.
  Object& action = Area(row, kind + "-action", Sized(176, theme::kThumb));
  auto& claim =
      theme::MainButton<CustomButton>(action, kind + "-claim", "CLAIM", {.place = Fill(), .silent = true});
  // The button was made silent, so this cue is its own sound.
  claim.clickSound = sounds::Get(sounds::Cue::Reward);
  goal.claim = claim.Owner();
  Object& done = Row(action, {.gap = 8, .along = Align::Centre}, Fill());
  theme::Icon(done, kind + "-tick", "check-circle", Sized(28, 28), theme::kGood);
  theme::Heading(done, kind + "-completed", "COMPLETED", {.size = 26, .color = theme::kGood});
  goal.completed = done;
  return {icon, claim, action};
}

MissionUI& AddMissionRow(Object& page, PlayerMissionScreen& screen, int number) {
  auto& row = theme::Row(page, "mission", Sized(0, 128)).Add<MissionUI>();
  const GoalParts parts = LayOutGoal(row, "mission", 96);
  row.missionIcon = parts.icon;
  // The number is captured by value because it is a parameter that ends with this call. The last
  // row, for example, calls OnClaim(2).
  parts.claim.onClick.Add(&screen, [&screen, number] { screen.OnClaim(number); });
  Button& skip = theme::Button(parts.action, "mission-skip", "Skip", {.place = Fill(), .textSize = 26});
  skip.onClick.Add(&screen, [&screen, number] { screen.OnSkipButtonClick(number); });
  row.skipButton = skip.Owner();
  // This is the button's own label, so a price written to it replaces the word "Skip".
  row.skipByValueText = skip.label;
  row.skipValueIcon = theme::Picture(skip.Owner(), "mission-skip-currency", Sized(26, 26));
  return row;
}

}  // namespace

void FillAchievementsPage(Object& page, MenuParts& parts) {
  auto& screen = page.Add<PlayerAchivement>();
  screen.topMenu = parts.topMenu;
  screen.achievemtContaner = theme::ScrollList(page, "achievements", {.gap = 6}).content;
  // Only the size of the list is read, so it must be loaded before the page is built. Twenty
  // entries give twenty blank rows, and an empty list gives none.
  for (size_t left = DataManager::instance()->achivementList.achivementList.size(); left > 0; --left) {
    auto& row = theme::Row(*screen.achievemtContaner, "achievement", Sized(0, 84)).Add<AchievementInfo>();
    const GoalParts goal = LayOutGoal(row, "achievement", 68);
    row.achievementIconBase = goal.icon;
    row.acheievemntIcon = theme::Picture(goal.icon.Owner(), "achievement-reached");
    // `row` is a reference, so the handler reaches the component itself and not a loop variable
    // that is gone by the time of the click.
    goal.claim.onClick.Add(&screen, [&screen, &row] { screen.OnClaim(row); });
  }
}

void FillMissionsPage(Object& page, MenuParts&) {
  auto& screen = AsColumn(page, {.gap = 12}).Add<PlayerMissionScreen>();
  screen.screenType = ScreenType::Mission;
  Object& header = Row(page, {.gap = 10}, Sized(0, 40));
  theme::Title(header, "missions-title", "DAILY MISSIONS");
  Spacer(header);
  theme::Icon(header, "missions-clock", "clock", Sized(24, 24), theme::kMuted);
  theme::Caption(header, "missions-timer-caption", "NEW MISSIONS IN");
  // The fixed width keeps the caption beside it from shifting as the time changes.
  screen.timerText =
      theme::Heading(header, "missions-timer", "", {.place = Sized(96), .color = theme::kGold});
  for (int number = 0; number < kMissionRows; ++number) {
    // Rows are appended in order, so a row's place in missionUI equals the number its buttons
    // send.
    screen.missionUI.emplace_back(AddMissionRow(page, screen, number));
  }
  screen.noMissions =
      theme::EmptyNote(page, "no-missions", "Waiting for today's missions.", "calendar-check");
}

}  // namespace content
