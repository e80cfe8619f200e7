/*
 * Connects the settings widgets to the player's settings in DataManager. Opening the panel loads
 * the stored values into the sliders, and each change is written back at once and applied to the
 * mixers or the display. Closing it posts the player data, unless an account link is still being
 * committed.
 */
#include "game/ui/settings/settings_panel.h"

#include "engine/app/display.h"
#include "game/data/data_manager.h"
#include "game/data/utilities.h"
#include "game/ui/shell/screen_manager.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

PlayerSettings& Settings() { return DataManager::instance()->playerData.playerSettings; }

void SetUp(Slider& slider, float min, float max, float value) {
  slider.min = min;
  slider.max = max;
  slider.SetValue(value);
}

}  // namespace

void SettingsPanel::Enabled() {
  TopMenu::OnBackPress.Add(this, &SettingsPanel::OnBackPress);
  ShowSettings();
  SendActiveMsg(false);
  // Shows the current step again, so a panel reopened during a commit still displays its progress.
  SetLinkStep(linkStep_);
  ShowLayoutEditor(false);
}

void SettingsPanel::Disabled() {
  TopMenu::OnBackPress.Remove(this, &SettingsPanel::OnBackPress);
  SendActiveMsg(true);
  // The end of a link posts the data, to the account that it has by then.
  if (linkStep_ == LinkStep::Committing) return;
  SetLinkStep(LinkStep::Idle);
  // The hub may already be gone when the panel is disabled, hence the test.
  if (const auto hub = DataManager::instance()) hub->serverDataManager->PostPlayerData();
}

void SettingsPanel::ShowSettings() {
  const PlayerSettings& settings = Settings();
  SetUp(*aimSenstivity, 1, 10, settings.aimSenstivity);
  SetUp(*senstivity, 2, 12, settings.mouseSenstivity);
  SetUp(*soundSlider, Mixer::kSilent, 0, settings.gameSoundValue);
  SetUp(*musicSlider, Mixer::kSilent, 0, settings.gameMusicValue);
  // The handlers read the sliders and write the settings, so they must run after SetUp; earlier,
  // they would overwrite the stored volumes with old slider values. Calling them here also applies
  // the volumes to the mixers.
  OnSFXChange();
  OnMusicChange();
  StepGraphics(0);
}

void SettingsPanel::OnSFXChange() {
  Settings().gameSoundValue = soundSlider->Value();
  soundMixer->SetParameter("Volume", soundSlider->Value());
}

void SettingsPanel::OnMusicChange() {
  Settings().gameMusicValue = musicSlider->Value();
  musicMixer->SetParameter("Volume", musicSlider->Value());
}

void SettingsPanel::OnAimSenstivityChanged() { Settings().aimSenstivity = aimSenstivity->Value(); }
void SettingsPanel::OnSenstivityChanged() { Settings().mouseSenstivity = senstivity->Value(); }

void SettingsPanel::StepGraphics(int places) {
  PlayerSettings& settings = Settings();
  const int levels = std::max(static_cast<int>(settings.graphicsQuality.size()), 1);
  // Wraps at both ends: with 3 levels, a step of -1 from 0 gives (0 - 1 + 3) % 3 = 2. The clamp
  // first brings a stale index into range, and a step of 0 just applies the current level.
  settings.currentGfxIndex = (std::clamp(settings.currentGfxIndex, 0, levels - 1) + places + levels) % levels;
  Display::SetQuality(settings.currentGfxIndex);
  gfxQuality->text = settings.GetCurrentGFxSetting();
}

void SettingsPanel::OnValueChange(const CustomToogle& tab) { pages.at(tab.buttonNo)->SetActive(tab.IsOn()); }

void SettingsPanel::ShowLayoutEditor(bool shown) {
  settingObject->SetActive(!shown);
  hUDSttingObject->SetActive(shown);
}

void SettingsPanel::OnBackPress() {
  // Back is ignored while a login or a commit is in progress. In a match `loading` is empty.
  if (loading && loading->IsActive()) return;
  if (const auto screens = ScreenManager::instance()) screens->GoOnHomeScreen();
}

void LanguageSetting::Step(int places) {
  Settings().StepLanguage(places);
  languageSelected->text = UpperCased(Settings().selectedLanguage.name);
}

}  // namespace Tamrick::inline Dunmere::inline UI
