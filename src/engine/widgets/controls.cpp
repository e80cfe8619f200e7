/*
 * Turns pointer events into presses, clicks, toggle changes and slider values. Handlers change the
 * state at once, while Prepare, called during layout, brings the looks into line with it. Toggles
 * in a set switch each other off through Change, and both ways of setting a slider go through
 * SetValueSilently.
 */
#include "engine/widgets/controls.h"

namespace engine {

// A count, not a flag, so that with two fingers on it the control stays pressed until both are
// lifted.
void Control::OnPointerDown(const Pointer&) { ++presses_; }

// Code may also call this to let go of a control that nobody holds.
void Control::OnPointerUp(const Pointer&) { presses_ = std::max(presses_ - 1, 0); }

void Control::OnTap(const Pointer&) {
  if (!interactable) return;
  Click();
  onTapped();
}

void Control::Prepare() {
  const ControlState state{IsPressed(), !interactable, IsOn()};
  // shown_ starts empty, so the first call always restyles. Without a restyle it is left alone,
  // and one set later still gets its first call.
  if (restyle && std::exchange(shown_, state) != state) restyle(state);
}

Ref<Toggle> ToggleSet::Chosen() const {
  const auto chosen = std::ranges::find_if(toggles_, [](const auto& one) { return one && one->IsOn(); });
  return chosen == toggles_.end() ? nullptr : *chosen;
}

void Toggle::SetOn(bool on) { Change(on, true); }

void Toggle::SetOnSilently(bool on) { Change(on, false); }

void Toggle::Change(bool on, bool report) {
  if (on == on_) return;
  // Looked up before on_ changes, as the set might otherwise find this toggle itself.
  const Ref<Toggle> previous = on && set_ ? set_->Chosen() : nullptr;
  on_ = on;
  if (previous) previous->Change(false, report);
  // Whatever runs in between may have switched this one back, and has then reported that itself.
  for (const auto& page : pages_) {
    if (page) page->SetActive(on_);
  }
  if (report && on_ == on) onChanged(on);
}

void Toggle::Join(const Ref<ToggleSet>& set) {
  if (set_) std::erase_if(set_->toggles_, [this](const auto& one) { return !one || one.Get() == this; });
  set_ = set;
  if (!set) return;
  // A toggle already on in the set wins over the newcomer, which goes off and reports it.
  if (set->Chosen()) SetOn(false);
  std::erase(set->toggles_, Ref<Toggle>());
  set->toggles_.emplace_back(this);
}

void Toggle::Shows(Object& page) {
  pages_.emplace_back(page);
  page.SetActive(on_);
}

void Toggle::Click() {
  // A tap on the chosen toggle of a set does nothing unless the set allows none.
  if (!on_ || !set_ || set_->allowsNone) SetOn(!on_);
}

// Clamped again on reading, since the range may have changed after the value was stored.
float Slider::Value() const { return Clamp(value_, min, std::max(min, max)); }

void Slider::SetValueSilently(float value) {
  if (std::isnan(value)) return;
  value_ = Clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onChanged(value_);
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!interactable || !handle) return;
  Widget& track = *handle->Owner().Parent()->GetInParents<Widget>();
  // Here x counts from the track's centre: at -50 on a track 200 wide the fraction is 0.25, which
  // gives 2 in a range of 0 to 8. Beyond the ends, SetValue clamps.
  SetValue(Lerp(min, max, track.FromScreen(pointer.position).x / track.Size().x + 0.5f));
}

void Slider::Prepare() {
  Control::Prepare();
  if (fill) fill->Box().place.anchorMax.x = Fraction();
  if (handle) handle->place.anchorMin.x = handle->place.anchorMax.x = Fraction();
}

}  // namespace engine
