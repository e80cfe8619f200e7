/*
 * Builds places and widget objects, and converts between window pixels and a widget's units. The
 * builders all pass through Area and Put, which give the new child its widget and place; the flow
 * is set on top. The geometry calls refresh the canvas first, so they answer for the current tree
 * while the widget is shown.
 */
#include "engine/widgets/widget.h"

namespace engine {

Place Sized(float width, float height) { return {.size = {width, height}}; }

Place Grow(float share, Vec2 size) { return {.size = size, .grow = share}; }

Place At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size, 0, true}; }

Place Between(Vec2 anchorMin, Vec2 anchorMax, Insets margin) {
  const Vec2 low{margin.left, margin.bottom}, high{margin.right, margin.top};
  // The size is added to the span between the anchors. In a parent 200 wide, margins of 10 left
  // and 30 right give -40, so 160 wide, and a position of -10, so it reaches from 10 to 170.
  return {anchorMin, anchorMax, kCentre, (low - high) / 2.f, -low - high, 0, true};
}

Place Fill(Insets margin) { return Between(kBottomLeft, kTopRight, margin); }

namespace {

// Fills the parent but for one axis, along which it keeps to the low (0) or the high (1) side.
Place Band(int axis, float side, float breadth, float offset, Insets margin) {
  // Along the band's axis all of this is overwritten, so the margin on the far side has no effect
  // there.
  Place place = Fill(margin);
  place.anchorMin[axis] = place.anchorMax[axis] = place.pivot[axis] = side;
  place.position[axis] = offset;
  place.size[axis] = breadth;
  return place;
}

Object& WithFlow(Object& object, Flow flow, Flow::Kind kind) {
  // Whatever kind the caller's flow had is replaced.
  flow.kind = kind;
  WidgetOf(object).flow = flow;
  return object;
}

}  // namespace

// Positions grow up and to the right, so the top and right margins count negatively.
Place TopBand(float height, Insets margin) { return Band(1, 1, height, -margin.top, margin); }
Place BottomBand(float height, Insets margin) { return Band(1, 0, height, margin.bottom, margin); }
Place LeftBand(float width, Insets margin) { return Band(0, 0, width, margin.left, margin); }
Place RightBand(float width, Insets margin) { return Band(0, 1, width, -margin.right, margin); }

Vec2 Mapping::Back(Vec2 pixel) const {
  const float determinant = x.x * y.y - x.y * y.x;
  // A widget scaled to nothing has no way back; -1 lies outside its rectangle.
  if (determinant == 0) return Vec2(-1);
  const Vec2 offset = pixel - origin;
  return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant;
}

// The upright rectangle around a box that may be turned: 100 x 20 after a quarter turn
// anticlockwise is 20 wide and 100 high, and starts 20 left of the origin.
Rect Mapping::Bounds(Vec2 size) const {
  const Vec2 across = x * size.x, up = y * size.y;
  const Vec2 low = origin + glm::min(across, Vec2(0)) + glm::min(up, Vec2(0));
  const Vec2 extent = glm::abs(across) + glm::abs(up);
  return {low.x, low.y, extent.x, extent.y};
}

Widget& WidgetPart::Box() const {
  if (!box_) box_ = Owner().Get<Widget>();
  return *box_;
}

void Widget::Refresh() {
  if (!Owner().IsActiveInTree()) return;
  if (const auto canvas = Owner().GetInParents<Canvas>()) canvas->Shown();
}

Vec2 Widget::Size() {
  Refresh();
  if (laid.done) return laid.size;
  const Ref<Object> parent = Owner().Parent();
  const Ref<Widget> outer = parent ? parent->GetInParents<Widget>() : nullptr;
  // Not laid out yet: worked out from the anchors, up through the parents to the canvas size. A
  // parent's flow is not considered.
  return place.size + (place.anchorMax - place.anchorMin) * (outer ? outer->Size() : Canvas::Size());
}

Rect Widget::ScreenRect() {
  Refresh();
  return laid.toScreen.Bounds(laid.size);
}

Vec2 Widget::FromScreen(Vec2 pixel) {
  Refresh();
  return laid.toScreen.Back(pixel) - laid.size / 2.f;
}

void Widget::MoveToScreen(Vec2 pixel) {
  const Ref<Object> parent = Owner().Parent();
  Widget& outer = *parent->GetInParents<Widget>();
  const Vec2 anchor = glm::mix(place.anchorMin, place.anchorMax, place.pivot);
  // FromScreen counts from the parent's centre, but a position counts from the anchor. With the
  // anchor at the left of a parent 200 wide, a pixel 30 right of the centre becomes 30 + 100 =
  // 130.
  place.position = outer.FromScreen(pixel) + (kCentre - anchor) * outer.Size();
}

Widget& WidgetOf(Object& object) {
  const auto widget = object.Get<Widget>();
  return widget ? *widget : object.Add<Widget>();
}

Object& Put(Object& object, const Place& place) {
  WidgetOf(object).place = place;
  return object;
}

Object& AsRow(Object& object, Flow flow) { return WithFlow(object, flow, Flow::Kind::Row); }
Object& AsColumn(Object& object, Flow flow) { return WithFlow(object, flow, Flow::Kind::Column); }
Object& AsGrid(Object& object, Flow flow) { return WithFlow(object, flow, Flow::Kind::Grid); }

Object& Area(Object& parent, std::string name, const Place& place) {
  return Put(parent.AddChild(std::move(name)), place);
}

Object& AddCanvas(Object& parent, std::string name, float depth) {
  Object& canvas = Area(parent, std::move(name));
  canvas.Add<Canvas>().depth = depth;
  return canvas;
}

Object& Row(Object& parent, const Flow& flow, const Place& place) {
  return AsRow(Area(parent, "row", place), flow);
}

Object& Column(Object& parent, const Flow& flow, const Place& place) {
  return AsColumn(Area(parent, "column", place), flow);
}

Object& Grid(Object& parent, const Flow& flow, const Place& place) {
  return AsGrid(Area(parent, "grid", place), flow);
}

Object& Spacer(Object& parent, const Place& place) { return Area(parent, "spacer", place); }

}  // namespace engine
