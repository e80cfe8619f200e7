#pragma once

#include "engine/widgets/text_field.h"
#include "game/data/server_data_manager.h"
#include "game/ui/registration/new_game_version.h"

namespace Tamrick::inline Dunmere::inline UI {

// The first screen. It shows the start-up synchronisation, signs a new player up, and leaves for the menu.
class RegisterScreen : public Component, public RegistrationListener {
 public:
  // The stored time, in real seconds since launch, at which this screen was left.
  static constexpr char kLoadTimeKey[] = "LoadTime";

  Ref<Object> splashScreen, loading;
  Ref<Object> connectScreen;  // the choice of how to sign in
  Ref<Object> gameProfile;    // the name entry
  Ref<Object> noInternetConnectionScreen, invalidNamePopup;
  Ref<Object> retryBtn, okButton, okLoading;
  Ref<Text> loadingText, dataText, languageSelected;
  Ref<TextField> userNameInputField;
  Ref<NewGameVersion> gameVersionSettings;

  void Init() override;
  void OnPlayerDataLoadFail() override;
  void SetDataText(const std::string& text);
  void OnNewGameVersionCalled(const GameVersionSettings& settings);

  void OnRetryBtnClick();
  void OnGuestPlayerBtnClicked();
  void OnFBConnectPressed();
  void OnUserNameInputFinished();
  void OnPreviousPressed() { StepLanguage(-1); }
  void OnNextPressed() { StepLanguage(+1); }
  void OnOkPressed();
  void InvalidNameRetryBtnClick();
  void OnNoInternetRetryBtnClick();

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Frame() override;

 private:
  void ShowPage(const Ref<Object>& page);
  void ShowSignInChoice();
  void ShowFailure(bool failed);
  void ShowRegistering(bool registering);
  void ShowConnected(bool connected);
  void StepLanguage(int places);
  Sequence SignInSocially();
  void OnGPGSEventCompletion();
  Sequence GoToMenu();
  Sequence Probe();

  bool cameBack_ = false;
};

}  // namespace Tamrick::inline Dunmere::inline UI
