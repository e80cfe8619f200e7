/*
 * Keeps an offset into content that is larger than the view and turns it into the content's
 * position at each layout. Drags and the wheel change the offset directly, while Frame carries on
 * a fling and springs back from past an end. SetFraction and Reveal only leave a wish, which
 * ChildrenPlaced carries out once it knows the new range.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/clock.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 72;
constexpr float kSlowing = 3.5f;      // of a fling, each second
constexpr float kSpringBack = 14;     // from past an end, each second
constexpr float kSlowestFling = 20;   // units a second
constexpr float kPullPastEnd = 0.3f;  // of the finger's way
constexpr float kShortestThumb = 32;

}  // namespace

float ScrollView::Fraction() const { return wantedFraction_.value_or(InverseLerp(0, range_, offset_)); }

void ScrollView::SetFraction(float fraction) {
  if (std::isnan(fraction)) return;
  wantedFraction_ = Clamp01(fraction);
  velocity_ = 0;
}

void ScrollView::Reveal(Object& entry) { toReveal_ = entry; }

void ScrollView::Wheel(float notches) {
  offset_ = Clamp(offset_ + notches * kWheelStep, 0, range_);
  velocity_ = 0;
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  pointer_ = pointer.id;
  velocity_ = dragged_ = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (pointer_ != pointer.id || !CanScroll()) return;
  const float way = (horizontal ? -pointer.delta.x : pointer.delta.y) / Canvas::PixelsPerUnit();
  // Pulling further past an end is slowed, coming back is not. With range 100 and offset 95, a way
  // of 15 gives 100 + 10 * 0.3 = 103; a way of -5 then gives 98.
  const float within = Clamp(offset_ + way, std::min(offset_, 0.f), std::max(offset_, range_));
  offset_ = within + (offset_ + way - within) * kPullPastEnd;
  dragged_ += way;
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
  if (pointer_ == pointer.id) pointer_.reset();
}

void ScrollView::Disabled() {
  pointer_.reset();
  velocity_ = 0;
}

void ScrollView::Frame() {
  const float elapsed = Clock::RealDelta();
  if (elapsed <= 0) return;
  if (pointer_) {
    // Emptying dragged_ each frame lets the speed die down while the finger rests, so lifting it
    // then starts no fling.
    velocity_ = Lerp(velocity_, std::exchange(dragged_, 0) / elapsed, elapsed * 20);
    return;
  }
  offset_ += velocity_ * elapsed;
  const float within = Clamp(offset_, 0, range_);
  velocity_ *= std::exp(-elapsed * (within == offset_ ? kSlowing : 3 * kSpringBack));
  if (std::abs(velocity_) < kSlowestFling) velocity_ = 0;
  offset_ = std::abs(offset_ - within) < 0.5f ? within : Lerp(offset_, within, elapsed * kSpringBack);
}

void ScrollView::ChildrenPlaced() {
  if (!content || !content->IsActive()) return;
  const int axis = horizontal ? 0 : 1;
  Widget::Laid& inner = content->Get<Widget>()->laid;
  const float room = Box().laid.size[axis];
  const float range = std::max(inner.size[axis] - room, 0.f);
  // Clamped only when the range changes, or each layout would undo a pull past the end.
  if (std::exchange(range_, range) != range) offset_ = Clamp(offset_, 0, range);
  if (wantedFraction_) offset_ = *std::exchange(wantedFraction_, std::nullopt) * range;

  const Ref<Object> revealed = std::exchange(toReveal_, nullptr);
  if (const auto entry = revealed ? revealed->GetInChildren<Widget>() : nullptr; entry && entry->IsLive()) {
    PlaceChildren(*content->Get<Widget>(), axis);
    const float length = entry->laid.size[axis], corner = entry->laid.corner[axis];
    const float from = horizontal ? corner : inner.size.y - corner - length;
    // In a room of 200, an entry 40 long that starts at 300 is fully visible from 140 to 300, so
    // an offset of 0 becomes 140 and one of 200 stays.
    offset_ = Clamp(Clamp(offset_, from + length - room, from), 0, range);
    velocity_ = 0;
  }
  // With y up, offset 0 has to bring the top edges together: a room of 200 and content 500 high
  // give a corner of -300.
  inner.corner[axis] = horizontal ? -offset_ : room - inner.size.y + offset_;
  if (thumb) PlaceThumb(axis);
}

void ScrollView::PlaceThumb(int axis) {
  const float room = Box().laid.size[axis];
  // A room of 200 with a range of 300 shows two fifths of the content, so the thumb is 80 long.
  const float length = CanScroll() ? std::max(room * room / (room + range_), kShortestThumb) : 0;
  thumb->laid.size[axis] = length;
  thumb->laid.corner[axis] = (room - length) * (horizontal ? Fraction() : 1 - Fraction());
}

}  // namespace engine
