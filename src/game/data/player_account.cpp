// The player's records at the service: fetching them, posting them, and the missions.
#include <charconv>
#include <random>

#include "game/data/data_manager.h"
#include "game/data/local_copies.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

// A match needs every slot filled, so where an account names an item that this game lacks, or leaves out
// the lists that the settings offer, the device's stay.
void FillGaps(PlayerData& fetched, const PlayerData& current) {
  fetched.SetCurrentData();
  for (size_t slot = 0; slot < PlayerData::kLoadoutSlots; ++slot) {
    if (!fetched.CurrentWeaponList()[slot])
      fetched.CurrentWeaponIDList[slot] = current.CurrentWeaponIDList[slot];
  }
  if (!fetched.CurrentCharacter()) fetched.SetCurrentCharacterID(current.CurrentCharacterID());
  if (!fetched.CurrentMask()) fetched.SetCurrentMaskID(current.CurrentMaskID());
  if (!fetched.CurrentJacket()) fetched.SetCurrentJacketID(current.CurrentJacketID());

  PlayerSettings& settings = fetched.playerSettings;
  if (settings.graphicsQuality.empty()) settings.InitPlayerSettings();
  if (settings.languages.empty()) settings.languages = current.playerSettings.languages;
  if (settings.selectedLanguage.name.empty()) settings.StepLanguage(0);
}

// The copy that the device keeps of its own record is the one that it posted last.
Pending<WebResult<Acknowledgement>> PostRecord(const Endpoint& url, std::string_view localCopy,
                                               std::string json) {
  const DataManager& hub = *DataManager::instance();
  StoredSettings::SetString(localCopy, json);
  return ReadReply(hub.outbox->Send(url, {{Constants::EMAIL_PARAM, hub.playerProfile.PlayerId},
                                          {Constants::DATA_PARAM, std::move(json)},
                                          ServerDataManager::NextRecordOrder()}));
}

constexpr char kRecordDevice[] = "recordDevice";
constexpr char kLastRecordOrder[] = "lastRecordOrder";

// When the copies that the outbox held are lost, the device's own records go again before the service's
// replace them.
void PostLocalCopies() {
  const DataManager& hub = *DataManager::instance();
  const std::pair<const Endpoint*, std::string_view> copies[] = {
      {&Constants::PLAYER_PROFILE_POST_URL, hub.playerProfile.saveTag},
      {&Constants::PLAYER_DATA_POST_URL, hub.playerData.id}};
  for (const auto& [url, localCopy] : copies) {
    if (!StoredSettings::Has(localCopy)) continue;
    hub.outbox->Send(*url,
                     {{Constants::EMAIL_PARAM, StoredSettings::GetString(ServerDataManager::PLAYER_EMAIL_ID)},
                      {Constants::DATA_PARAM, StoredSettings::GetString(localCopy)},
                      ServerDataManager::NextRecordOrder()});
  }
}

// Empty, with what could not be read logged, for a fetched record that the game cannot read.
template <class Record>
std::optional<Record> ReadFetched(std::string_view text, std::string_view what) {
  std::optional<Record> record(std::in_place);
  try {
    ReadJson(text, *record);
  } catch (const JsonError& error) {
    LogWarning("The account's {} cannot be read ({})", what, error.what());
    record.reset();
  }
  return record;
}

template <class Reply>
Pending<WebResult<Reply>> PostStoredId(const Endpoint& url) {
  return Post<Reply>(
      url, {{Constants::EMAIL_PARAM, StoredSettings::GetString(ServerDataManager::PLAYER_EMAIL_ID)}});
}

}  // namespace

void DefaultPlayerDataFromServer::Data::Members(JsonMembers& json) {
  json("player_profile", player_profile);
  json("player_data", player_data);
}

void DefaultPlayerDataFromServer::Members(JsonMembers& json) {
  json("isExists", isExists);
  json("data", data);
}

void ServerDataManager::RegisterPlayer() {
  signUpLanguage_ = DataManager::instance()->playerData.playerSettings.selectedLanguage;
  playLoadingAnimation = true;
  Run(RegisterPlayerToServer());
}

// The service's records replace the device's only once it has every copy that the device has posted.
Sequence ServerDataManager::RegisterPlayerToServer() {
  auto settle = SettleLink();
  const bool settled = co_await settle;
  if (!settled) {
    LoadingError();
    co_return;
  }
  if (DataManager::instance()->outbox->TakeDamaged()) PostLocalCopies();
  auto flush = DataManager::instance()->outbox->Flush();
  const bool flushed = co_await flush;
  if (!flushed) {
    LoadingError();
    co_return;
  }
  auto request = PostStoredId<DefaultPlayerDataFromServer>(Constants::EMAIL_REGISTRATION_POST_URL);
  const auto reply = co_await request;
  if (reply) SetDataText("Syncing Profile ...");
  if (!reply || !SetAccount(*reply->data)) {
    LoadingError();
    co_return;
  }
  KeepSignUpLanguage();
  StoredSettings::SetInt(PLAYER_REGISTERED, 1);
  playLoadingAnimation = false;
  if (SendInitRegistrationMsg.HasHandlers()) {
    SendInitRegistrationMsg();
  } else {
    LogInfo("Faild to load next scene");
    if (registerScreen) registerScreen->Init();
  }
}

