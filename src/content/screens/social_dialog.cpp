/*
 * Opens a sign-in dialog over the current scene each time the social sandbox asks for a log-in.
 * Confirm passes the name and passphrase to the sandbox and closes the dialog if no problem comes
 * back. Registering twice would open two dialogs for each request.
 */
#include "content/screens/social_dialog.h"

#include "content/screens/service_dialog.h"
#include "content/theme/theme.h"
#include "online/social_login.h"

namespace content {
using namespace engine;
namespace {

constexpr float kAboveEveryScreen = 900;

class SocialDialog : public ServiceDialog {
 public:
  Ref<TextField> name, passphrase;
  Ref<Text> problem;

  void Confirm() {
    // An empty answer means success. Otherwise the answer is shown and the dialog stays open for
    // another try.
    problem->text = online::SocialSandbox::Confirm(name->Value(), passphrase->Value());
    if (problem->text.empty()) Close();
  }

  void Started() override { name->Focus(); }

 private:
  // Runs however the dialog goes, even after a successful Confirm, so Cancel must leave a finished
  // sign-in alone.
  void Answer() override { online::SocialSandbox::Cancel(); }
};

void BuildDialog(Object& root) {
  auto& dialog = root.Add<SocialDialog>();
  Object& popup = theme::Popup(AddCanvas(root, "social-canvas", kAboveEveryScreen), "social-dialog",
                               {.title = "TEST SIGN-IN", .width = 600});
  theme::Paragraph(popup, "social-note",
                   "This is a test: no real network is connected. The same name and passphrase reach the "
                   "same account from any device.",
                   {.color = theme::kMuted});
  dialog.name = theme::Field(popup, "social-name", {.hint = "Name", .limit = 48});
  dialog.name->onSubmit.Add(&dialog, [&dialog] { dialog.passphrase->Focus(); });
  dialog.passphrase = theme::Field(popup, "social-passphrase", {.hint = "Passphrase", .limit = 128});
  dialog.passphrase->secret = true;
  dialog.passphrase->onSubmit.Add(&dialog, &SocialDialog::Confirm);
  // The fixed height keeps the buttons in place when a problem appears.
  dialog.problem = theme::Label(popup, "social-problem", "", {.place = Sized(0, 24), .color = theme::kBad});
  Object& buttons = Row(popup, {.gap = 16});
  theme::Button(buttons, "social-cancel", "CANCEL", {.place = Grow()})
      .onClick.Add(&dialog, &SocialDialog::Close);
  theme::MainButton(buttons, "social-confirm", "SIGN IN", {.place = Grow()})
      .onClick.Add(&dialog, &SocialDialog::Confirm);
}

}  // namespace

void RegisterSocialDialog() {
  online::SocialSandbox::onLogInAsked.Add([] { Instantiate(BuildDialog); });
}

}  // namespace content
