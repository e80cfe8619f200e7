#include "playtests/library/sign_up.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace playtest {

std::string SignUp(Client& client, const std::string& name) {
  client.Tap("guest");
  client.Fill("player-name", name);
  client.Tap("name-ok");
  client.WaitForScene("PlayerProfile");
  return StoredSetting(client, "email_ID");
}

void LogInSocially(Client& client, const std::string& name, const std::string& passphrase) {
  client.Fill("social-name", name);
  client.Fill("social-passphrase", passphrase);
  client.Tap("social-confirm");
}

std::string StoredSetting(Client& client, const std::string& key) {
  nlohmann::json settings;
  client.WaitUntil("the stored setting " + key, [&] {
    settings = nlohmann::json::parse(engine::ReadFile(client.data.Path() / "settings.json").value_or("{}"));
    return settings.contains(key);
  });
  return settings[key].is_string() ? settings[key].get<std::string>() : settings[key].dump();
}

std::string LinkedAccount(Client& client, const std::string& guest) {
  client.WaitFor("account-linked");
  std::string linked;
  client.WaitUntil("the linked account on the disk",
                   [&] { return (linked = StoredSetting(client, "email_ID")) != guest; });
  return linked;
}

}  // namespace playtest
