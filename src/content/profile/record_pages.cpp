// The pages that show the player's record: summary, statistics, ranking and kill signs.
#include "content/profile/profile_pages.h"
#include "game/data/progression.h"
#include "game/ui/profile/player_kill_sign.h"
#include "game/ui/profile/player_profile_screen.h"
#include "game/ui/profile/player_ranking.h"

namespace content {
namespace {

using theme::Surface;

// A round plate with an accent rim, for a kill sign.
Image& AddSignPlate(Object& parent, const std::string& name, float size) {
  Image& plate =
      theme::Block(parent, name + "-plate", Sized(size, size), theme::kInk, {.size = size, .round = true});
  plate.edgeWidth = 3;
  plate.edgeColor = theme::kAccent;
  // A fifth is left free on each side. With a size of 208 the picture is 124.8 wide, so its
  // corners lie about 88 from the centre, inside the plate's radius of 104. The picture is
  // returned rather than the plate, since it is what changes with the sign.
  return theme::Picture(plate.Owner(), name, Fill(Inset(size * 0.2f)));
}

// The number takes the bare name, and the parts around it add an ending, such as
// "summary-kills-card". Only the number is returned, as the caption and the icon stay as they are.
Text& AddFigure(Object& row, const std::string& name, const char* caption, const char* icon) {
  Object& card = AsColumn(theme::Panel(row, name + "-card", Grow(), Surface::Card),
                          {.gap = 4, .padding = Inset(12), .along = Align::Centre});
  theme::Icon(card, name + "-icon", icon, Sized(44, 44), theme::kAccent);
  Text& value = theme::Heading(card, name, "", {.size = 72, .align = kCentre});
  theme::Caption(card, name + "-caption", caption, {.align = kCentre});
  return value;
}

// Both ends of the level panel use this column, and its fixed width of 168 keeps the experience
// bar centred between them. The badge is made in a statement of its own so that it comes before
// the name in the column.
std::pair<Image&, Text&> AddRank(Object& row, const std::string& name, const char* caption) {
  Object& column = Column(row, {.gap = 6, .along = Align::Centre}, Sized(168));
  theme::Caption(column, name + "-caption", caption, {.align = kCentre});
  Image& badge = theme::Picture(column, name + "-badge", Sized(112, 112));
  return {badge, theme::Heading(column, name, "", {.size = 28, .align = kCentre})};
}

void AddLevelProgress(Object& panel, PlayerSummary& summary) {
  AsRow(panel, {.gap = 12, .padding = Inset(12)});
  // The pair holds references, so these names stand for the widgets themselves and not for copies.
  const auto [badge, rank] = AddRank(panel, "summary-rank", "YOUR RANK");
  summary.currentRankImage = badge;
  summary.currentRankName = rank;
  Object& middle = Column(panel, {.gap = 6, .along = Align::Centre}, Grow());
  theme::Caption(middle, "summary-experience-caption", "EXPERIENCE", {.align = kCentre});
  summary.currentExp = theme::Heading(middle, "summary-experience", "", {.size = 52, .align = kCentre});
  summary.expBar = theme::Bar(middle, "summary-bar", {.place = Sized(0, 16)});
  // The two labels share the width under the bar. The second is aligned right, so each number
  // stands below its own end of the bar.
  Object& ends = Row(middle);
  summary.baseExp = theme::Label(ends, "summary-from", "", {.place = Grow(), .color = theme::kMuted});
  summary.requiredExp =
      theme::Label(ends, "summary-to", "", {.place = Grow(), .color = theme::kMuted, .align = kMidRight});
  const auto [nextBadge, nextRank] = AddRank(panel, "summary-next-rank", "NEXT RANK");
  summary.nextRankImage = nextBadge;
  summary.nextRankName = nextRank;
}

// One column of the ranking, used both for its caption and for its cell in each player's row.
// Since both take their place from Cell(), a changed width moves them together.
struct RankingColumn {
  const char *name, *caption;
  float width;  // 0 takes what is left
  Color color;
  Ref<Text> PlayerRankinBar::*text;

