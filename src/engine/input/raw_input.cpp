/*
 * Queues the window's events and hands them out a frame at a time. BeginFrame moves them through
 * Take into `events` and `keysDown`, which the queries read until the next BeginFrame. What it
 * leaves in the queue keeps its order and opens the following frame.
 */
#include "engine/input/raw_input.h"

#include <deque>
#include <set>
#include <vector>

namespace engine {
namespace {

std::deque<InputEvent> queued;
std::vector<InputEvent> events;
std::set<std::string, std::less<>> keysDown;

PointerEvent* LatestOfPointer(int id) {
  // Searches from the newest, so a move is never merged across a later press or release of its
  // pointer.
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    auto* pointer = std::get_if<PointerEvent>(&*event);
    if (pointer && pointer->id == id) return pointer;
  }
  return nullptr;
}

bool EndsPressOfThisFrame(const InputEvent& event) {
  // When "W" goes down and up before one BeginFrame, the release waits a frame, so code that polls
  // IsKeyDown still sees the press.
  if (const auto* key = std::get_if<KeyEvent>(&event)) return !key->down && RawInput::WentDown(key->name);
  const auto* release = std::get_if<PointerEvent>(&event);
  return release && release->phase == PointerEvent::Up &&
         std::ranges::any_of(events, [&](const InputEvent& e) {
           const auto* press = std::get_if<PointerEvent>(&e);
           return press && press->id == release->id && press->phase == PointerEvent::Down;
         });
}

void Take(InputEvent event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) {
    if (key->down) keysDown.insert(key->name);
    if (!key->down) keysDown.erase(key->name);
  }
  if (const auto* move = std::get_if<PointerEvent>(&event); move && move->phase == PointerEvent::Move) {
    PointerEvent* latest = LatestOfPointer(move->id);
    // Down, Move, Move becomes Down and one Move at the last position. The first move after a
    // press stays separate, which preserves where the press began.
    if (latest && latest->phase == PointerEvent::Move) {
      latest->position = move->position;
      return;
    }
  }
  events.push_back(std::move(event));
}

}  // namespace

void RawInput::Push(InputEvent event) { queued.push_back(std::move(event)); }

std::span<const InputEvent> RawInput::Events() { return events; }

bool RawInput::IsKeyDown(std::string_view name) { return keysDown.contains(name); }

bool RawInput::WentDown(std::string_view name) {
  return std::ranges::any_of(events, [&](const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    return key && key->down && !key->repeat && key->name == name;
  });
}

void RawInput::BeginFrame() {
  events.clear();
  // Stops at the first release to hold back, and all behind it waits too, to keep the order. With
  // `events` just cleared, the first queued event always passes, so the queue cannot get stuck.
  for (; !queued.empty() && !EndsPressOfThisFrame(queued.front()); queued.pop_front()) {
    Take(std::move(queued.front()));
  }
}

bool RawInput::IsDrained() { return queued.empty(); }

void RawInput::ReleaseAllKeys() {
  // Queued instead of erased from `keysDown`, so that readers of Events also hear of the releases.
  for (const std::string& name : keysDown) Push(KeyEvent{name, false});
}

}  // namespace engine
