// What the service refused to do is given back, in whichever run its refusal comes. While the synchronisation
// has yet to fetch the account, the profile in the hub is not the account's, so a refund waits in the
// outbox's file.
#include <nlohmann/json.hpp>

#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"

namespace Tamrick::inline Dunmere {

namespace {

using Json = nlohmann::json;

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
  DataManager::instance()->outbox->KeepRefund(refund);
}

void ServerDataManager::GiveBackWhatIsDue() {
  hasAccount_ = true;
  const Ref<RecordOutbox>& outbox = DataManager::instance()->outbox;
  const std::vector<std::string> due = outbox ? outbox->TakeRefunds() : std::vector<std::string>();
  if (due.empty()) return;
  for (const std::string& refund : due) AddTo(DataManager::instance()->playerProfile, refund);
  // In the outbox's write that no longer holds them.
  PostPlayerProfile();
}

}  // namespace Tamrick::inline Dunmere
