/*
 * Fills a two-column scroll list with a fixed stock of hidden rows, and gives the list, together
 * with the touch-only object, to the page's ControalMapper.
 */
#include "content/input/controls_legend.h"

#include "content/theme/theme.h"
#include "game/input/controls_legend.h"

namespace content {
namespace {

using namespace Tamrick;

// The keyboard and gamepad maps hold 21 entries each, so at a row per entry three stay spare.
constexpr int kRows = 24;

void AddLegendRow(Object& list) {
  Object& row = theme::Panel(list, "legend-row", {}, theme::Surface::Card);
  AsRow(row, {.gap = theme::kGap, .padding = Inset(12, 0)});
  auto& info = row.Add<ActionInfo>();
  info.actionName = theme::Label(row, "legend-action", "", {.place = Grow(), .size = 18});
  info.mapElementName =
      theme::Heading(row, "legend-control", "", {.size = 22, .color = theme::kAccent, .align = kMidRight});
  // Hidden from the start, so a row without a binding doesn't show as an empty card.
  row.SetActive(false);
}

}  // namespace

Object& AddControlsLegend(Object& page, Object& touchOnly, const Place& place) {
  ScrollView& list =
      theme::ScrollList(page, "legend", {.place = place, .gap = 4, .cell = {0, 30}, .columns = 2});
  for (int row = 0; row < kRows; ++row) AddLegendRow(*list.content);
  auto& mapper = page.Add<ControalMapper>();
  mapper.controller = list.Owner();
  mapper.sensitivity = touchOnly;
  return list.Owner();
}

}  // namespace content
