#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/files.h"
#include "game/data/utilities.h"
#include "game/hub_test.h"
#include "support/scratch_directory.h"
#include "support/scripted_web_server.h"
#include "support/web_client.h"

namespace Tamrick {
namespace {

using Reply = support::ScriptedWebServer::Reply;

constexpr char kGuest[] = "guest@guest.dunmere.invalid", kAccount[] = "ada@social.dunmere.invalid";

const Reply kAcknowledged{200, EngineUtility::EncryptData(R"({"error":""})")};
const Reply kRefused{400, EngineUtility::EncryptData(R"({"error":"no"})")};
const Reply kBusy{503, ""};

// A guest links a social account that has progress of its own, and keeps this device's records; the service
// answers each path as it is told to. A launch keeps the outbox's file and the stored settings, as a kill
// leaves them.
class KeepingTheDevice : public HubTest {
 protected:
  KeepingTheDevice() {
    WebSettings::base = server.Base();
    StoredSettings::SetString(ServerDataManager::PLAYER_EMAIL_ID, kGuest);
    profile.PlayerId = kGuest;
    hub.outbox = &NewOutbox();
  }
  ~KeepingTheDevice() override { FileWriter::Finish(); }  // before its folder goes

  void Answer(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex);
    answers.insert_or_assign("/api/v1/" + path, std::move(reply));
  }
  // The path of each post and the account that it names.
  std::vector<std::string> Received() {
    const std::lock_guard lock(mutex);
    return std::exchange(received, {});
  }
  bool HasReceived(const std::string& post) {
    const std::lock_guard lock(mutex);
    return std::ranges::find(received, post) != received.end();
  }
  static std::string To(const std::string& path, const std::string& account) { return path + " " + account; }

  RecordOutbox& NewOutbox() {
    return *Instantiate([&](Object& object) { object.Add<RecordOutbox>().file = file; }).Get<RecordOutbox>();
  }
  Pending<bool> Link() {
    return DataManager::instance()->serverDataManager->Link(
        {.userId = "1", .firstName = "Ada", .lastName = "Byron", .accountId = kAccount}, true);
  }
  // The game is killed while the service does not answer the player data: the link waits for it.
  void LinkAndKill() {
    DataManager& now = *DataManager::instance();
    Answer("player/data/set", kBusy);
    const auto linked = Link();
    ASSERT_TRUE(RunUntil([&] { return HasReceived(To("player/data/set", kAccount)); }));
    Frames(1);
    FileWriter::Finish();
    ASSERT_FALSE(linked.IsReady());
    // Its sequences and its outbox go with it; the next launch makes them anew.
    now.outbox->Owner().Destroy();
    now.Owner().Destroy();
    Frames(1);
    DataManager& next = content::CreateDataHub();
    next.SetEnabled(false);
    next.outbox = &NewOutbox();
    next.playerProfile.PlayerId = Linked();
  }
  // Once the link is settled, the launch asks for the account.
  void Launch() {
    DataManager::instance()->serverDataManager->RegisterPlayer();
    ASSERT_TRUE(RunUntil([&] { return HasReceived(To("player/register", Linked())); }));
  }
  static std::string Linked() { return StoredSettings::GetString(ServerDataManager::PLAYER_EMAIL_ID); }

