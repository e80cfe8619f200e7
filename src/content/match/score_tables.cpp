/*
 * Builds the room table, the two side tables and the strip of spectators. A fixed number of rows
 * is made at once and returned as references, so showing players means writing to rows that exist,
 * not adding new ones. AddTable is the common path: AddRoomTable calls it directly, and
 * AddSideTables goes through AddSideTable once for each side.
 */
#include "content/match/score_tables.h"

#include "content/match/emblems.h"

namespace content {

namespace {

// Also the number of names in the spectator strip.
constexpr int kRoomSize = 10;
// Two more than a side takes: players who choose at the same moment all get in.
constexpr int kSideRows = 7;
// Captions and rows both use this flow. They stay aligned only while gap, padding and figure width
// are the same in both.
constexpr Flow kCells{.gap = 8, .padding = {12, 0, 8, 0}};

// One entry for each column of figures. Captions and rows both loop over this list, so its order
// is the order on screen, and a new column needs one entry and a field in PlayerItemBar.
constexpr struct {
  const char *name, *caption;
  Ref<Text> PlayerItemBar::*field;
} kFigures[] = {{"row-score", "SCORE", &PlayerItemBar::score},
                {"row-kills", "KILLS", &PlayerItemBar::kills},
                {"row-deaths", "DEATHS", &PlayerItemBar::deaths},
                {"row-ratio", "K/D", &PlayerItemBar::killDeathRatio}};

PlayerItemBar& AddPlayerRow(Object& table, float figureWidth) {
  Object& row = AsRow(theme::Panel(table, "player-row", Sized(0, 38), theme::Surface::Card), kCells);
  auto& bar = row.Add<PlayerItemBar>();
  bar.aliveColor = theme::kText;
  bar.deadColor = theme::kBad;
  // The stripe is a child of the mark, so switching this one object shows or hides both.
  bar.ownMark = theme::Block(row, "own-row", Fill(), theme::kAccent.WithAlpha(0.2f)).Owner();
  theme::Block(*bar.ownMark, "own-row-stripe", LeftBand(4), theme::kAccent);
  bar.killSign = theme::Picture(row, "row-sign", Sized(32, 32));
  bar.rank = theme::Picture(row, "row-rank", Sized(32, 32));
  bar.name = theme::Label(row, "row-name", "", {.place = Grow()});
  for (const auto& figure : kFigures) {
    // The member pointer picks the field: for "row-kills" this sets bar.kills.
    bar.*figure.field =
        theme::Heading(row, figure.name, "", {.place = Sized(figureWidth), .size = 28, .align = kCentre});
  }
  // Must follow the loop, which is what sets bar.score.
  bar.score->color = theme::kGold;
  row.SetActive(false);
  return bar;
}

PlayerRows AddTable(Object& column, int count, float figureWidth) {
  Object& table = Column(column, {.gap = 3}, Grow());
  Object& captions = Row(table, kCells, Sized(0, 22));
  theme::Caption(captions, "column", "PLAYER", {.place = Grow()});
  for (const auto& figure : kFigures) {
    theme::Caption(captions, "column", figure.caption, {.place = Sized(figureWidth), .align = kCentre});
  }
  PlayerRows rows;
  for (int i = 0; i < count; ++i) rows.emplace_back(AddPlayerRow(table, figureWidth));
  return rows;
}

SideTable AddSideTable(Object& halves, Team side) {
  const SideLook& look = side == Team::good ? kProtectors : kPredators;
  const std::string name = look.id;
  Object& column = Column(halves, {.gap = 8}, Grow());
  Image& band = theme::Block(column, name + "-band", Sized(0, 72), look.color.WithAlpha(0.55f));
  band.fade = Color().WithAlpha(0.25f);
  band.fadesRightward = true;
  Object& header = AsRow(band.Owner(), {.gap = 12, .padding = {10, 0, 20, 0}});
  theme::Picture(header, name + "-crest", Sized(60, 60), SideCrest(side));
  theme::Heading(header, name + "-title", look.title, {.place = Grow(), .size = 40});
  SideTable table;
  table.result = theme::Heading(header, name + "-result", "", {.size = 40, .color = theme::kGold});
  table.score =
      theme::Heading(header, name + "-score", "0", {.place = Sized(72), .size = 60, .align = kMidRight});
  table.rows = AddTable(column, kSideRows, 52);
  return table;
}

}  // namespace

// Figures are 112 wide here and 52 in the side tables. On the results page a side is 512 wide, and
// four figures of 112 would leave no room for the name.
PlayerRows AddRoomTable(Object& column) { return AddTable(column, kRoomSize, 112); }

std::pair<SideTable, SideTable> AddSideTables(Object& column) {
  Object& halves = Row(column, {.gap = 16}, Grow());
  // Braces evaluate from left to right, so the good side is added first and stands on the left.
  return {AddSideTable(halves, Team::good), AddSideTable(halves, Team::bad)};
}

SpectatorList AddSpectatorList(Object& column) {
  SpectatorList list{.section = Row(column, {.gap = 20}, Sized(0, 26))};
  // Ten names can be wider than the strip; the surplus is cut off.
  WidgetOf(*list.section).clips = true;
  theme::Caption(*list.section, "spectators", "SPECTATORS");
  for (int i = 0; i < kRoomSize; ++i) {
    Text& name = theme::Label(*list.section, "spectator", "", {.size = 18});
    auto& bar = name.Owner().Add<PlayerItemBar>();
    // Only the name is set. The bar's other references stay empty here, unlike in the tables.
    bar.name = name;
    list.rows.emplace_back(bar);
  }
  return list;
}

}  // namespace content