  // A width above 0 gives a fixed, centred cell, and 0 gives a growing one aligned left. LEVEL,
  // with 80, is fixed and centred, while NAME, with 0, grows.
  theme::TextOptions Cell() const {
    return {.place = width > 0 ? Sized(width) : Grow(), .align = width > 0 ? kCentre : kLeft};
  }
};

// The fixed widths add up to 512, and NAME gets the rest of the row after the gaps. A new column
// needs a text member in PlayerRankinBar to point to, and takes its width from NAME.
constexpr RankingColumn kRankingColumns[] = {
    {"ranking-place", "PLACE", 64, theme::kAccent, &PlayerRankinBar::place},
    {"ranking-name", "NAME", 0, theme::kText, &PlayerRankinBar::name},
    {"ranking-level", "LEVEL", 80, theme::kMuted, &PlayerRankinBar::level},
    {"ranking-score", "SCORE", 120, theme::kGold, &PlayerRankinBar::score},
    {"ranking-kills", "KILLS", 88, theme::kText, &PlayerRankinBar::kills},
    {"ranking-deaths", "DEATHS", 88, theme::kText, &PlayerRankinBar::deaths},
    {"ranking-ratio", "K/D", 72, theme::kText, &PlayerRankinBar::killRatio}};

// Turns an object it is given into a row, rather than adding one to a parent, because the ranking
// uses it as the template for its rows. The texts start empty.
void BuildRankingRow(Object& row) {
  row.name = "ranking-row";
  auto& bar = theme::AsListRow(row, Sized(0, 48)).Add<PlayerRankinBar>();
  for (const RankingColumn& column : kRankingColumns) {
    theme::TextOptions cell = column.Cell();
    // Captions use Cell() unchanged, so the colour and the size are set here, for the rows alone.
    cell.color = column.color;
    cell.size = column.width > 0 ? 28 : 22;
    // The conditional picks which of the two functions to call. Default arguments do not apply to
    // such a call, so all four are written out.
    bar.*column.text = (column.width > 0 ? theme::Heading : theme::Label)(row, column.name, "", cell);
  }
}

KillSignIcon& AddSignTile(Object& grid, const KillSign& sign, PlayerKillSign& picker, ToggleSet& set) {
  auto& toggle = theme::Card<CustomToogle>(grid, "kill-sign", {.set = set});
  // The toggle carries the sign's id, and the handler below passes the toggle itself, so the
  // picker can tell which sign was clicked without relying on the tile's position.
  toggle.buttonNo = sign.id;
  toggle.onChanged.Add(&picker, [&picker, &toggle] { picker.OnValueChanged(toggle); });
  Object& tile = toggle.Owner();
  auto& icon = tile.Add<KillSignIcon>();
  icon.image = theme::Picture(tile, "kill-sign-picture", Fill(Inset(28)));
  // Comes after the picture so that it dims it. The padlock and the level are its children, so
  // switching lockIcon shows or hides all three at once. It starts switched on.
  Object& veil = theme::Block(tile, "kill-sign-lock", Fill(Inset(2)), theme::kInk.WithAlpha(0.62f),
                              {9, Corners::kBottomRight})
                     .Owner();
  theme::Icon(veil, "kill-sign-padlock", "lock", At(kTopRight, {-6, -6}, {24, 24}), theme::kText);
  theme::Caption(veil, "kill-sign-level", fmt::format("LEVEL {}", sign.unlockCondition),
                 {.place = BottomBand(28), .color = theme::kText, .align = kCentre});
  icon.lockIcon = veil;
  return icon;
}

}  // namespace

void FillSummaryPage(Object& page, MenuParts&) {
  auto& summary = AsRow(page, {.gap = 12}).Add<PlayerSummary>();
  Object& identity = AsColumn(theme::Panel(page, "summary-identity", Sized(288)),
                              {.gap = 20, .padding = Inset(16), .along = Align::Centre});
  summary.killSign = AddSignPlate(identity, "summary-sign", 208);
  summary.playerName = theme::Heading(identity, "summary-name", "", {.size = 52, .align = kCentre});

  Object& side = Column(page, {.gap = 12}, Grow());
  Object& figures = Row(side, {.gap = 12}, Grow());
  summary.totalKills = AddFigure(figures, "summary-kills", "KILLS", "aim");
  summary.totalDeath = AddFigure(figures, "summary-deaths", "DEATHS", "skull");
  summary.killDeathRatio = AddFigure(figures, "summary-ratio", "KILLS PER DEATH", "chart-bar");
  AddLevelProgress(theme::Panel(side, "summary-level", Grow(1.2f)), summary);
}

void FillStatisticsPage(Object& page, MenuParts&) {
  page.Add<PlayerStatistics>();
  Object& grid = *theme::ScrollList(page, "statistics", {.gap = 4, .cell = {0, 44}, .columns = 2}).content;
  // The count comes from the component, so the page has as many rows as PlayerStatistics declares.
  // The bars are not handed to it here, and their texts start empty.
  for (size_t index = 0; index < PlayerStatistics::kRows; ++index) {
    Object& row = theme::Row(grid, "statistic");
    auto& bar = row.Add<StatisticsBar>();
    bar.statisticsNo = theme::Heading(row, "statistic-number", "",
                                      {.place = Sized(24), .size = 22, .color = theme::kAccent});
    bar.statisticsName = theme::Label(row, "statistic-name", "", {.place = Grow()});
    bar.statisticsValue = theme::Heading(row, "statistic-value", "", {.size = 28, .align = kMidRight});
  }
}

void FillRankingPage(Object& page, MenuParts&) {
  auto& ranking = AsColumn(page, {.gap = 8}).Add<PlayerRanking>();
  Object& header = Row(page, {}, Sized(0, 40));
  ranking.topTextValue = theme::Title(header, "ranking-title", "TOP PLAYERS");
  Spacer(header);
  ranking.loading = theme::Spinner(header, "ranking-loading", Sized(36, 36));
  // The side padding stands in for the insets the rows have inside the well, among them the list's
  // padding of 8. A change there has to be matched here, or the captions no longer stand over
  // their columns.
  Object& captions = Row(page, {.gap = 16, .padding = {24, 0, 26, 0}});
  for (const RankingColumn& column : kRankingColumns) {
    theme::Caption(captions, "caption", column.caption, column.Cell());
  }
  Object& well = theme::Panel(page, "ranking-well", Grow(), Surface::Well);
  ScrollView& list = theme::ScrollList(well, "ranking", {.gap = 4, .padding = Inset(8)});
  ranking.scrollView = list.Owner();
  ranking.playerInfoBarParent = list.content;
  // The function is stored, not called, so the page starts with no rows. Each row made from it
  // later goes through BuildRankingRow.
  ranking.playerInfoBarPrefeb = BuildRankingRow;
  ranking.noPlayerFoundPopup =
      theme::EmptyNote(well, "no-ranking", "No players were found. Look again in a while.", "trophy");
}

void FillKillSignsPage(Object& page, MenuParts&) {
  auto& picker = AsRow(page, {.gap = 12}).Add<PlayerKillSign>();
  Object& preview =
      AsColumn(theme::Panel(page, "kill-sign-preview", Sized(288)), {.gap = 12, .padding = Inset(16, 32)});
  picker.killSignImage = AddSignPlate(preview, "kill-sign-large", 208);
  picker.name = theme::Heading(preview, "kill-sign-name", "", {.size = 48, .align = kCentre});
  picker.description =
      theme::Paragraph(preview, "kill-sign-description", "", {.color = theme::kMuted, .align = kCentre});
  Spacer(preview);
  // The object is kept rather than the text, since the word stays the same and is only shown or
  // hidden.
  picker.lockedText =
      theme::Heading(preview, "kill-sign-locked", "LOCKED", {.color = theme::kBad, .align = kCentre}).Owner();
  theme::Paragraph(preview, "kill-sign-note", "Whoever you kill sees your sign.",
                   {.size = 18, .color = theme::kMuted, .align = kCentre});

  Object& grid = *theme::ScrollList(page, "kill-signs", {.cell = {0, 158}, .columns = 4}).content;
  // Made before the tiles, because each one joins the set as it is built. Sharing one set makes
  // the tiles a single choice.
  auto& set = grid.Add<ToggleSet>();
  for (const KillSign& sign : KillSignData::Table().killSignList) {
    // The list follows the order of the table, while buttonNo holds the sign's id. The two need
    // not match, so an id should not be used as an index here.
    picker.killSignIconList.emplace_back(AddSignTile(grid, sign, picker, set));
  }
}

}  // namespace content
