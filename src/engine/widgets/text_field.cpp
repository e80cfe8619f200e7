/*
 * Edits a UTF-8 value at a caret that is kept as a byte offset. One field at most has the focus,
 * held in `focused`, and Display::takeText is switched along with it. Typing, deleting and
 * SetValue all end in Replace, which updates value, caret and label before it tells the receivers.
 * Prepare then hands the caret to the label each frame.
 */
#include "engine/widgets/text_field.h"

#include "engine/app/display.h"
#include "engine/scene/clock.h"
#include "engine/widgets/utf8.h"

namespace engine {
namespace {

Ref<TextField> focused;

// Counts the bytes that start a character, so a two-byte letter counts once.
int CountCharacters(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return !ContinuesCharacter(byte); });
}

// Steps over continuation bytes: before a two-byte letter at bytes 1 and 2, it goes from 3 to 1.
// At 0 it stays, which makes Backspace there change nothing.
size_t StepBack(std::string_view text, size_t at) {
  while (at > 0 && ContinuesCharacter(text[--at])) {
  }
  return at;
}

size_t StepOn(std::string_view text, size_t at) {
  if (at < text.size()) NextCharacter(text, at);
  return at;
}

}  // namespace

Ref<TextField> TextField::Focused() { return focused; }

void TextField::DropFocus() {
  focused = nullptr;
  Display::takeText = false;
}

void TextField::Focus() {
  if (!IsLive() || !interactable) return;
  // This alone takes the focus from another field, as IsOn compares with `focused`.
  focused = this;
  Display::takeText = true;
  MoveCaret(value_.size());
}

bool TextField::IsOn() const { return focused.Get() == this; }

void TextField::Disabled() {
  if (IsOn()) DropFocus();
}

// The first tap leaves the caret at the end, where typing most likely goes on.
void TextField::OnTap(const Pointer& pointer) {
  if (IsOn() && label) {
    MoveCaret(label->ByteAt(pointer.position));
  } else {
    Focus();
  }
}

void TextField::MoveCaret(size_t byte) {
  caret_ = std::min(byte, value_.size());
  // Restarts the blink, so the caret is lit right after a move.
  caretMovedAt_ = Clock::RealNow();
}

// `room` counts characters kept, and dropped ones use none of it: a, tab, b, c with room for 2
// gives "ab". With no room left, nothing is kept.
std::string TextField::Acceptable(std::string_view text, int room) const {
  std::string kept;
  for (size_t at = 0; at < text.size() && room > 0;) {
    const size_t start = at;
    const char32_t character = NextCharacter(text, at);
    const bool control = character < ' ' || (character >= 0x7F && character < 0xA0);
    if (character == kBrokenCharacter || (control && !(multiline && character == '\n'))) continue;
    kept += text.substr(start, at - start);
    --room;
  }
  return kept;
}

void TextField::Replace(size_t from, size_t to, std::string_view text) {
  // Compared before the value is overwritten. Equal text still moves the caret but raises no
  // event.
  const bool changes = value_.compare(from, to - from, text) != 0;
  value_.replace(from, to - from, text);
  MoveCaret(from + text.size());
  if (label) label->text = secret ? std::string(value_.size(), '*') : value_;
  // Receivers get a copy, so one that calls SetValue does not alter the text it was handed.
  if (changes) onChanged(std::string(value_));
}

void TextField::SetValue(std::string_view value) { Replace(0, value_.size(), Acceptable(value, limit)); }

void TextField::Type(std::string_view text) {
  Replace(caret_, caret_, Acceptable(text, limit - CountCharacters(value_)));
}

void TextField::PressKey(std::string_view key) {
  const bool enters = key == "Return" || key == "Keypad Enter";
  if (enters && multiline) Type("\n");
  if (enters && !multiline) onSubmit(std::string(value_));
  if (key == "Backspace") Replace(StepBack(value_, caret_), caret_, "");
  if (key == "Delete") Replace(caret_, StepOn(value_, caret_), "");
  if (key == "Left") MoveCaret(StepBack(value_, caret_));
  if (key == "Right") MoveCaret(StepOn(value_, caret_));
  if (key == "Home") MoveCaret(0);
  if (key == "End") MoveCaret(value_.size());
  if (key == "Escape") DropFocus();
}

void TextField::Prepare() {
  if (IsOn() && !interactable) DropFocus();
  Control::Prepare();
  if (hint) hint->SetEnabled(value_.empty());
  if (!label) return;
  label->caret = IsOn() ? static_cast<int>(caret_) : -1;
  // Lit for the first 0.6 of each second since the last move: after one at 10.0 it is lit at 10.3,
  // dark at 10.7 and lit again at 11.2.
  label->caretLit = std::fmod(Clock::RealNow() - caretMovedAt_, 1.0) < 0.6;
}

}  // namespace engine
