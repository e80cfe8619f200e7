#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"

namespace engine {

struct ControlState {
  bool pressed = false, disabled = false;
  bool on = false;  // a toggle that is on, a field that has the focus

  bool operator==(const ControlState&) const = default;
};

// Base of what the player operates. A class that overrides a pointer handler calls the one it replaces.
class Control : public WidgetPart, public PointerReceiver {
 public:
  bool interactable = true;  // if not, it is greyed and swallows presses
  Ref<Text> label;
  Ref<Image> face;  // its background
  Ref<Image> icon;
  // Shows a state. Called before the control is first drawn, and then after every change.
  std::function<void(ControlState)> restyle;
  // After the player's tap has had its effect.
  Event<> onTapped;

  bool IsPressed() const { return presses_ > 0 && interactable; }
  virtual bool IsOn() const { return false; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnTap(const Pointer& pointer) override;
  bool KeepsDrags() const override { return false; }
  void Prepare() override;

 protected:
  // The effect of a tap on an interactable control.
  virtual void Click() {}

 private:
  int presses_ = 0;
  std::optional<ControlState> shown_;
};

class Button : public Control {
 public:
  Event<> onClick;

 protected:
  void Click() override { onClick(); }
};

class Toggle;

// Of its toggles at most one is on.
class ToggleSet : public Component {
 public:
  // Whether a tap can switch the one that is on off. Code always can.
  bool allowsNone = false;
  Ref<Toggle> Chosen() const;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Control {
 public:
  // Whether by a tap or by code, shown or hidden. In a set, the one that goes off reports first.
  Event<bool> onChanged;

  bool IsOn() const override { return on_; }
  void SetOn(bool on);
  void SetOnSilently(bool on);
  // An empty one leaves the present set.
  void Join(const Ref<ToggleSet>& set);
  // From now on `page` is active exactly while this is on.
  void Shows(Object& page);

 protected:
  void Click() override;

 private:
  void Change(bool on, bool report);

  Ref<ToggleSet> set_;
  std::vector<Ref<Object>> pages_;
  bool on_ = false;
};

// Without a handle it is a bar: it shows a value and lets presses through.
class Slider : public Control {
 public:
  float min = 0, max = 1;
  bool wholeNumbers = false;
  // Both are placed within their parents, from the left.
  Ref<Image> fill;
  Ref<Widget> handle;
  // Whether by a drag or by code.
  Event<float> onChanged;

  float Value() const;
  // Kept within the range, so set that first.
  void SetValue(float value);
  void SetValueSilently(float value);
  float Fraction() const { return InverseLerp(min, max, Value()); }

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  bool TakesPresses() const override { return static_cast<bool>(handle); }
  bool KeepsDrags() const override { return true; }
  void Prepare() override;

 private:
  float value_ = 0;
};

}  // namespace engine
