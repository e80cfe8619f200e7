#pragma once

#include <nlohmann/json.hpp>

#include "server/storage/store.h"
#include "server/web/form.h"
#include "server/web/guess_limit.h"
#include "server/web/service.h"
#include "server/web/tables.h"

namespace server {

inline constexpr std::size_t kDailyMissions = 3;
inline constexpr std::string_view kPicturesPath = "/pictures/";

// One request, and all that its endpoint may use.
struct Call {
  const WebRequest& request;
  const Form& form;
  const WebServiceOptions& options;
  const Tables& tables;
  Store& store;
  GuessLimit& guesses;
  Instant now;
  // Already locked in this transaction, so that locking it again costs nothing.
  std::optional<Account> locked = {};

  // The account that a field names, locked. Refuses an unknown one, which counts as a guess.
  Account LockAccount(const std::string& field = "email") const;
  // Creates the account of `email` when there is none, which counts as a guess too.
  Account LockOrCreateAccount() const;
};

// Each returns its reply without `error`, or throws a Refusal before it has written anything.
namespace endpoints {

// account_endpoints.cpp
nlohmann::json Register(const Call& call);
nlohmann::json SetProfile(const Call& call);
nlohmann::json SetPlayerData(const Call& call);
nlohmann::json ReplaceAccount(const Call& call);
nlohmann::json GetEnergy(const Call& call);
nlohmann::json AddEnergy(const Call& call);
nlohmann::json SpendEnergy(const Call& call);
nlohmann::json BuyEnergyPack(const Call& call);
nlohmann::json MoveEnergy(const Call& call);

// daily_endpoints.cpp
nlohmann::json GetMissions(const Call& call);
nlohmann::json SetMissions(const Call& call);
nlohmann::json SkipMission(const Call& call);
nlohmann::json GetOffers(const Call& call);
nlohmann::json SetOfferBought(const Call& call);
nlohmann::json GetBanners(const Call& call);

// community_endpoints.cpp
nlohmann::json Status(const Call& call);
nlohmann::json GetRanking(const Call& call);
nlohmann::json GetRegions(const Call& call);
nlohmann::json EnterRegion(const Call& call);
nlohmann::json LeaveRegion(const Call& call);
nlohmann::json GetRoomLists(const Call& call);
nlohmann::json SetRoomList(const Call& call);
nlohmann::json AddFeedback(const Call& call);

}  // namespace endpoints
}  // namespace server
