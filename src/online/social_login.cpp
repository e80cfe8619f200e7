/*
 * Logs a user in by name and passphrase, with one user and at most one open login for the whole
 * process. LogIn forgets the current user and raises onLogInAsked; the dialog then calls Confirm
 * or Cancel, and Finish settles the Pending that LogIn returned. Both globals are without a lock,
 * so the calls belong on one thread.
 */
#include "online/social_login.h"

#include <sodium.h>

#include <sstream>

namespace online {
namespace {

constexpr size_t kShortestPassphrase = 6;
// Every account's id depends on these, so they can never change.
constexpr unsigned kHashPasses = 4;
// 16 MiB, in bytes as crypto_pwhash takes it.
constexpr size_t kHashMemory = 16 << 20;

struct User {
  std::string id, firstName, lastName;
};

std::optional<User> user;
std::optional<engine::Pending<bool>> openLogIn;

void Finish(bool loggedIn) {
  // Emptied before Fulfil, so whatever that sets off can already start a new login. With no login
  // open this does nothing.
  if (const auto logIn = std::exchange(openLogIn, std::nullopt)) logIn->Fulfil(loggedIn);
}

// The first word is the first name and the rest are joined by single spaces: "Ann  Mary   Lee"
// gives "Ann" and "Mary Lee".
User SplitName(std::string_view name) {
  User named;
  std::istringstream words{std::string(name)};
  words >> named.firstName;
  for (std::string word; words >> word;) named.lastName += (named.lastName.empty() ? "" : " ") + word;
  return named;
}

// The name is the salt, whatever its case and spacing. Empty when the memory for the hash is not to be had.
std::string DeriveId(const User& named, std::string_view passphrase) {
  std::vector<unsigned char> name;
  // The letters are unsigned because std::tolower is undefined for negative values. A lone "Ann"
  // is hashed as "ann " with the space at its end, and existing ids rest on that too.
  for (const unsigned char letter : named.firstName + " " + named.lastName)
    name.push_back(std::tolower(letter));
  unsigned char salt[crypto_pwhash_SALTBYTES], hash[16];
  if (sodium_init() < 0) return "";
  // Brings a name of any length to the fixed size of a salt.
  crypto_generichash(salt, sizeof salt, name.data(), name.size(), nullptr, 0);
  // The algorithm is named outright, since libsodium's default may change between versions and the
  // ids with it.
  if (crypto_pwhash(hash, sizeof hash, passphrase.data(), passphrase.size(), salt, kHashPasses, kHashMemory,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return "";
  char hex[2 * sizeof hash + 1];
  return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

}  // namespace

void SocialLogin::Initialise(const std::function<void()>& onReady) { onReady(); }

bool SocialLogin::IsLoggedIn() { return user.has_value(); }

engine::Pending<bool> SocialLogin::LogIn(const std::vector<std::string>& /*readPermissions*/) {
  // A second caller shares the login that is already open, and no second dialog is asked for.
  if (openLogIn) return *openLogIn;
  user.reset();
  // Copied because a handler may call Confirm or Cancel at once, and Finish empties `openLogIn`,
  // which could then no longer be returned.
  engine::Pending<bool> logIn = openLogIn.emplace();
  SocialSandbox::onLogInAsked.HasHandlers() ? SocialSandbox::onLogInAsked() : Finish(false);
  return logIn;
}

// The result is fulfilled before it is returned. Whatever follows a '?' is ignored, so
// "/me?fields=id" is answered as "/me".
engine::Pending<SocialLogin::QueryResult> SocialLogin::Query(std::string_view path) {
  engine::Pending<QueryResult> result;
  if (!IsLoggedIn()) {
    result.Fulfil({.error = "nobody is logged in"});
  } else if (path.substr(0, path.find('?')) != "/me") {
    result.Fulfil({.error = "unknown query"});
  } else {
    result.Fulfil(
        {.values = {{"id", user->id}, {"first_name", user->firstName}, {"last_name", user->lastName}}});
  }
  return result;
}

// Each early return leaves the login open and `user` untouched, so the dialog can ask again.
std::string SocialSandbox::Confirm(std::string_view name, std::string_view passphrase) {
  User named = SplitName(name);
  if (named.firstName.empty()) return "Enter a name.";
  if (passphrase.size() < kShortestPassphrase)
    return "The passphrase needs at least " + std::to_string(kShortestPassphrase) + " characters.";
  named.id = DeriveId(named, passphrase);
  if (named.id.empty()) return "The device is out of memory.";
  // Set before Finish, so that whoever learns of the success finds the user logged in.
  user = std::move(named);
  Finish(true);
  return "";
}

// LogIn has already cleared `user`, so a cancelled login leaves nobody logged in.
void SocialSandbox::Cancel() { Finish(false); }

}  // namespace online
