/*
 * Places the children of a widget along one axis at a time. Children that are anchored or cover
 * the canvas, and all those of a widget without a flow, go by their anchors; the others are set in
 * a row, column or grid. Lengths that are not given come from Wanted, which measures a subtree
 * from the bottom up and keeps the result in laid.wanted, where a negative value means not yet
 * measured.
 */
#include "engine/widgets/layout.h"

#include <ranges>

namespace engine {
namespace {

using Kind = Flow::Kind;

float Wanted(Widget& widget, int axis);

bool IsInLine(const Widget* child) { return !child->place.anchored && !child->coversCanvas; }
auto InLine(const Widget& widget) { return widget.laid.children | std::views::filter(IsInLine); }
bool RunsAlong(const Flow& flow, int axis) { return flow.kind == (axis == 0 ? Kind::Row : Kind::Column); }
float Share(Align align) { return static_cast<float>(align) / 2; }
// Three of 20 with gaps of 5 span 70. A count of 0 would give minus one gap, hence the maximum.
float Spanned(int count, float each, float gap) { return std::max(count * (each + gap) - gap, 0.f); }

float Padding(const Flow& flow, int axis) {
  return axis == 0 ? flow.padding.left + flow.padding.right : flow.padding.top + flow.padding.bottom;
}

float Room(const Widget& widget, int axis) {
  return std::max(widget.laid.size[axis] - Padding(widget.flow, axis), 0.f);
}

// `from` counts from the left or the top of the parent's padding.
void Settle(const Widget& parent, Widget& child, int axis, float from, float length) {
  const Insets& padding = parent.flow.padding;
  const float corner = axis == 0 ? padding.left + from : parent.laid.size.y - padding.top - from - length;
  child.laid.corner[axis] = corner + child.place.position[axis];
  child.laid.size[axis] = length;
}

int GridColumns(const Widget& grid) {
  const Flow& flow = grid.flow;
  if (flow.columns > 0 || flow.cell.x <= 0) return std::max(flow.columns, 1);
  // One gap is added to the room because the last cell needs none: 100 with cells of 30 and gaps
  // of 5 gives 105 / 35 = 3 columns. The 0.01 keeps rounding from losing a column that just fits.
  return std::max(static_cast<int>((Room(grid, 0) + flow.gap + 0.01f) / (flow.cell.x + flow.gap)), 1);
}

// The width is wanted before it is settled, so without a fixed number of columns it is that of all
// cells side by side. The height needs the settled width to know the columns; 7 children in 3 of
// them round up to 3 rows.
float GridExtent(const Widget& grid, int axis) {
  const Flow& flow = grid.flow;
  const int count = std::ranges::distance(InLine(grid));
  if (axis == 0) return Spanned(flow.columns > 0 ? flow.columns : count, flow.cell.x, flow.gap);
  const int columns = GridColumns(grid);
  return Spanned((count + columns - 1) / columns, flow.cell.y, flow.gap);
}

float ChildrenExtent(const Widget& widget, int axis) {
  if (widget.flow.kind == Kind::Grid) return GridExtent(widget, axis);
  float sum = 0, most = 0;
  for (Widget* child : InLine(widget)) {
    sum += Wanted(*child, axis) + widget.flow.gap;
    most = std::max(most, Wanted(*child, axis));
  }
  return RunsAlong(widget.flow, axis) ? std::max(sum - widget.flow.gap, 0.f) : most;
}

// A given size wins over the content. Otherwise it is the larger of the padded children and what
// the widget's own parts ask for. Calls itself through ChildrenExtent, and the stored result
// spares measuring a subtree again.
float Wanted(Widget& widget, int axis) {
  float& wanted = widget.laid.wanted[axis];
  if (wanted >= 0) return wanted;
  if (widget.place.size[axis] > 0) return wanted = widget.place.size[axis];
  wanted = ChildrenExtent(widget, axis) + Padding(widget.flow, axis);
  for (WidgetPart* part : widget.laid.parts) wanted = std::max(wanted, part->ContentSize(axis));
  return wanted;
}

void PlaceByAnchors(const Widget& parent, Widget& child, int axis) {
  const Place& place = child.place;
  const float from = place.anchorMin[axis] * parent.laid.size[axis];
  const float span = (place.anchorMax[axis] - place.anchorMin[axis]) * parent.laid.size[axis];
  const bool stretches = place.anchorMax[axis] != place.anchorMin[axis];
  // Between differing anchors the size is added to the span, so a negative one leaves a margin:
  // -20 in a parent of 200 gives 180, and a pivot of 0.5 puts it at 10.
  const float length = stretches ? std::max(span + place.size[axis], 0.f) : Wanted(child, axis);
  child.laid.corner[axis] = from + (span - length) * place.pivot[axis] + place.position[axis];
  child.laid.size[axis] = length;
}

// What is left over goes to those that grow. A row that is too short takes from those that have no width
// of their own, so that a long text is cut instead of pushing its neighbours out.
void PlaceAlong(const Widget& line, int axis) {
  const auto base = [axis](Widget& child) {
    return child.place.grow > 0 ? std::max(child.place.size[axis], 0.f) : Wanted(child, axis);
  };
  const auto yields = [axis](const Widget& child) { return axis == 0 && child.place.size.x <= 0; };
  // Starts with one gap too many, since every child takes one off: a room of 100 with a gap of 10
  // and two children of 30 leaves 30.
  float spare = Room(line, axis) + line.flow.gap, shares = 0, yielding = 0;
  for (Widget* child : InLine(line)) {
    spare -= base(*child) + line.flow.gap;
    shares += child->place.grow;
    if (yields(*child)) yielding += base(*child);
  }
  // Alignment only matters when nobody grows; a line that is too long starts at its beginning.
  float from = spare > 0 && shares == 0 ? spare * Share(line.flow.along) : 0;
  for (Widget* child : InLine(line)) {
    float length = base(*child);
    if (spare > 0 && shares > 0) length += spare * child->place.grow / shares;
    // With a room of 100, no gap, a fixed 60 and a text of 80, 40 are missing, so the text is
    // halved to 40. In a column nothing yields.
    if (spare < 0 && yielding > 0 && yields(*child)) length *= std::max(1 + spare / yielding, 0.f);
    Settle(line, *child, axis, from, length);
    from += length + line.flow.gap;
  }
}

void PlaceAcross(const Widget& line, int axis) {
  const float room = Room(line, axis);
  for (Widget* child : InLine(line)) {
    float length = child->place.size[axis];
    // Only a child without a size of its own is held to the room.
    if (length <= 0) length = line.flow.stretch ? room : std::min(Wanted(*child, axis), room);
    Settle(line, *child, axis, (room - length) * Share(line.flow.across), length);
  }
}

void PlaceInGrid(const Widget& grid, int axis) {
  const Flow& flow = grid.flow;
  const int columns = GridColumns(grid);
  float length = flow.cell[axis], from = 0;
  if (axis == 0) {
    // Without a cell width the columns divide the room: 100 with 2 columns and a gap of 5 makes
    // them 47.5 wide.
    if (length <= 0) length = std::max((Room(grid, 0) + flow.gap) / columns - flow.gap, 0.f);
    from = (Room(grid, 0) - Spanned(columns, length, flow.gap)) * Share(flow.along);
  }
  int index = 0;
  for (Widget* child : InLine(grid)) {
    // Fills row by row: in 3 columns the fifth child, index 4, lands in column 1 of row 1.
    const int step = axis == 0 ? index % columns : index / columns;
    Settle(grid, *child, axis, from + step * (length + flow.gap), length);
    ++index;
  }
}

}  // namespace

void PlaceChildren(Widget& widget, int axis) {
  if (widget.laid.children.empty()) return;
  const Kind kind = widget.flow.kind;
  for (Widget* child : widget.laid.children) {
    if (kind == Kind::None || !IsInLine(child)) PlaceByAnchors(widget, *child, axis);
  }
  if (kind == Kind::Grid) {
    PlaceInGrid(widget, axis);
  } else if (RunsAlong(widget.flow, axis)) {
    PlaceAlong(widget, axis);
  } else if (kind != Kind::None) {
    PlaceAcross(widget, axis);
  }
}

}  // namespace engine
