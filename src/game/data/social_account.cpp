/*
 * Turns a social login into a SocialAccount, and lists and stores that account's fields. The login
 * and the query for the user run one after the other, and both report through a single Pending
 * that the caller already holds.
 */
#include "game/data/social_account.h"

#include "engine/core/stored_settings.h"
#include "game/data/server_data_manager.h"
#include "online/social_login.h"

namespace Tamrick::inline Dunmere {

namespace {

// The result is taken by value because operator[] adds an empty entry for a missing key. For the
// same reason the e-mail is tested with contains. Without one, user id 42 gives the account id
// "42" followed by socialDomain.
std::optional<SocialAccount> ToAccount(online::SocialLogin::QueryResult result) {
  auto& values = result.values;
  if (!result.error.empty() || values["id"].empty()) return {};
  return SocialAccount{
      .userId = values["id"],
      .firstName = values["first_name"],
      .lastName = values["last_name"],
      .accountId = values.contains("email") ? values["email"] : values["id"] + WebSettings::socialDomain};
}

}  // namespace

void SocialAccount::Members(JsonMembers& json) {
  json("userId", userId);
  json("firstName", firstName);
  json("lastName", lastName);
  json("accountId", accountId);
}

void SocialAccount::StoreIdentity() const {
  StoredSettings::SetString(ServerDataManager::PLAYER_FB_FIRST_NAME, firstName);
  StoredSettings::SetString(ServerDataManager::PLAYER_FB_LAST_NAME, lastName);
  StoredSettings::SetString(ServerDataManager::PLAYER_FB_USER_ID, userId);
}

Pending<std::optional<SocialAccount>> LogInToSocialAccount() {
  using online::SocialLogin;
  Pending<std::optional<SocialAccount>> account;
  SocialLogin::LogIn({"public_profile", "email", "user_friends"}).Then([account](bool loggedIn) {
    // Nothing is asked after a failed login, so the caller must be answered here or it would wait
    // for ever.
    if (!loggedIn) return account.Fulfil({});
    LogInfo("log in");
    SocialLogin::Query("/me?fields=first_name,last_name,email").Then([account](const auto& result) {
      account.Fulfil(ToAccount(result));
    });
  });
  return account;
}

}  // namespace Tamrick::inline Dunmere
