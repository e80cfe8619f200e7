#pragma once

#include "game/data/server_data_manager.h"
#include "game/data/social_account.h"
#include "game/gameplay_ui/panel_base.h"
#include "game/ui/shell/menu_widgets.h"

namespace Tamrick::inline Dunmere::inline UI {

class TopMenu;

// The settings of the menu and of a match. Each change goes into the player data at once, and to the service
// when the panel closes.
class SettingsPanel : public PanelBase {
 public:
  // Whether what lies under the panel may run: false when it opens, true when it closes.
  static inline Event<bool> SendActiveMsg;

  Ref<Mixer> soundMixer, musicMixer;
  Ref<Slider> soundSlider, musicSlider, aimSenstivity, senstivity;
  Ref<Text> gfxQuality;
  std::vector<Ref<Object>> pages;  // by their tabs' `buttonNo`
  Ref<CustomToogle> audioToggle, controlToggle, languageToggle, connectToggle;
  Ref<Object> settingObject, hUDSttingObject;

  // Account linking, which a match leaves empty.
  Ref<Object> fbConnect, alreadyConnectedToFbText, syncDataPopup, retryDataSyncPopup, loading;
  Ref<TopMenu> topMenu;

  void OnSFXChange();
  void OnMusicChange();
  void OnAimSenstivityChanged();
  void OnSenstivityChanged();
  void OnValueChange(const CustomToogle& tab);
  void OnPreviousPressed() { StepGraphics(-1); }
  void OnNextPressed() { StepGraphics(1); }
  void OnHUDSettingClicked() { ShowLayoutEditor(true); }
  void OnResumePressed() { InvokeEvent(UIActionType::RESUME); }
  void OnBackPressed() { InvokeEvent(UIActionType::SETTINGS_TO_PAUSE); }
  void OnBackPress();

  void OnFBSyncBtnClick() { Run(LogInAndRegister()); }
  void OnRetryFBSyncBtnClick() { OnFBSyncBtnClick(); }
  // The two choices when the account has progress: keep the device's, or take the account's.
  void SyncLocalDataToServer();
  void SyncServerDataToLocal();
  // Closes either popup and leaves the device a guest.
  void OnLinkCancelled() { SetLinkStep(LinkStep::Idle); }

  void Enabled() override;
  void Disabled() override;

 private:
  // Committing goes on when the panel closes; every other step ends with it.
  enum class LinkStep { Idle, Asking, Choosing, Committing, Failed };
  struct LinkChoice {
    bool keepsDevice = false;  // the device's progress replaces the account's
  };

  void ShowSettings();
  void StepGraphics(int places);
  void ShowLayoutEditor(bool shown);

  void SetLinkStep(LinkStep step);
  Sequence LogInAndRegister();
  void Commit(LinkChoice choice);
  static void FinishLink(bool succeeded, const Ref<SettingsPanel>& panel);

  LinkStep linkStep_ = LinkStep::Idle;
  SocialAccount account_;  // being linked
  DefaultPlayerDataFromServer dataFromServer;
};

class LanguageSetting : public Component {
 public:
  Ref<Text> languageSelected;

  void OnPreviousPressed() { Step(-1); }
  void OnNextPressed() { Step(1); }

  void Enabled() override { Step(0); }

 private:
  void Step(int places);
};

}  // namespace Tamrick::inline Dunmere::inline UI
