/*
 * Turns input events into calls on the components of widgets. RouteWidgetInput first ends presses
 * whose receivers are gone, then hands each event to a Route overload. A pointer that goes down on
 * a receiver gets an entry in presses, which lasts across frames until Release; that entry, not
 * what lies under the pointer now, decides who is told. Wheel events go to a scroll view under the
 * pointer, keys and text to the focused TextField.
 */
#include <map>
#include <ranges>

#include "engine/input/raw_input.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

// In canvas units: a finger that has moved less is still tapping.
constexpr float kTapSlack = 10;

using Receivers = std::vector<Ref<Component>>;

struct Press {
  Pointer pointer;
  Ref<Object> target;
  Receivers receivers;
  bool hasDragged = false;
};

std::map<int, Press> presses;

PointerReceiver& AsReceiver(Component& component) { return dynamic_cast<PointerReceiver&>(component); }

Receivers ReceiversOf(const Object& object) {
  Receivers found;
  for (const auto& component : object.Components()) {
    const auto* receiver = dynamic_cast<PointerReceiver*>(component.get());
    if (receiver && component->IsLive() && receiver->TakesPresses()) found.emplace_back(component.get());
  }
  return found;
}

bool Covers(const Widget& widget, Vec2 pixel) {
  const Widget::Laid& laid = widget.laid;
  // The clip is in window pixels. Mapping the pixel back into the widget tests a turned one by its
  // real shape, not by its bounds.
  return laid.clip.Contains(pixel) &&
         Rect{0, 0, laid.size.x, laid.size.y}.Contains(laid.toScreen.Back(pixel));
}

Ref<Object> WidgetAt(Vec2 pixel) {
  const auto canvases = Canvas::InOrder();
  // Both loops run backwards because the painter draws in forward order, and what is drawn last
  // lies on top.
  for (const auto& canvas : canvases | std::views::reverse) {
    for (Widget* widget : canvas->Shown() | std::views::reverse) {
      if (Covers(*widget, pixel) && (widget->solid || !ReceiversOf(widget->Owner()).empty())) {
        return widget->Owner();
      }
    }
  }
  return nullptr;
}

void Tell(const Press& press, void (PointerReceiver::*handler)(const Pointer&)) {
  for (const auto& component : press.receivers) {
    // A receiver may have gone since the press, even through the handler called just before it.
    if (!component) continue;
    component->Guard("a pointer event", [&] { (AsReceiver(*component).*handler)(press.pointer); });
  }
}

bool IsHeld(const Press& press) {
  return std::ranges::any_of(press.receivers, [](const auto& one) { return one && one->IsLive(); });
}

// The nearest one from `object` up that has something to scroll, that way if one is given.
Ref<ScrollView> ScrollViewAround(Ref<Object> object, std::optional<bool> horizontal = {}) {
  for (; object; object = object->Parent()) {
    auto view = object->Get<ScrollView>();
    // Without a given direction the last test compares a value with itself and passes. A view with
    // nothing to scroll is skipped in favour of one further out.
    if (view && view->IsLive() && view->CanScroll() &&
        view->horizontal == horizontal.value_or(view->horizontal)) {
      return view;
    }
  }
  return nullptr;
}

void OfferToScrollView(Press& press) {
  // A ScrollView keeps drags by default, so once it has taken a press over it is not asked to give
  // it up again.
  const auto keeps = [](const Ref<Component>& one) { return one && AsReceiver(*one).KeepsDrags(); };
  if (std::ranges::any_of(press.receivers, keeps)) return;
  const Vec2 moved = glm::abs(press.pointer.position - press.pointer.pressedAt);
  const auto view = ScrollViewAround(press.target, moved.x > moved.y);
  if (!view) return;
  // The old receivers get their OnPointerUp before they are replaced, so no OnPointerDown is left
  // without one. The OnDrag that follows in Move already goes to the view.
  Tell(press, &PointerReceiver::OnPointerUp);
  press.target = view->Owner();
  press.receivers = {view};
  Tell(press, &PointerReceiver::OnPointerDown);
}

void Move(Press& press, Vec2 position) {
  press.pointer.delta = position - std::exchange(press.pointer.position, position);
  if (press.pointer.delta == Vec2(0)) return;
  // At two pixels per unit the slack is 20 pixels. Smaller moves still send OnDrag.
  if (glm::distance(position, press.pointer.pressedAt) > kTapSlack * Canvas::PixelsPerUnit()) {
    press.hasDragged = true;
    OfferToScrollView(press);
  }
  Tell(press, &PointerReceiver::OnDrag);
}

void Release(int id, bool mayTap) {
  // The id must be in presses. The entry leaves the map before handlers run, and the tap is
  // decided before OnPointerUp can move or hide anything.
  const Press press = std::move(presses.extract(id).mapped());
  const bool taps = mayTap && (!press.hasDragged || ReceiverAt(press.pointer.position) == press.target);
  Tell(press, &PointerReceiver::OnPointerUp);
  if (taps && IsHeld(press)) Tell(press, &PointerReceiver::OnTap);
}

void Begin(const PointerEvent& event) {
  const Ref<Object> target = ReceiverAt(event.position);
  // Comes before the return below, so a press on empty space drops the focus too.
  if (const auto field = TextField::Focused(); field && &field->Owner() != target.Get())
    TextField::DropFocus();
  if (!target) return;
  const Pointer pointer{.id = event.id, .position = event.position, .pressedAt = event.position};
  Tell(presses[event.id] = {pointer, target, ReceiversOf(*target)}, &PointerReceiver::OnPointerDown);
}

void Route(const PointerEvent& event) {
  const auto press = presses.find(event.id);
  if (event.phase == PointerEvent::Down) {
    // A second Down without an Up between them ends the old press without a tap.
    if (press != presses.end()) Release(event.id, false);
    Begin(event);
  } else if (press != presses.end()) {
    Move(press->second, event.position);
    if (event.phase == PointerEvent::Up) Release(event.id, true);
  }
}

void Route(const WheelEvent& event) {
  if (const auto view = ScrollViewAround(WidgetAt(event.position)))
    view->Wheel(event.notches.x - event.notches.y);
}

void Route(const KeyEvent& event) {
  if (const auto field = TextField::Focused(); field && event.down) field->PressKey(event.name);
}

void Route(const TextEvent& event) {
  if (const auto field = TextField::Focused()) field->Type(event.text);
}

// std::visit must find an overload for every type that an InputEvent can hold.
void Route(const MouseMotionEvent&) {}

}  // namespace

Ref<Object> ReceiverAt(Vec2 pixel) {
  Ref<Object> object = WidgetAt(pixel);
  while (object && ReceiversOf(*object).empty()) object = object->Parent();
  return object;
}

bool IsWidgetAt(Vec2 pixel) { return static_cast<bool>(WidgetAt(pixel)); }

void RouteWidgetInput() {
  for (auto next = presses.begin(); next != presses.end();) {
    // Steps on before Release takes the entry out, which would leave an iterator to it invalid.
    const auto& [id, press] = *next++;
    if (!IsHeld(press)) Release(id, false);
  }
  for (const InputEvent& event : RawInput::Events()) std::visit([](const auto& one) { Route(one); }, event);
}

}  // namespace engine
