#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/controls.h"

namespace engine {

// Takes typing while it has the focus, which a tap gives and a press elsewhere takes. Its `label` shows
// the value.
class TextField : public Control {
 public:
  Ref<Text> hint;   // shown while the value is empty
  int limit = 200;  // characters
  bool multiline = false;
  bool secret = false;                  // shows stars in place of the value
  Event<const std::string&> onChanged;  // whether by typing or by code
  Event<const std::string&> onSubmit;   // Return in a single line, which keeps the focus

  const std::string& Value() const { return value_; }
  // Drops control characters, broken UTF-8 and what exceeds the limit.
  void SetValue(std::string_view value);

  void Focus();
  // The shown field that has the focus, if any.
  static Ref<TextField> Focused();
  static void DropFocus();

  // For the input routing.
  void Type(std::string_view text);
  void PressKey(std::string_view key);

  bool IsOn() const override;
  void OnTap(const Pointer& pointer) override;
  void Disabled() override;
  void Prepare() override;

 private:
  std::string Acceptable(std::string_view text, int room) const;
  void Replace(size_t from, size_t to, std::string_view text);
  void MoveCaret(size_t byte);

  std::string value_;
  size_t caret_ = 0;
  double caretMovedAt_ = 0;
};

}  // namespace engine
