/*
 * Follows a device from its first launch to the home scene, through a relay that stands between
 * the game and a real server. The relay passes requests on, notes which data sets are fetched and
 * spoils the replies of one chosen path. Tests change the server's tables or the relay's
 * behaviour, launch the game again, and then look at the downloads, the screen and the settings
 * stored on the device. Stored() closes the game, so a test that goes on afterwards has to launch
 * it again.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "playtests/library/sign_up.h"
#include "support/scripted_web_server.h"
#include "support/server_files.h"
#include "support/web_client.h"

namespace playtest {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kStatus[] = "/api/v1/gamedata/status";
constexpr char kGuns[] = "/api/v1/gamedata/store/gun/get";
constexpr char kRegister[] = "/api/v1/player/register";

// Scrambles a made-up reply with the default key, so that it fails for what it says and not for
// how it is wrapped.
std::string Scrambled(const json& reply) {
  return protocol::Scramble(reply.dump(), protocol::kDefaultScrambleKey);
}

// Lies between the game and the real server: it notes the sets that are downloaded, and can spoil replies.
class Relay {
 public:
  using Spoil = std::function<std::string(const std::string& body)>;

  explicit Relay(std::string target) : target_(std::move(target)) {}

  std::string Base() const { return server_.Base(); }
  // From now on only replies of that path are spoilt.
  void SpoilReplies(std::string path, Spoil spoil) {
    // Path and spoiler change under one lock; otherwise a reply in progress could meet the new
    // path with the old spoiler.
    const std::lock_guard lock(mutex_);
    path_ = std::move(path);
    spoil_ = std::move(spoil);
  }
  // The path of a request is never empty, so the empty one matches nothing and the null spoiler is
  // not called.
  void Mend() { SpoilReplies("", nullptr); }
  std::vector<std::string> TakeDownloads() {
    const std::lock_guard lock(mutex_);
    return std::exchange(downloads_, {});
  }

 private:
  support::ScriptedWebServer::Reply Answer(const support::ScriptedWebServer::Request& request) {
    // Fetched before the lock is taken, so a slow reply holds up neither the other requests nor
    // the test.
    const auto reply = support::Fetch(target_ + request.path, request.body);
    const std::lock_guard lock(mutex_);
    // The method counts as well as the prefix: kStatus lies under the same prefix, yet a launch
    // that finds nothing new must leave this list empty.
    if (request.method == "GET" && request.path.starts_with("/api/v1/gamedata/"))
      downloads_.push_back(request.path);
    return {reply.status, request.path == path_ ? spoil_(reply.body) : reply.body};
  }

  std::mutex mutex_;
  std::string target_, path_;
  Spoil spoil_;
  std::vector<std::string> downloads_;
  // Declared last, so it starts when all that Answer() uses exists, and stops before any of that
  // is destroyed.
  support::ScriptedWebServer server_{[this](const auto& request) { return Answer(request); }};
};

// Tests pick the second and the last entry by position, so keep those two in place. The second
// cuts a reply to about half, at a multiple of four: 100 bytes become 100 / 8 * 4 = 48.
const Relay::Spoil kSpoilers[] = {
    [](auto&) { return "<html>\xff Bad gateway"; },
    [](auto& body) { return body.substr(0, body.size() / 8 * 4); },
    [](auto&) {
      return Scrambled({{"error", ""}, {"data", 7}});
    },
    [](auto&) {
      // The first gun is well formed and the second is not. A game that stored guns as it read
      // them would keep the price of 1 before it met the bad entry.
      return Scrambled({{"error", ""}, {"data", R"([{"ItemID":"AK47","Cost":1},{"Cost":"dear"}])"}});
    },
    [](auto&) {
      // The envelope and the profile can be parsed, but the player data breaks off after its first
      // bracket.
      return Scrambled({{"error", ""}, {"data", {{"player_profile", "{}"}, {"player_data", "["}}}});
    },
};

class Registration : public testing::Test {
 protected:
  void Relaunch() {
    // Forgets earlier downloads, so that the next TakeDownloads() tells of this launch alone.
    relay.TakeDownloads();
    client.Restart();
  }
  // Quitting writes the settings, so what is read here is up to date.
  json Stored(const std::string& key) {
    // The game stays closed afterwards, so several calls in a row read the same settings.
    if (client.IsRunning()) client.Quit();
    return json::parse(StoredSetting(client, key));
  }
  void ChangeTable(const std::string& file, const std::function<void(json&)>& edit) {
    // The relay and the web client took the server's address when they were built, so it must come
    // back at the same one.
    server.Stop();
    assets.Edit(file, edit);
    server.Start();
  }
  void RaiseGunPrices() {
    ChangeTable("store/guns.json", [](json& guns) {
      for (json& gun : guns) gun["Cost"] = 4321;
    });
  }

  const support::ChangedAssets assets;
  support::Server server{{"--assets", assets.Path()}};
  const support::WebClient web{server.WebBase()};
  Relay relay{server.WebBase()};
  // Only web requests pass through the relay; the rooms are reached directly.
  Client client{{.arguments = {"--web-base", relay.Base(), "--rooms", server.RoomAddress()}}};
};

TEST_F(Registration, AGuestSignsUpAndIsFoundAgainWithoutADownload) {
  client.Tap("guest");
  EXPECT_EQ(relay.TakeDownloads().size(), 15u);
  // Without its spaces this name has one letter and is turned down. The two letters of the next
  // one are enough, and it is stored as "Al".
  client.Fill("player-name", " A ");
  client.Tap("name-ok");
  client.Tap("invalid-name-retry");
  client.Fill("player-name", " Al ");
  client.Tap("language-previous");
  client.WaitForText("language", "ITALIAN");
  client.Tap("name-ok");
  client.WaitForScene("PlayerProfile");
  const std::string account = StoredSetting(client, "email_ID");
  client.WaitUntil("the language to be posted", [&] {
    return web.Data(account)["playerSettings"]["selectedLanguage"]["name"] == "Italian";
  });

  client.Quit();
  // Changed while the game is closed, so the 777 found on the device later can only have come from
  // the service.
  web.ChangeProfile(account, {{"gold", 777}});
  Relaunch();
  client.WaitForScene("PlayerProfile");
  EXPECT_THAT(relay.TakeDownloads(), IsEmpty());
  EXPECT_EQ(Stored("PlayerProfile")["gold"], 777);
  EXPECT_EQ(Stored("PlayerProfile")["PlayerName"], "Al");
  EXPECT_EQ(Stored("PlayerData")["playerSettings"]["selectedLanguage"]["name"], "Italian");
}

TEST_F(Registration, AChangedSetFallsBackOnItsCopyUntilItArrivesWhole) {
  SignUp(client);
  const json copy = Stored("AK47");
  RaiseGunPrices();
  for (const auto& spoil : kSpoilers) {
    relay.SpoilReplies(kGuns, spoil);
    Relaunch();
    client.WaitForScene("PlayerProfile");
    // The guns are asked for again at each launch, which shows that a spoilt set is not recorded
    // as the new version.
    EXPECT_THAT(relay.TakeDownloads(), ElementsAre(kGuns));
    EXPECT_EQ(Stored("AK47"), copy);
  }
  relay.Mend();
  Relaunch();
  client.WaitForScene("PlayerProfile");
  EXPECT_THAT(relay.TakeDownloads(), ElementsAre(kGuns));
  EXPECT_EQ(Stored("AK47")["Cost"], 4321);
}

TEST_F(Registration, ASpoiltStatusOrAccountEndsAtTheRetryButtonAndChangesNothing) {
  const std::string account = SignUp(client);
  const json profile = Stored("PlayerProfile"), versions = Stored("versionID");
  const json atService = web.Profile(account);
  for (const char* path : {kStatus, kRegister}) {
    for (const auto& spoil : kSpoilers) {
      relay.SpoilReplies(path, spoil);
      Relaunch();
      // An account whose records cannot be read gives way to the device's own.
      if (std::string_view(path) == kRegister && &spoil == std::end(kSpoilers) - 1) {
        client.WaitForScene("PlayerProfile");
      } else {
        client.WaitFor("retry");
      }
      EXPECT_EQ(Stored("PlayerProfile"), profile);
      EXPECT_EQ(Stored("versionID"), versions);
    }
  }
  EXPECT_EQ(web.Profile(account), atService);
}

TEST(FirstLaunch, CanBeRetriedWhenTheServerIsDown) {
  support::Server server;
  server.Stop();
  Client client(server);
  client.WaitFor("retry");
  server.Start();
  client.Tap("retry");
  client.Tap("guest");
  client.Fill("player-name", "Ada");
  // Stopped only once the name is filled in, so that this second outage strikes the registration
  // and not the loading before it.
  server.Stop();
  client.Tap("name-ok");
  client.WaitFor("retry");
  EXPECT_TRUE(client.Sees("name-ok"));
  server.Start();
  client.Tap("retry");
  SignUp(client);
}

TEST_F(Registration, ASetThatHasNoCopyEndsAtTheRetryButton) {
  relay.SpoilReplies(kGuns, kSpoilers[1]);
  // Takes the same way through the relay, but as a new device that has no guns stored to fall back
  // on.
  Client fresh(client.options);
  fresh.WaitFor("retry");
  EXPECT_FALSE(fresh.Sees("guest"));
  relay.Mend();
  fresh.Tap("retry");
  SignUp(fresh);
}

TEST_F(Registration, AnUpdateCanBeSkippedUnlessItIsForced) {
  SignUp(client);
  client.Quit();
  ChangeTable("service.json", [](json& service) { service["update"]["latestVersion"] = 105; });
  Relaunch();
  client.WaitForText("update-title", "NEW UPDATE AVAILABLE");
  client.Tap("update-skip");
  client.WaitForScene("PlayerProfile");

  client.Quit();
  ChangeTable("service.json", [](json& service) { service["update"]["oldestVersion"] = 105; });
  // Gives the launch something to download, without which the empty list below would not show that
  // a forced update comes first.
  RaiseGunPrices();
  Relaunch();
  client.WaitForText("data-text", "Syncing Profile ...");
  EXPECT_TRUE(client.Sees("update-download"));
  EXPECT_FALSE(client.Sees("update-skip"));
  EXPECT_EQ(client.Screen().scene, "Registration");
  EXPECT_THAT(relay.TakeDownloads(), IsEmpty());
}

TEST_F(Registration, ASocialSignInReachesTheSameAccountFromAnotherDevice) {
  const auto signIn = [](Client& device) {
    device.Tap("social");
    LogInSocially(device, "Ada Lane", "open sesame");
    device.Fill("player-name", "Ada");
    device.Tap("name-ok");
    device.WaitForScene("PlayerProfile");
    device.Quit();
    return StoredSetting(device, "email_ID");
  };
  client.Tap("social");
  LogInSocially(client, "Ada Lane", "tiny");
  client.WaitForText("at least 6 characters");
  EXPECT_FALSE(client.SeesText("tiny"));
  client.Tap("social-cancel");
  client.Tap("social");
  client.WaitFor("social-name");
  client.Press("Escape");
  // The sign-in runs first and ends by quitting, so the game is closed when the gold changes and
  // cannot post its own amount over it.
  web.ChangeProfile(signIn(client), {{"gold", 777}});

  Client other(server);
  signIn(other);
  const json profile = json::parse(StoredSetting(other, "PlayerProfile"));
  EXPECT_EQ(profile["gold"], 777);
  EXPECT_EQ(profile["PlayerFBLastName"], "Lane");
}

}  // namespace
}  // namespace playtest
