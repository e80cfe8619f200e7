// How the settings panel links a guest to a social account. The device keeps its guest identity until every
// step has succeeded.
#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/energy_manager.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {

using Service = ServerDataManager;

void SettingsPanel::SetLinkStep(LinkStep step) {
  linkStep_ = step;
  if (!fbConnect) return;
  const bool isGuest = StoredSettings::GetInt(Service::GUEST_USER) == 1;
  fbConnect->SetActive(isGuest && step == LinkStep::Idle);
  alreadyConnectedToFbText->SetActive(!isGuest);
  loading->SetActive(step == LinkStep::Asking || step == LinkStep::Committing);
  syncDataPopup->SetActive(step == LinkStep::Choosing);
  retryDataSyncPopup->SetActive(step == LinkStep::Failed);
}

Sequence SettingsPanel::LogInAndRegister() {
  SetLinkStep(LinkStep::Asking);
  auto logIn = LogInToSocialAccount();
  const auto account = co_await logIn;
  if (!account) co_return SetLinkStep(LinkStep::Failed);
  account_ = *account;
  auto request = Post<DefaultPlayerDataFromServer>(Constants::EMAIL_REGISTRATION_POST_URL,
                                                   {{Constants::EMAIL_PARAM, account_.accountId}});
  const auto reply = co_await request;
  if (!reply) co_return SetLinkStep(LinkStep::Failed);
  dataFromServer = *reply;
  if (dataFromServer.isExists) co_return SetLinkStep(LinkStep::Choosing);
  Commit({.keepsDevice = false});
}

void SettingsPanel::SyncLocalDataToServer() { Commit({.keepsDevice = true}); }

void SettingsPanel::SyncServerDataToLocal() {
  const auto& records = *dataFromServer.data;
  const bool readable =
      FromJson<PlayerData>(records.player_data) && FromJson<PlayerProfile>(records.player_profile);
  if (readable) {
    Service::AdoptIdentity(account_);
    DataManager::instance()->serverDataManager->SetAccount(records);
    ShowSettings();
  }
  FinishLink(readable, this);
}

// On the hub, which outlives the panel and the scene.
void SettingsPanel::Commit(LinkChoice choice) {
  SetLinkStep(LinkStep::Committing);
  DataManager::instance()
      ->serverDataManager->Link(account_, choice.keepsDevice)
      .Then([panel = Ref<SettingsPanel>(this)](bool linked) { FinishLink(linked, panel); });
}

void SettingsPanel::FinishLink(bool succeeded, const Ref<SettingsPanel>& panel) {
  Service& service = *DataManager::instance()->serverDataManager;
  if (succeeded) service.LoadMissionData();
  service.PostPlayerProfile();
  service.PostPlayerData();
  // The account's energy, or the guest's that a link moved to it, whether or not the panel is still open.
  if (const auto energy = Find<EnergyManager>(); succeeded && energy) energy->Refresh();
  if (!panel) return;
  panel->SetLinkStep(succeeded || !panel->IsLive() ? LinkStep::Idle : LinkStep::Failed);
  if (!succeeded) return;
  panel->topMenu->SetPlayerProfile();
}

}  // namespace Tamrick::inline Dunmere::inline UI
