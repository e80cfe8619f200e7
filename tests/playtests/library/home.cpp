#include "playtests/library/home.h"

#include "playtests/library/sign_up.h"

namespace playtest {

std::string ReachHome(Client& client, const std::string& name) {
  std::string account = SignUp(client, name);
  client.Tap("claim-starter");
  WaitForHome(client);
  client.WaitForText("energy", "10/10");
  return account;
}

void WaitForHome(Client& client) { client.WaitFor("quick-match"); }

}  // namespace playtest
