/*
 * Builds the profile panel from one table: a row of tabs with a page under each. The order of the
 * table is the order of the tabs. Every page is filled while the panel is being built, not when
 * its tab is first opened, so the data that the pages read must be there by then. The profile
 * panel and the toggle screen must already be set in MenuParts.
 */
#include "content/profile/profile_pages.h"
#include "content/sounds/sounds.h"
#include "game/ui/profile/player_profile_screen.h"

namespace content {
namespace {

using Screen = PlayerProfileScreen;

// The last two fields point to members of two classes, so one loop can store each tab under its
// own name in both.
struct ProfileTab {
  const char *name, *label, *icon;
  void (*fill)(Object&, MenuParts&);
  Ref<CustomToogle> Screen::*toggle;
  Ref<Toggle> ToggleScreen::*link;
};

constexpr ProfileTab kTabs[] = {
    {"summary", "SUMMARY", "account", FillSummaryPage, &Screen::summaryButton, &ToggleScreen::summaryButton},
    {"ranking", "RANKING", "trophy", FillRankingPage, &Screen::rankinButton, &ToggleScreen::rankinButton},
    {"achievements", "ACHIEVEMENTS", "medal", FillAchievementsPage, &Screen::achivementButton,
     &ToggleScreen::achivementButton},
    {"missions", "MISSIONS", "calendar-check", FillMissionsPage, &Screen::missionButton,
     &ToggleScreen::missionButton},
    {"statistics", "STATISTICS", "chart-bar", FillStatisticsPage, &Screen::statisticsButton,
     &ToggleScreen::statisticsButton},
    {"kill-signs", "KILL SIGNS", "skull", FillKillSignsPage, &Screen::killSignButton,
     &ToggleScreen::killSignButton},
};

}  // namespace

void AddProfilePanel(MenuParts& parts) {
  auto& screen = parts.profilePanel->Add<Screen>();
  screen.screenType = ScreenType::Profile;
  Object& sheet = Area(*parts.profilePanel, "profile-sheet", Fill(Inset(theme::kMargin, 16)));
  Object& tabs = Row(sheet, {.gap = 4}, TopBand(theme::kThumb));
  for (const ProfileTab& entry : kTabs) {
    // A tab's width starts from 9 for each character of its label: 63 for "RANKING", 108 for
    // "ACHIEVEMENTS".
    auto& tab = theme::Tab<CustomToogle>(tabs, fmt::format("profile-{}", entry.name), entry.label,
                                         {.place = Grow(1, {std::strlen(entry.label) * 9.f, 0}),
                                          .icon = entry.icon,
                                          .textSize = 24,
                                          .silent = true});
    tab.clickSound = sounds::Get(sounds::Cue::Tab);
    Object& page = Area(sheet, fmt::format("{}-page", entry.name), Fill({.top = theme::kThumb + 12}));
    tab.Shows(page);
    entry.fill(page, parts);
    // `entry.toggle` is read first and then picks the member, so the first entry sets
    // screen.summaryButton.
    screen.*entry.toggle = tab;
    (*parts.toggleScreen).*entry.link = tab;
  }
}

}  // namespace content