bool ServerDataManager::SetAccount(const DefaultPlayerDataFromServer::Data& records) {
  DataManager& hub = *DataManager::instance();
  auto data = ReadFetched<PlayerData>(records.player_data, "player data");
  auto profile = ReadFetched<PlayerProfile>(records.player_profile, "profile");
  if (!data || !profile) {
    // Both of the device's own, or a purchase could be half kept.
    data = PlayerPrefSerialization::Load<PlayerData>(hub.playerData.id);
    profile = PlayerPrefSerialization::Load<PlayerProfile>(hub.playerProfile.saveTag);
    if (!data || !profile) return false;
    LogWarning("The device keeps its own records in place of the account's");
  }

  data->IsRegistered = StoredSettings::GetInt(PLAYER_REGISTERED) == 1;
  FillGaps(*data, hub.playerData);
  hub.SetPlayerData(*data);

  profile->PlayerId = StoredSettings::GetString(PLAYER_EMAIL_ID);
  profile->PlayerFBID = StoredSettings::GetString(PLAYER_FB_USER_ID);
  profile->PlayerFBFirstName = StoredSettings::GetString(PLAYER_FB_FIRST_NAME);
  profile->PlayerFBLastName = StoredSettings::GetString(PLAYER_FB_LAST_NAME);
  profile->PlayerName = StoredSettings::GetString(PLAYER_NAME);
  hub.SetPlayerProfile(*profile);

  hub.SavePlayerProfileScriptableDataToLocal();
  hub.SavePlayerDataScriptableDataToLocal();
  hub.SetDataFromPlayerData();
  GiveBackWhatIsDue();
  return true;
}

// The fetched settings have replaced the ones in which the player chose it.
void ServerDataManager::KeepSignUpLanguage() {
  const auto chosen = std::exchange(signUpLanguage_, std::nullopt);
  Language& selected = DataManager::instance()->playerData.playerSettings.selectedLanguage;
  if (!chosen || chosen->id == selected.id) return;
  selected = *chosen;
  PostPlayerData();
}

Pending<WebResult<Acknowledgement>> ServerDataManager::PostPlayerProfile() {
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  return PostRecord(Constants::PLAYER_PROFILE_POST_URL, profile.saveTag, ToJson(profile));
}

Pending<WebResult<Acknowledgement>> ServerDataManager::PostPlayerData() {
  const PlayerData& data = DataManager::instance()->playerData;
  return PostRecord(Constants::PLAYER_DATA_POST_URL, data.id, ToJson(data));
}

bool ServerDataManager::HasRoomForAPurchase() {
  constexpr size_t kRoomForAPurchase = 4 << 10;  // more than the largest record that one adds, a gun's
  const DataManager& hub = *DataManager::instance();
  const std::vector<WebField> fields{{Constants::EMAIL_PARAM, hub.playerProfile.PlayerId},
                                     {Constants::DATA_PARAM, ToJson(hub.playerData)}};
  return PostedBytes(fields) + kRoomForAPurchase <= kMostPostedBytes;
}

// The wall clock's milliseconds, so that the order goes on growing across runs, and never below the last one
// given, for a clock that is set back.
WebField ServerDataManager::NextRecordOrder() {
  if (!StoredSettings::Has(kRecordDevice)) {
    std::random_device random;
    StoredSettings::SetString(kRecordDevice, fmt::format("{:08x}{:08x}", random(), random()));
  }
  const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  std::int64_t last = 0;
  const std::string stored = StoredSettings::GetString(kLastRecordOrder);
  std::from_chars(stored.data(), stored.data() + stored.size(), last);
  const std::int64_t order = std::max(now, last + 1);
  StoredSettings::SetString(kLastRecordOrder, std::to_string(order));
  return {Constants::ORDER_PARAM, fmt::format("{}:{}", StoredSettings::GetString(kRecordDevice), order)};
}

void ServerDataManager::LoadMissionData() { Run(LoadMissionsFromServer()); }

Sequence ServerDataManager::LoadMissionsFromServer() {
  DataManager& hub = *DataManager::instance();
  const bool hadCopy = StoredSettings::GetInt(Constants::MISSION_DATA_LOADED) == 1;
  auto flush = hub.outbox->Flush();
  const bool flushed = co_await flush;
  WebResult<ServerMissionData> reply;
  if (flushed) {
    auto request = PostStoredId<ServerMissionData>(Constants::MISSION_GET_URL);
    reply = co_await request;
  }
  if (!reply.IsTransportError()) SetDataText("Mission Loaded...");
  if (reply) {
    hub.playerMissionData = {reply->data, reply->refresh_after};
    hub.SaveMissionScriptableDataToLocal();
    StoredSettings::SetInt(Constants::MISSION_DATA_LOADED, 1);
  } else {
    SetDataText("Local Mission Loaded...");
    if (hadCopy) hub.LoadMissionScriptableDataFromLocal();
  }
}

}  // namespace Tamrick::inline Dunmere
