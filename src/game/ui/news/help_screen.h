/*
 * A popup that takes feedback text, shows a loading mark while it is sent and then the result; its
 * delayed steps hide either that result or the whole popup.
 */
#pragma once

#include "engine/widgets/text_field.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline UI {

// The feedback popup.
class HelpScreen : public Component {
 public:
  Ref<TextField> inputField;
  Ref<Text> feedbackSuccessText;
  Ref<Object> sendLoading;

  void OnSendClick();
  void HideHelpScreen() { Owner().SetActive(false); }
  void DisableFeedbackSuccessText() { feedbackSuccessText->Owner().SetActive(false); }

  void Enabled() override;
  void Disabled() override;

 private:
  Sequence Send(std::string message);
};

}  // namespace Tamrick::inline Dunmere::inline UI
