#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/pending.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

struct SocialAccount {
  std::string userId, firstName, lastName;
  // The user's e-mail address, or one made from the user id when it is not shared.
  std::string accountId;

  // Writes the user id and the two names, but not the account id, to the stored settings.
  void StoreIdentity() const;
  void Members(JsonMembers& json);
};

// Logs in to the social network and asks who the user is. Empty when either is cancelled or fails.
Pending<std::optional<SocialAccount>> LogInToSocialAccount();

}  // namespace Tamrick::inline Dunmere
