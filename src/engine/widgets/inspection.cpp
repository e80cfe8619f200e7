/*
 * Describes what is on the screen as a flat list and tells whether an entry can be pressed.
 * VisibleWidgets lays out each canvas, goes through the widgets it shows and lets Describe sort
 * each into one kind by its live components. Entries without a kind, area or opacity are dropped.
 */
#include "engine/widgets/inspection.h"

#include "engine/widgets/stage.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

template <class T>
Ref<T> Live(const Object& object) {
  for (const auto& component : object.Components()) {
    if (auto* const match = dynamic_cast<T*>(component.get()); match && component->IsLive()) {
      return Ref<T>(match, *component);
    }
  }
  return nullptr;
}

const char* KindOf(const Ref<Control>& control) {
  if (control.As<Toggle>()) return "toggle";
  if (control.As<Slider>()) return "slider";
  return control.As<TextField>() ? "field" : "button";
}

// A label that is set but not live gives no caption; the search among the children is only for
// controls without one.
Ref<Text> CaptionOf(const Control& control) {
  if (control.label) return control.label->IsLive() ? control.label : nullptr;
  return control.Owner().GetInChildren<Text>();
}

// A control stands for its label.
bool IsLabel(const Ref<Text>& text) {
  const auto control = text->Owner().GetInParents<Control>();
  return control && control->IsLive() && control->label == text;
}

// Leaves the kind empty for a widget that is only a frame for others.
WidgetInfo Describe(Object& object) {
  WidgetInfo info{.object = object, .name = object.name};
  Ref<Text> text = Live<Text>(object);
  // The order decides the kind: an object with both a control and an image counts as the control,
  // and its text is then the caption, even when there is none.
  if (const auto control = Live<Control>(object)) {
    info.kind = KindOf(control);
    info.enabled = control->interactable;
    info.on = control->IsOn();
    text = CaptionOf(*control);
  } else if (Live<PointerReceiver>(object)) {
    info.kind = "pad";
  } else if (text) {
    if (!IsLabel(text)) info.kind = "text";
  } else if (const auto image = Live<Image>(object); image && (image->sprite || !image->needsSprite)) {
    info.kind = "image";
  }
  if (text) {
    info.text = text->Plain();
    info.cut = text->IsCut();
  }
  return info;
}

}  // namespace

std::vector<WidgetInfo> VisibleWidgets() {
  std::vector<WidgetInfo> visible;
  for (const auto& canvas : Canvas::InOrder()) {
    // Comes first, as the rectangles, clips and opacities read below are results of the layout.
    canvas->LayOut();
    for (const Widget* widget : canvas->Shown()) {
      const Widget::Laid& laid = widget->laid;
      WidgetInfo info = Describe(widget->Owner());
      info.rect = Intersection(laid.toScreen.Bounds(laid.size), laid.clip);
      if (!info.kind.empty() && !info.rect.IsEmpty() && laid.opacity > 0) visible.push_back(std::move(info));
    }
  }
  return visible;
}

bool CanBePressed(const WidgetInfo& widget) {
  // The rectangle is already clipped, so a widget cut from 100 pixels to its first 40 is tried at
  // 20, within the part that shows.
  const Vec2 centre = widget.rect.Centre();
  const Ref<Object> receiver = ReceiverAt(centre);
  if (widget.kind != "text" && widget.kind != "image") return receiver == widget.object;
  // Texts and images may lie inside what takes the press, so being within the receiver is enough.
  return receiver && widget.object->IsWithin(*receiver);
}

}  // namespace engine
