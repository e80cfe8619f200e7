/*
 * Builds the account page and the popups that go with linking an account. The page and its popups
 * hold no logic: clicks go to handlers of SettingsPanel, and the objects those handlers need are
 * stored in the panel's fields. The popups and the waiting overlay are built once, hidden, and
 * wait for the panel to show them.
 */
#include "content/settings/settings_pages.h"

namespace content {
namespace {

// Returns the popup hidden and without an answer button, which the caller adds. Closing either
// popup counts as cancelling the link.
Object& AddLinkPopup(Object& cover, SettingsPanel& panel, const std::string& name, const char* title,
                     const char* text) {
  Object& popup = theme::Popup(cover, name, {.title = title});
  theme::CloseButton(popup).onClick.Add(&panel, &SettingsPanel::OnLinkCancelled);
  theme::Paragraph(popup, name + "-text", text);
  popup.SetActive(false);
  return popup;
}

void AddLinkPopups(SettingsPanel& panel) {
  // Hangs on the panel's owner and not on the page, so hiding the page leaves the popups alone.
  Object& cover = AddCanvas(panel.Owner(), "link-cover", kSettingsCoverDepth);
  panel.syncDataPopup = AddLinkPopup(cover, panel, "link-choice", "WHICH PROGRESS?",
                                     "This account has been played before. Choose the progress to go on "
                                     "with: the other one is lost.");
  Object& choices = Row(*panel.syncDataPopup, {.gap = 16});
  // The direction matters, since the losing side is overwritten: this button sends the device's
  // progress to the server, the next one brings the server's down.
  theme::Button(choices, "link-keep-device", "THIS DEVICE'S", {.place = Grow(), .icon = "cellphone"})
      .onClick.Add(&panel, &SettingsPanel::SyncLocalDataToServer);
  theme::MainButton(choices, "link-take-account", "THE ACCOUNT'S",
                    {.place = Grow(), .icon = "cloud-download"})
      .onClick.Add(&panel, &SettingsPanel::SyncServerDataToLocal);

  panel.retryDataSyncPopup =
      AddLinkPopup(cover, panel, "link-failed", "NOT LINKED",
                   "The account could not be linked. You are still playing as a guest.");
  theme::MainButton(*panel.retryDataSyncPopup, "link-retry", "TRY AGAIN")
      .onClick.Add(&panel, &SettingsPanel::OnRetryFBSyncBtnClick);

  panel.loading = theme::Dimmer(cover, "linking");
  theme::Spinner(*panel.loading, "linking-spinner", Sized(64, 64));
  panel.loading->SetActive(false);
}

}  // namespace

void FillAccountPage(Object& page, SettingsPanel& panel) {
  Object& card = AsColumn(theme::Panel(page, "account-card", Grow()),
                          {.gap = 16, .padding = Inset(160, 24), .along = Align::Centre});
  theme::Icon(card, "account-icon", "link-variant", Sized(88, 88), theme::kAccent);
  theme::Heading(card, "account-title", "KEEP YOUR PROGRESS", {.size = 48, .align = kCentre});
  theme::Paragraph(card, "account-note",
                   "A guest's progress belongs to one device. Linked to a social account, it follows you "
                   "wherever you sign in.",
                   {.color = theme::kMuted, .align = kCentre});
  // The button and the \"linked\" row fill the same slot and stand for opposite states. Neither is
  // hidden here; the panel gets a handle to both.
  Object& slot = Area(card, "account-state", Sized(360, 64));
  Button& link = theme::MainButton(slot, "link-account", "LINK ACCOUNT", {.place = Fill()});
  link.onClick.Add(&panel, &SettingsPanel::OnFBSyncBtnClick);
  panel.fbConnect = link.Owner();
  Object& linked = Row(slot, {.gap = 10, .along = Align::Centre}, Fill());
  theme::Icon(linked, "account-tick", "check-circle", Sized(36, 36), theme::kGood);
  theme::Heading(linked, "account-linked", "YOUR ACCOUNT IS LINKED", {.color = theme::kGood});
  panel.alreadyConnectedToFbText = linked;
  AddLinkPopups(panel);
}

}  // namespace content
