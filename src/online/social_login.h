#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/pending.h"

namespace online {

struct SocialLogin {
  struct QueryResult {
    std::string error;  // empty on success
    std::map<std::string, std::string> values;
  };

  static void Initialise(const std::function<void()>& onReady);
  static bool IsLoggedIn();
  // Whether a user is logged in once the network's dialog has closed.
  static engine::Pending<bool> LogIn(const std::vector<std::string>& readPermissions);
  // "/me" answers with `id`, `first_name` and `last_name`, and with `email` if the user shares it.
  static engine::Pending<QueryResult> Query(std::string_view path);
};

// Stands in for a network. The user id is derived from a name and a passphrase, so the same pair reaches the
// same account from any device. It shares no e-mail address.
struct SocialSandbox {
  // Asks for the dialog, which ends with Confirm or Cancel. When nobody shows one, the login fails.
  static inline engine::Event<> onLogInAsked;

  // What is wrong with the pair, for the dialog to show; empty when the user is now logged in.
  static std::string Confirm(std::string_view name, std::string_view passphrase);
  static void Cancel();
};

}  // namespace online
