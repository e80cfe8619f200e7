// How the settings panel links a guest to a social account. The device keeps its guest identity until every
// step has succeeded.
#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/record_outbox.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

using Service = ServerDataManager;

void AdoptIdentity(const SocialAccount& account) {
  account.StoreIdentity();
  StoredSettings::SetString(Service::PLAYER_EMAIL_ID, account.accountId);
  StoredSettings::SetInt(Service::PLAYER_REGISTERED, 1);
  StoredSettings::SetInt(Service::GUEST_USER, 0);
  StoredSettings::Save();
  DataManager& hub = *DataManager::instance();
  hub.playerProfile.PlayerId = account.accountId;
  hub.playerData.IsGuestUser = false;
}

Pending<WebResult<Acknowledgement>> PostTo(const SocialAccount& account, const Endpoint& url,
                                           std::string json) {
  return Post(url, {{Constants::EMAIL_PARAM, account.accountId}, {Constants::DATA_PARAM, std::move(json)}});
}

}  // namespace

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
  Commit(MoveGuestAccount);
}

void SettingsPanel::SyncLocalDataToServer() { Commit(OverwriteAccount); }

void SettingsPanel::SyncServerDataToLocal() {
  const auto& records = *dataFromServer.data;
  const bool readable =
      FromJson<PlayerData>(records.player_data) && FromJson<PlayerProfile>(records.player_profile);
  if (readable) {
    AdoptIdentity(account_);
    DataManager::instance()->serverDataManager->SetAccount(records);
    ShowSettings();
  }
  FinishLink(readable, account_, this);
}

// On the hub, which outlives the panel and the scene.
void SettingsPanel::Commit(Sequence (*move)(SocialAccount, Ref<SettingsPanel>)) {
  SetLinkStep(LinkStep::Committing);
  DataManager::instance()->Run(move(account_, this));
}

// What the guest has posted must reach the guest's account before it moves.
Sequence SettingsPanel::MoveGuestAccount(SocialAccount account, Ref<SettingsPanel> panel) {
  auto flush = DataManager::instance()->outbox->Flush();
  const bool flushed = co_await flush;
  if (!flushed) co_return FinishLink(false, account, panel);
  Endpoint afterEarlierPosts = Constants::EMAIL_REPLACE;
  afterEarlierPosts.inOrder = true;
  auto request =
      Post(afterEarlierPosts, {{Constants::TO_PARAM, StoredSettings::GetString(Service::PLAYER_EMAIL_ID)},
                               {Constants::FROM_PARAM, account.accountId}});
  const auto reply = co_await request;
  FinishLink(static_cast<bool>(reply), account, panel);
}

Sequence SettingsPanel::OverwriteAccount(SocialAccount account, Ref<SettingsPanel> panel) {
  const DataManager& hub = *DataManager::instance();
  PlayerProfile profile = hub.playerProfile;
  profile.PlayerId = account.accountId;
  auto request = PostTo(account, Constants::PLAYER_PROFILE_POST_URL, ToJson(profile));
  auto reply = co_await request;
  if (reply) {
    request = PostTo(account, Constants::PLAYER_DATA_POST_URL, ToJson(hub.playerData));
    reply = co_await request;
  }
  FinishLink(static_cast<bool>(reply), account, panel);
}

void SettingsPanel::FinishLink(bool succeeded, const SocialAccount& account,
                               const Ref<SettingsPanel>& panel) {
  Service& service = *DataManager::instance()->serverDataManager;
  if (succeeded) {
    AdoptIdentity(account);
    service.PostPlayerProfile();
    service.LoadMissionData();
  }
  service.PostPlayerData();
  if (!panel) return;
  panel->SetLinkStep(succeeded || !panel->IsLive() ? LinkStep::Idle : LinkStep::Failed);
  if (!succeeded) return;
  panel->topMenu->SetPlayerProfile();
  panel->topMenu->energyManger->Refresh();
}

}  // namespace Tamrick::inline Dunmere::inline UI
