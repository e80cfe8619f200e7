// The start-up synchronisation: the service's status, then the catalogue sets, then the account.
#include "game/data/catalogue_sets.h"
#include "game/data/data_manager.h"
#include "game/data/local_copies.h"
#include "game/data/server_data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

// The flag becomes 1 only after a set has been saved, in LoadSetFromServer.
bool HasLocalCopy(const CatalogueSet& set) { return StoredSettings::GetInt(set.savedFlag) == 1; }

}  // namespace

void ServerDataManager::GetDataFromServer() {
  // The earlier round is stopped before its count is cleared, so that its fetches are not meant to
  // add to the new one.
  StopSequences();
  begun_ = true;
  count_ = 0;
  stopped_ = false;
  playLoadingAnimation = true;
  Run(LoadData());
}

Sequence ServerDataManager::LoadData() {
  co_await LoadVersionDataFromServerNew();
  // A loading error may have stopped this sequence, which still runs on to its next wait; without
  // the test it would go on to the account.
  if (stopped_) co_return;
  if (StoredSettings::GetInt(PLAYER_REGISTERED) != 0) {
    co_await RegisterPlayerToServer();
  } else if (SendInitRegistrationMsg.HasHandlers()) {
    playLoadingAnimation = false;
    SendInitRegistrationMsg();
  }
}

Sequence ServerDataManager::LoadVersionDataFromServerNew() {
  DataManager& hub = *DataManager::instance();
  SetDataText("Checking Version");
  hub.ResetVersionData();
  // Saved numbers count only once a whole round has been kept; until then the reset ones are
  // compared.
  if (StoredSettings::GetInt(VERSION_DATA) == 1) hub.LoadVersionDataFromLocal();

  auto request = Post<ServerVersionData>(Constants::STATUS_GET_URL,
                                         {{Constants::GAME_VERSION_PARAM, Constants::GameVersionCode},
                                          {Constants::EMAIL_PARAM, hub.playerProfile.PlayerId}});
  const auto status = co_await request;
  if (const auto& notice = status->gameVersionSettings) {
    SendNewGameVersionMsg(*notice);
    if (notice->updateForceFully) co_return;
  }

  const auto other = FromJson<OtherSetting>(status->other);
  const auto ads = FromJson<ServerAdsSettings>(status->ad);
  // A refusal is no loading error: the device goes on with what it has. A lost reply, or an
  // accepted one with a part missing or unreadable, ends here.
  if (!status.IsRefused() && !(status && status->data && other && ads)) {
    SetDataText("Loading Error");
    LoadingError();
    co_return;
  }
  if (other) hub.otherSetting = *other;

  SetDataText(status ? "Version Validated" : "Version OK");
  // After a refusal both sides of the comparison are the same, so no set is fetched and each comes
  // from its local copy.
  newVersionData_ = status ? *status->data : hub.versionData;
  LoadVersionDependableDataFromServer(hub.versionData);
  if (!status || stopped_) co_return;
  while (count_ < MAX_COUNT) co_await NextFrame();

  hub.SetVersionData(newVersionData_);
  hub.SaveVersionScriptableDataToLocal();
  hub.serverAdSettings = *ads;
  StoredSettings::SetInt(VERSION_DATA, 1);
}

void ServerDataManager::LoadVersionDependableDataFromServer(const VersionScriptableData& oldVersionData) {
  for (const CatalogueSet& set : CatalogueSets()) {
    // Any difference counts, not just a higher number: a change from 5 to 3 is fetched too.
    if (oldVersionData.*set.version != newVersionData_.*set.version) {
      SetDataText(set.syncingText);
      // The sequence keeps this pointer across its wait, so the entry must outlive the loop.
      Run(LoadSetFromServer(&set));
      continue;
    }
    if (HasLocalCopy(set)) {
      SetDataText(set.syncingText);
      set.storage.load(*DataManager::instance());
    } else {
      LoadingError();
    }
    ++count_;
  }
}

Sequence ServerDataManager::LoadSetFromServer(const CatalogueSet* set) {
  DataManager& hub = *DataManager::instance();
  const bool hadCopy = HasLocalCopy(*set);
  auto request = Get<ServerData>(set->url);
  const auto reply = co_await request;
  if (reply || (set->showsTextOnAnyReply && !reply.IsTransportError())) SetDataText(set->loadedText);

  if (reply && set->storage.apply(hub, reply->data)) {
    // Saved before the flag is set, so that the flag does not promise a copy that was never
    // written.
    set->storage.save(hub);
    StoredSettings::SetInt(set->savedFlag, 1);
  } else {
    // With its old number, the set is fetched again at the next launch.
    newVersionData_.*set->version = hub.versionData.*set->version;
    // The loop loads only unchanged sets, so the old copy has yet to reach the hub.
    hadCopy ? set->storage.load(hub) : LoadingError();
  }
  // Failures count too, or the wait for all sets would never end.
  ++count_;
}

void ServerDataManager::LoadingError() {
  if (SendPlayerDataLoadFailMsg.HasHandlers()) {
    StopSequences();
    // Set before the event, because a handler may start the synchronisation afresh, which clears
    // it.
    stopped_ = true;
    SendPlayerDataLoadFailMsg();
  } else if (registerScreen) {
    registerScreen->OnPlayerDataLoadFail();
  }
}

}  // namespace Tamrick::inline Dunmere
