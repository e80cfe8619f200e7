/*
 * Turns the object tree under each canvas into a flat list of widgets and gives each its size,
 * screen mapping, clip and opacity. Gather rebuilds the list only when the tree revision has
 * changed, with parents ahead of their children. LayOut lets the parts prepare, gathers again, and
 * then places the widgets in passes that rely on that order. Results are kept in each widget's
 * laid, where children read their parent's.
 */
#include <typeinfo>

#include "engine/app/display.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> liveCanvases;

// The tree changes in most frames of a match, so this avoids casts for an object that is as it was.
Widget* SortedWidget(const Object& object) {
  const auto& components = object.Components();
  const auto found = std::ranges::find_if(components, [](const auto& owned) {
    const Component& component = *owned;
    // Compares the exact type, which is cheaper than a cast but does not find a class derived from
    // Widget.
    return typeid(component) == typeid(Widget);
  });
  if (found == components.end()) return nullptr;
  auto* const widget = static_cast<Widget*>(found->get());
  Widget::Laid& laid = widget->laid;
  // The same number of components with the same last one counts as unchanged, and the cached parts
  // are used again.
  if (laid.componentCount == components.size() && laid.lastComponent.Get() == components.back().get()) {
    return widget;
  }
  laid.componentCount = components.size();
  laid.lastComponent = components.back().get();
  laid.isCanvas = static_cast<bool>(object.Get<Canvas>());
  laid.parts.clear();
  for (const auto& part : object.GetAll<WidgetPart>()) laid.parts.push_back(part.Get());
  return widget;
}

bool FillsWindow(const Widget& widget) { return !widget.laid.parent || widget.coversCanvas; }

Mapping InParent(const Widget& widget) {
  const Object& object = widget.Owner();
  const Vec3 scale = object.LocalScale();
  Mapping local{{scale.x, 0}, {0, scale.y}};
  if (const Quat turn = object.LocalRotation(); turn != kNoTurn) {
    local = {Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y};
  }
  const Vec2 pivot = widget.place.pivot * widget.laid.size;
  // Scaling and turning must leave the pivot where it is. With a pivot at (50, 10) and a scale of
  // 2, local gives (100, 20), so the origin moves by (-50, -10) from the corner.
  local.origin = widget.laid.corner + pivot - local(pivot);
  return local;
}

// The parent must have been mapped in this pass already, as its mapping, clip and opacity are read
// here.
void MapToScreen(Widget& widget) {
  Widget::Laid& laid = widget.laid;
  if (FillsWindow(widget)) {
    const float scale = Canvas::PixelsPerUnit();
    laid.size = Canvas::Size();
    laid.toScreen = {{scale, 0}, {0, scale}};
    laid.clip = {0, 0, Display::size.x, Display::size.y};
  } else {
    const Mapping &outer = laid.parent->laid.toScreen, local = InParent(widget);
    // Puts the parent's mapping after the local one, so that a point goes straight from this
    // widget to the screen.
    laid.toScreen = {outer.x * local.x.x + outer.y * local.x.y, outer.x * local.y.x + outer.y * local.y.y,
                     outer(local.origin)};
    laid.clip = laid.parent->laid.clip;
  }
  if (widget.clips) laid.clip = Intersection(laid.clip, laid.toScreen.Bounds(laid.size));
  // Opacities multiply down the tree: 0.5 within 0.5 gives 0.25. A widget that covers the canvas
  // drops its parent's clip but still fades with it.
  laid.opacity = Clamp01(widget.opacity) * (laid.parent ? laid.parent->laid.opacity : 1);
  laid.done = true;
}

}  // namespace

float Canvas::PixelsPerUnit() {
  // The smaller ratio is used, so the canvas is never less than kLeastSize on either axis. Raising
  // the display size to 1 keeps the scale above zero for a window without area.
  const Vec2 ratio = glm::max(Display::size, Vec2(1)) / kLeastSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return Display::size / PixelsPerUnit(); }

void Canvas::Enabled() { liveCanvases.emplace_back(this); }

void Canvas::Disabled() { std::erase(liveCanvases, Ref<Canvas>(this)); }

std::vector<Ref<Canvas>> Canvas::InOrder() {
  auto canvases = liveCanvases;
  // Being stable, the sort leaves canvases of equal depth in the order in which they were enabled.
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->depth; });
  return canvases;
}

const std::vector<Widget*>& Canvas::Shown() {
  if (gatheredAt_ != TreeRevision()) LayOut();
  return shown_;
}

void Canvas::Gather() {
  if (std::exchange(gatheredAt_, TreeRevision()) == TreeRevision()) return;
  shown_.clear();
  if (Owner().Get<Widget>()) Gather(Owner(), nullptr);
}

void Canvas::Gather(Object& object, Widget* parent) {
  if (Widget* const widget = SortedWidget(object)) {
    // A canvas nested in this one gathers its own widgets, so the walk stops there.
    if (parent && widget->laid.isCanvas) return;
    if (parent) parent->laid.children.push_back(widget);
    widget->laid.parent = parent;
    widget->laid.children.clear();
    // From here on this widget is the parent. An object without a widget leaves parent as it was,
    // so its children attach to the nearest widget above.
    shown_.push_back(parent = widget);
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive()) Gather(object.Child(i), parent);
  }
}

void Canvas::LayOut() {
  // A part that asks for Shown while it prepares would come back here and could change the list
  // being walked; it gets the present list instead.
  if (std::exchange(layingOut_, true)) return;
  Gather();
  for (Widget* widget : shown_) {
    for (WidgetPart* part : widget->laid.parts) {
      if (part->IsEnabled()) part->Guard("Prepare", [part] { part->Prepare(); });
    }
  }
  layingOut_ = false;
  // Preparing may have added, removed or switched objects, so the list is brought up to date
  // before anything is placed.
  Gather();

  for (Widget* widget : shown_) widget->laid.wanted = Vec2(-1);
  // Axis 0 is placed for the whole tree before axis 1, so what is done on the second axis can rely
  // on final sizes on the first.
  for (Widget* widget : shown_) {
    if (FillsWindow(*widget)) widget->laid.size = Size();
    PlaceChildren(*widget, 0);
  }
  for (Widget* widget : shown_) {
    // The parent has placed this widget on axis 1 earlier in this loop, so its size is complete
    // when it is mapped.
    MapToScreen(*widget);
    PlaceChildren(*widget, 1);
    for (WidgetPart* part : widget->laid.parts) part->ChildrenPlaced();
  }
}

void LayOutWidgets() {
  for (const auto& canvas : Canvas::InOrder()) canvas->LayOut();
}

}  // namespace engine