  const support::ScratchDirectory directory;
  const std::filesystem::path file = directory.Path() / "outbox.json";
  std::mutex mutex;
  std::map<std::string, Reply> answers;
  std::vector<std::string> received;
  std::set<std::string> moves;  // the bodies of the energy moves
  const support::ScriptedWebServer server{[this](const support::ScriptedWebServer::Request& request) {
    const std::lock_guard lock(mutex);
    if (request.path.ends_with("player/energy/move")) moves.insert(request.body);
    std::string account = "nobody";
    for (const char* named : {kGuest, kAccount}) {
      const std::string form = support::ScrambledForm({{"email", named}});
      if (request.body == form || request.body.starts_with(form + "&")) account = named;
    }
    received.push_back(To(request.path.substr(std::string_view("/api/v1/").size()), account));
    const auto answer = answers.find(request.path);
    return answer == answers.end() ? kAcknowledged : answer->second;
  }};
};

// At the next launch the service refuses the player data, which leaves the account without its partner. The
// link does not hold, whether that refusal came before the link was settled or while it was.
TEST_F(KeepingTheDevice, ARefusalAtTheNextLaunchLeavesTheGuestsAccountInEitherOrder) {
  for (const bool isRefusalFirst : {true, false}) {
    LinkAndKill();
    Answer("player/data/set", kRefused);
    DataManager& next = *DataManager::instance();
    if (isRefusalFirst) {
      ASSERT_TRUE(RunUntil([&] { return next.outbox->IsEmpty(); }));
    }
    Launch();
    EXPECT_EQ(Linked(), kGuest) << (isRefusalFirst ? "refusal first" : "settled first");
    EXPECT_EQ(next.playerProfile.PlayerId, kGuest);
    EXPECT_EQ(StoredSettings::GetString(ServerDataManager::UNSETTLED_LINK), "");
    Received();
  }
}

// A refusal of another record, here the missions, says nothing of the link's own two.
TEST_F(KeepingTheDevice, ARefusalOfAnotherRecordLeavesTheLinkStanding) {
  LinkAndKill();
  DataManager& next = *DataManager::instance();
  Answer("player/data/set", kAcknowledged);
  Answer("mission/set/", kRefused);
  next.outbox->Send(Constants::MISSION_POST_URL, {{"email", kAccount}, {"data", "[]"}});
  Launch();
  EXPECT_EQ(Linked(), kAccount);
  EXPECT_THAT(Received(), testing::IsSupersetOf(
                              std::vector{To("player/data/set", kAccount), To("mission/set/", kAccount)}));
}

// A kill after the link is remembered and before its copies are on the disk, here because the disk is full:
// nothing went to the account, so the next launch keeps the guest's.
TEST_F(KeepingTheDevice, ALinkWhoseCopiesNeverReachedTheDiskIsNoLinkAtTheNextLaunch) {
  expectedErrors = 1;
  const std::filesystem::path full = directory.Path() / "full";
  std::ofstream(full) << "";
  hub.outbox->Owner().Destroy();
  hub.outbox = Instantiate([&](Object& object) {
                 object.Add<RecordOutbox>().file = full / "outbox.json";
               }).Get<RecordOutbox>();
  const int errorsBefore = LoggedErrors();
  const auto linked = Link();
  ASSERT_TRUE(RunUntil([&] { return LoggedErrors() > errorsBefore; }));
  ASSERT_FALSE(linked.IsReady());
  hub.outbox->Owner().Destroy();
  hub.Owner().Destroy();
  Frames(1);
  DataManager& next = content::CreateDataHub();
  next.SetEnabled(false);
  next.outbox = &NewOutbox();
  next.playerProfile.PlayerId = Linked();

  Launch();
  EXPECT_EQ(Linked(), kGuest);
  EXPECT_THAT(Received(), testing::Not(testing::Contains(testing::EndsWith(kAccount))));
}

// What the player does while the link waits goes to the account, and back to the guest once the link fails.
TEST_F(KeepingTheDevice, AFailedLinkLeavesWhatWasPostedMeanwhileOnTheGuestsAccount) {
  Answer("player/data/set", kRefused);
  Answer("player/profile/set", kBusy);
  const auto linked = Link();
  ASSERT_TRUE(RunUntil([&] { return HasReceived(To("player/profile/set", kAccount)); }));
  hub.outbox->Send(Constants::MISSION_POST_URL, {{"email", profile.PlayerId}, {"data", "[]"}});
  Answer("player/profile/set", kAcknowledged);
  ASSERT_TRUE(RunUntil([&] { return linked.IsReady(); }));
  EXPECT_FALSE(linked.Value());
  ASSERT_TRUE(RunUntil([&] { return hub.outbox->IsEmpty(); }));
  const auto posts = Received();
  EXPECT_THAT(posts, testing::Contains(To("mission/set/", kGuest)));
  EXPECT_THAT(posts, testing::Not(testing::Contains(To("mission/set/", kAccount))));
  EXPECT_EQ(Linked(), kGuest);
  EXPECT_EQ(profile.PlayerId, kGuest);
}

// A kill after the outbox's file holds the link's energy move and before the stored settings hold the link's
// end: the next launch settles the same link again, and sends the same move, which the service does once.
TEST_F(KeepingTheDevice, ALinkSettledAgainSendsTheSameEnergyMove) {
  Answer("player/energy/move", kBusy);
  const auto linked = Link();
  std::string remembered;
  ASSERT_TRUE(RunUntil([&] {
    remembered = StoredSettings::GetString(ServerDataManager::UNSETTLED_LINK);
    return !remembered.empty();
  }));
  ASSERT_TRUE(RunUntil([&] { return linked.IsReady() && HasReceived(To("player/energy/move", kAccount)); }));
  ASSERT_TRUE(linked.Value());
  FileWriter::Finish();
  hub.outbox->Owner().Destroy();
  hub.Owner().Destroy();
  Frames(1);
  // As the file was written with the move, before the link's outcomes were forgotten.
  auto contents = nlohmann::json::parse(ReadFile(file).value());
  const auto link = nlohmann::json::parse(remembered);
  for (const auto& name : link["deliveries"]) contents.push_back({{"name", name}, {"accepted", true}});
  std::ofstream(file) << contents.dump();
  StoredSettings::SetString(ServerDataManager::UNSETTLED_LINK, remembered);
  StoredSettings::SetString(ServerDataManager::PLAYER_EMAIL_ID, kGuest);
  DataManager& next = content::CreateDataHub();
  next.SetEnabled(false);
  next.outbox = &NewOutbox();
  next.playerProfile.PlayerId = kGuest;

  Answer("player/energy/move", kAcknowledged);
  Launch();
  EXPECT_EQ(Linked(), kAccount);
  ASSERT_TRUE(RunUntil([&] { return next.outbox->IsEmpty(); }));
  const std::lock_guard lock(mutex);
  EXPECT_EQ(moves.size(), 1u) << "one id, however many attempts";
}

}  // namespace
}  // namespace Tamrick
