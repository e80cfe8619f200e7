/*
 * Takes the player from launch to the menu, by way of signing in and entering a name when no
 * registration is stored. ServerDataManager reports back through static events, which the screen
 * follows while it is enabled. Init then either leaves for the menu or offers the sign-in choice.
 * The guest and social paths meet in OnGPGSEventCompletion, which opens the name entry, and
 * OnOkPressed sends the registration. Progress between runs is kept in StoredSettings.
 */
#include "game/ui/registration/register_screen.h"

#include "engine/app/app.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/scenes.h"
#include "engine/web/http.h"
#include "game/data/data_manager.h"
#include "game/data/social_account.h"
#include "game/data/utilities.h"
#include "online/social_login.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

using Service = ServerDataManager;

constexpr int kShortestName = 2;

PlayerSettings& Settings() { return DataManager::instance()->playerData.playerSettings; }

int CountCharacters(std::string_view utf8) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives code points. A
  // two-byte letter such as C3 A9 counts once, so alone it is still too short a name.
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

void RegisterScreen::Created() {
  // The callback can come after the screen is gone, so it holds a Ref and tests it before use.
  online::SocialLogin::Initialise([self = Ref<RegisterScreen>(this)] {
    if (self) self->SetEnabled(true);
  });
  StoredSettings::Remove(Constants::DEFAULT_REGION);
  cameBack_ = DataManager::instance()->serverDataManager->HasBegun();
}

void RegisterScreen::Enabled() {
  Service::SetDataText.Add(this, &RegisterScreen::SetDataText);
  Service::SendPlayerDataLoadFailMsg.Add(this, &RegisterScreen::OnPlayerDataLoadFail);
  Service::SendInitRegistrationMsg.Add(this, &RegisterScreen::Init);
  Service::SendNewGameVersionMsg.Add(this, &RegisterScreen::OnNewGameVersionCalled);
}

void RegisterScreen::Disabled() {
  // The events are static and outlive this screen, so each one added in Enabled has to be released
  // here.
  Service::SetDataText.RemoveAll(this);
  Service::SendPlayerDataLoadFailMsg.RemoveAll(this);
  Service::SendInitRegistrationMsg.RemoveAll(this);
  Service::SendNewGameVersionMsg.RemoveAll(this);
}

// The hub synchronises once by itself, at launch. A game that comes back to this screen later would wait for
// it for ever.
void RegisterScreen::Started() {
  if (cameBack_) DataManager::instance()->serverDataManager->GetDataFromServer();
}

void RegisterScreen::Frame() {
  if (Service::playLoadingAnimation) {
    loadingText->text = "Loading";
    // The dots run from none to three and start again every 4/3 seconds: at 0.5 s the product is
    // 1.5, giving one dot, and at 1.4 s it is 4.2, giving none.
    for (int dots = static_cast<int>(Clock::SinceSceneLoad() * 3) % 4; dots > 0; --dots)
      loadingText->text += " .";
  }
  const bool reachable = App::IsReachable();
  // The two values are equal only when the notice disagrees with the connection, so the widgets
  // are touched on a change and not in each frame.
  if (reachable == noInternetConnectionScreen->IsActive()) ShowConnected(reachable);
}

void RegisterScreen::Init() {
  languageSelected->text = UpperCased(Settings().selectedLanguage.name);
  if (StoredSettings::GetInt(Service::PLAYER_REGISTERED) != 0) {
    Run(GoToMenu());
  } else {
    Service::playLoadingAnimation = true;
    ShowSignInChoice();
  }
}

// Waits for the version notice to close before changing scene. With a forced update there is no
// skip button to close it, so the player stays here.
Sequence RegisterScreen::GoToMenu() {
  while (gameVersionSettings->Owner().IsActiveInTree()) co_await NextFrame();
  StoredSettings::SetFloat(kLoadTimeKey, Clock::RealNow());
  Scenes::Load(Constants::SCENE_PLAYER_PROFILE);
}

void RegisterScreen::SetDataText(const std::string& text) { dataText->text = text; }

void RegisterScreen::OnNewGameVersionCalled(const GameVersionSettings& settings) {
  gameVersionSettings->ActivateNewGameVersion(settings);
}

// Serves a failed synchronisation as well as a failed registration: it offers the retry button and
// gives back the OK button that OnOkPressed had hidden.
void RegisterScreen::OnPlayerDataLoadFail() {
  ShowFailure(true);
  ShowRegistering(false);
}

