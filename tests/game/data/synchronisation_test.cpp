#include <gmock/gmock.h>

#include <mutex>

#include "game/data/catalogue_sets.h"
#include "game/data/local_copies.h"
#include "game/data/utilities.h"
#include "game/hub_test.h"
#include "support/scripted_web_server.h"

namespace Tamrick {
namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

// A device that has a copy of every set, before a service that refuses whatever it is not told to answer.
class Synchronisation : public HubTest {
 protected:
  Synchronisation() {
    WebSettings::base = server.Base();
    ServerDataManager::SetDataText.Add(&listener, [this](const std::string& text) { texts.push_back(text); });
    ServerDataManager::SendPlayerDataLoadFailMsg.Add(&listener, [this] { ++failures; });
    for (const CatalogueSet& set : CatalogueSets()) StoredSettings::SetInt(set.savedFlag, 1);
    StoredSettings::SetInt(ServerDataManager::VERSION_DATA, 1);
    StoredSettings::SetInt(ServerDataManager::PLAYER_REGISTERED, 1);
    StoredSettings::SetString(ServerDataManager::PLAYER_EMAIL_ID, profile.PlayerId);
    PlayerPrefSerialization::Save(ItemsIDs::versionId, kSaved);
  }

  support::ScriptedWebServer::Reply Answer(const support::ScriptedWebServer::Request& request) {
    const std::lock_guard lock(mutex);
    paths.push_back(request.path);
    const bool isStatus = request.path == Constants::STATUS_GET_URL.path;
    return {200, EngineUtility::EncryptData(isStatus ? status : R"({"error":"no"})")};
  }
  void StatusIs(std::string reply) {
    const std::lock_guard lock(mutex);
    status = std::move(reply);
  }
  std::vector<std::string> Paths() {
    const std::lock_guard lock(mutex);
    return std::exchange(paths, {});
  }
  std::vector<std::string> TextsOfTheSets(const char* verdict, const CatalogueSet* without = nullptr) {
    std::vector<std::string> expected = {"Checking Version", verdict};
    for (const CatalogueSet& set : CatalogueSets()) {
      if (&set != without) expected.push_back(set.syncingText);
    }
    return expected;
  }

  static constexpr VersionScriptableData kSaved{.store_gun_version = 5, .gold_version = 2, .rank_version = 3};
  static VersionScriptableData Loaded() {
    VersionScriptableData loaded = kSaved;
    loaded.rank_version = 0;  // the game's own table governs that one
    return loaded;
  }

  Object& listener = NewObject("listener");
  std::vector<std::string> texts;
  int failures = 0;
  std::mutex mutex;
  std::vector<std::string> paths;
  std::string status;
  const support::ScriptedWebServer server{[this](const auto& request) { return Answer(request); }};
};

// Ours never refuses the status with a reply that can be read.
TEST_F(Synchronisation, ARefusedStatusTakesEverySetFromItsCopyAndSavesNothing) {
  StatusIs(
      R"({"error":"busy","data":{"store_gun_version":9,"gold_version":9},"ad":"{\"showBannerAds\":false}",)"
      R"("other":"{\"rateUsAfterNoTimes\":4}"})");
  const CatalogueSet& guns = CatalogueSets()[2];
  StoredSettings::SetInt(guns.savedFlag, 0);
  hub.serverDataManager->GetDataFromServer();
  ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
  Frames(5);

  // A set without a copy fails the start-up, and the others are still taken from theirs.
  EXPECT_THAT(texts, ElementsAreArray(TextsOfTheSets("Version OK", &guns)));
  EXPECT_THAT(Paths(), ElementsAreArray({Constants::STATUS_GET_URL.path}));
  EXPECT_EQ(ToJson(hub.versionData), ToJson(Loaded()));
  EXPECT_EQ(StoredSettings::GetString(ItemsIDs::versionId), ToJson(kSaved));
  EXPECT_TRUE(hub.serverAdSettings.showBannerAds);
  EXPECT_EQ(hub.otherSetting.rateUsAfterNoTimes, 4);

  // A retry starts again from the status, and goes on to the account once every set has a copy.
  StoredSettings::SetInt(guns.savedFlag, 1);
  texts.clear();
  hub.serverDataManager->GetDataFromServer();
  ASSERT_TRUE(RunUntil([&] { return failures == 2; }));
  EXPECT_THAT(texts, ElementsAreArray(TextsOfTheSets("Version OK")));
  EXPECT_THAT(Paths(), ElementsAreArray(
                           {Constants::STATUS_GET_URL.path, Constants::EMAIL_REGISTRATION_POST_URL.path}));
  EXPECT_EQ(StoredSettings::GetString(ItemsIDs::versionId), ToJson(kSaved));
}

TEST_F(Synchronisation, ARefusedDownloadFallsBackOnItsCopyAndIsFetchedAgainNextTime) {
  StatusIs(R"({"error":"","data":{"store_bullet_version":9,"store_grenade_version":9,"store_gun_version":5,)"
           R"("gold_version":2},"ad":"{\"showBannerAds\":false}","other":"{}"})");
  hub.serverDataManager->GetDataFromServer();
  ASSERT_TRUE(RunUntil([&] { return failures == 1; }));  // the account is refused too

  // Of the two refused sets only the bullets show their text whatever the reply.
  auto expected = TextsOfTheSets("Version Validated");
  expected.push_back("Loading Latest Bundles..");
  EXPECT_THAT(texts, ElementsAreArray(expected));
  EXPECT_THAT(Paths(), UnorderedElementsAreArray(
                           {Constants::STATUS_GET_URL.path, Constants::BULLET_GET_URL.path,
                            Constants::GRENADE_GET_URL.path, Constants::EMAIL_REGISTRATION_POST_URL.path}));
  EXPECT_EQ(StoredSettings::GetString(ItemsIDs::versionId), ToJson(Loaded()));
  EXPECT_FALSE(hub.serverAdSettings.showBannerAds);
}

}  // namespace
}  // namespace Tamrick
