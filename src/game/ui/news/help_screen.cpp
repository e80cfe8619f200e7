/*
 * Runs the feedback popup from opening to a sent message. Enabled and Disabled pair the back-press
 * handler and the shared isPopupEnable flag. OnSendClick starts Send, which waits for the outbox's
 * reply, shows the result and schedules the next step.
 */
#include "game/ui/news/help_screen.h"

#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/web.h"
#include "game/ui/shell/main_screen.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

constexpr float kResultSeconds = 2;

}  // namespace

void HelpScreen::Enabled() {
  TopMenu::OnBackPress.Add(this, &HelpScreen::HideHelpScreen);
  MainScreen::isPopupEnable = true;
}

void HelpScreen::Disabled() {
  TopMenu::OnBackPress.Remove(this, &HelpScreen::HideHelpScreen);
  MainScreen::isPopupEnable = false;
  // A hide still pending from this visit could otherwise close the popup soon after it is
  // reopened.
  CancelAllDelayed();
  inputField->SetValue("");
  sendLoading->SetActive(false);
  DisableFeedbackSuccessText();
}

void HelpScreen::OnSendClick() {
  // Ignores clicks while a message is under way and in the two seconds between success and
  // closing, so one message is not sent twice.
  if (sendLoading->IsActive() || IsDelayed(&HelpScreen::HideHelpScreen)) return;
  Run(Send(inputField->Value()));
}

Sequence HelpScreen::Send(std::string message) {
  // Keeps the timer of an earlier failure from hiding the text of this attempt.
  CancelAllDelayed();
  DisableFeedbackSuccessText();
  sendLoading->SetActive(true);
  // Stored once, however often the outbox has to send it.
  auto request = ReadReply(DataManager::instance()->outbox->Perform(
      Constants::FEEDBACK_URL, {{Constants::EMAIL_PARAM, DataManager::instance()->playerProfile.PlayerId},
                                {"message", message},
                                {"type", "feedback"}}));
  const auto reply = co_await request;
  if (reply) {
    feedbackSuccessText->text = "Your feedback is successfully posted.";
    After(kResultSeconds, &HelpScreen::HideHelpScreen);
  } else {
    feedbackSuccessText->text =
        message.empty() ? "You need to share some feedback" : "Something went wrong try again";
    After(kResultSeconds, &HelpScreen::DisableFeedbackSuccessText);
  }
  sendLoading->SetActive(false);
  feedbackSuccessText->Owner().SetActive(true);
}

}  // namespace Tamrick::inline Dunmere::inline UI