void RegisterScreen::OnRetryBtnClick() {
  ShowFailure(false);
  ShowPage(loading);
  DataManager::instance()->serverDataManager->GetDataFromServer();
}

// Shows one of the three pages and hides the other two. Any other object passed here would hide
// all three.
void RegisterScreen::ShowPage(const Ref<Object>& page) {
  for (const Ref<Object>& each : {loading, connectScreen, gameProfile}) each->SetActive(each == page);
}

void RegisterScreen::ShowSignInChoice() {
  splashScreen->SetActive(false);
  Settings().InitPlayerSettings();
  ShowPage(connectScreen);
}

void RegisterScreen::ShowFailure(bool failed) {
  retryBtn->SetActive(failed);
  loadingText->Owner().SetActive(!failed);
  dataText->Owner().SetActive(!failed);
}

void RegisterScreen::ShowRegistering(bool registering) {
  okLoading->SetActive(registering);
  okButton->SetActive(!registering);
}

// The device id stands in for an address, so the same device yields the same guest account name.
// Unlike the social path, this one does not set PLAYER_REGISTERED.
void RegisterScreen::OnGuestPlayerBtnClicked() {
  StoredSettings::SetString(Service::PLAYER_EMAIL_ID, App::DeviceId() + WebSettings::guestDomain);
  StoredSettings::SetInt(Service::GUEST_USER, 1);
  DataManager::instance()->playerData.IsGuestUser = true;
  OnGPGSEventCompletion();
}

void RegisterScreen::OnFBConnectPressed() {
  SetDataText("");
  ShowPage(loading);
  StoredSettings::SetInt(Service::GUEST_USER, 0);
  StoredSettings::SetFloat(kLoadTimeKey, Clock::RealNow());
  Run(SignInSocially());
}

Sequence RegisterScreen::SignInSocially() {
  auto logIn = LogInToSocialAccount();
  const auto account = co_await logIn;
  if (!account) {
    // A failed login goes back to the choice with nothing of the account stored.
    ShowSignInChoice();
    co_return;
  }
  account->StoreIdentity();
  StoredSettings::SetString(Service::PLAYER_EMAIL_ID, account->accountId);
  StoredSettings::SetInt(Service::PLAYER_REGISTERED, 1);
  // From here on the next launch skips the name entry, and must not find a player without a name.
  StoredSettings::SetString(Service::PLAYER_NAME, account->firstName);
  OnGPGSEventCompletion();
}

void RegisterScreen::OnGPGSEventCompletion() {
  const DataManager& hub = *DataManager::instance();
  hub.SavePlayerProfileScriptableDataToLocal();
  hub.SavePlayerDataScriptableDataToLocal();
  ShowPage(gameProfile);
  // The field is focused after its page has become active.
  userNameInputField->Focus();
}

void RegisterScreen::OnUserNameInputFinished() {
  StoredSettings::SetString(Service::PLAYER_NAME, Trimmed(userNameInputField->Value()));
}

void RegisterScreen::StepLanguage(int places) {
  Settings().StepLanguage(places);
  languageSelected->text = UpperCased(Settings().selectedLanguage.name);
}

void RegisterScreen::OnOkPressed() {
  if (okLoading->IsActive()) return;  // Return in the name field gets here too.
  // Checks the trimmed text, the same form that is stored, so " A " counts as one character and is
  // refused.
  if (CountCharacters(Trimmed(userNameInputField->Value())) < kShortestName) {
    invalidNamePopup->SetActive(true);
    return;
  }
  OnUserNameInputFinished();
  ShowFailure(false);
  ShowRegistering(true);
  DataManager::instance()->serverDataManager->RegisterPlayer();
}

void RegisterScreen::InvalidNameRetryBtnClick() {
  invalidNamePopup->SetActive(false);
  userNameInputField->Focus();
}

void RegisterScreen::ShowConnected(bool connected) {
  noInternetConnectionScreen->SetActive(!connected);
  // Nothing is requested again by itself when the connection returns; the button lets the player
  // do it.
  if (connected) retryBtn->SetActive(true);
}

void RegisterScreen::OnNoInternetRetryBtnClick() { Run(Probe()); }

Sequence RegisterScreen::Probe() {
  auto request = Http::Get(WebSettings::probeUrl);
  const auto reply = co_await request;
  ShowConnected(reply.Ok());
}

}  // namespace Tamrick::inline Dunmere::inline UI
