// What the service refused to do is given back, in whichever run its refusal comes. While the synchronisation
// has yet to fetch the account, the profile in the hub is not the account's, so a refund waits in the stored
// settings.
#include <nlohmann/json.hpp>

#include "engine/core/stored_settings.h"
#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

using Json = nlohmann::json;

constexpr char kRefundsDue[] = "refundsDue";

// A refund that cannot be read is logged and dropped.
void AddTo(PlayerProfile& profile, const std::string& refund) {
  try {
    const Json read = Json::parse(refund);
    profile.gold += read.value("gold", 0);
    profile.cash += read.value("cash", 0);
  } catch (const Json::exception& error) {
    LogWarning("A refund cannot be read ({}): {}", error.what(), refund);
  }
}

}  // namespace

std::string ServerDataManager::RefundOf(CostType currency, int amount) {
  return Json{{currency == CostType::Gold ? "gold" : "cash", amount}}.dump();
}

void ServerDataManager::Started() { RecordOutbox::onRefund.Add(this, &ServerDataManager::GiveBack); }

// The outbox drops the refused operation in the write that takes this profile.
void ServerDataManager::GiveBack(const std::string& refund) {
  if (!begun_ || hasAccount_) {
    AddTo(DataManager::instance()->playerProfile, refund);
    PostPlayerProfile();
    return;
  }
  Json due = Json::parse(StoredSettings::GetString(kRefundsDue), nullptr, false);
  if (!due.is_array()) due = Json::array();
  due.push_back(refund);
  StoredSettings::SetString(kRefundsDue, due.dump());
  StoredSettings::SaveNow();  // before the outbox's file, which no longer holds the operation
}

void ServerDataManager::GiveBackWhatIsDue() {
  hasAccount_ = true;
  if (!StoredSettings::Has(kRefundsDue)) return;
  const Json due = Json::parse(StoredSettings::GetString(kRefundsDue), nullptr, false);
  for (const Json& refund : due.is_array() ? due : Json::array()) {
    if (refund.is_string()) AddTo(DataManager::instance()->playerProfile, refund.get<std::string>());
  }
  PostPlayerProfile();
  // The profile reaches the disk first: a kill between the two writes gives back twice, never not at all.
  DataManager::instance()->outbox->StoreNow();
  StoredSettings::Remove(kRefundsDue);
  StoredSettings::SaveNow();
}

}  // namespace Tamrick::inline Dunmere
