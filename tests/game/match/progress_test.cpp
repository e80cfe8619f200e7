/*
 * Checks what a kill sets off in a match, and how a player's published data reads back. A
 * GameDataManager takes each kill, raises badges through ShowUI and reports to the MissonManager,
 * while the fixture collects the events of both. The kill tests then compare the badges with the
 * gun records, profile totals and mission percentages. The last two tests turn published
 * properties back into player data.
 */
#include <gmock/gmock.h>

#include "game/hub_test.h"
#include "game/match/current_game.h"
#include "game/match/game_properties.h"
#include "game/match/kill_streaks.h"
#include "game/match/published_loadout.h"

namespace Tamrick {
namespace {

using enum GameDataType;

class Progress : public HubTest, public Referable {
 protected:
  Progress() {
    GameDataManager::ShowUI.Add(this, [this](GameDataType badge) { badges.push_back(badge); });
    MissonManager::SendMsgOnMissionCompletion.Add(this, [this] { ++completions; });
  }

  PlayerMission& AddMission(MissionType type, MissionDependant condition, int total) {
    return hub.playerMissionData.playerMissions.emplace_back(PlayerMission{
        .MissionType = type, .MissionDependant = std::move(condition), .TotalToComplete = total});
  }

  CurrentGame round{.mapName = "Terminal", .gameMode = "0"};
  MissonManager missions{hub.playerMissionData};
  std::vector<GameDataType> badges;
  int completions = 0;
};

TEST_F(Progress, KillsInQuickSuccessionMakeTheLongestStreakTheyReach) {
  // Each case pairs the seconds between kills with the badges due, one for each kill. The time
  // allowed shrinks as a streak grows: 2.9 is enough for a double but not a triple, 1.9 for a
  // triple but not a quad. A kill that comes too late, or after a quad, starts again at Kill.
  const std::pair<float, std::vector<GameDataType>> cases[] = {
      {3.1f, {GameDataType::Kill, GameDataType::Kill}},
      {2.9f, {GameDataType::Kill, DoubleKill, GameDataType::Kill, DoubleKill}},
      {1.9f, {GameDataType::Kill, DoubleKill, TripleKill, GameDataType::Kill}},
      {1.4f, {GameDataType::Kill, DoubleKill, TripleKill, QuadKill, GameDataType::Kill}}};
  for (const auto& [gap, expected] : cases) {
    // A new manager drops the running streak, while the records in playerData add up over the
    // cases.
    GameDataManager streaks(playerData, round, missions);
    badges.clear();
    for (size_t kill = 0; kill < expected.size(); ++kill) {
      streaks.UpdateMissionRelatedToGun("M4A1", 1, false);
      Pass(gap);
    }
    EXPECT_EQ(badges, expected) << gap;
  }
  const GunServerData& record = *playerData.GetGunServerData("M4A1");
  // Kills are 2 + 4 + 4 + 5. Each step of a streak counts, so the one quad also adds a double and
  // a triple.
  EXPECT_THAT((std::array{record.totalKill, record.doubleKill, record.tripleKill, record.quadKill}),
              testing::ElementsAre(15, 4, 2, 1));
  EXPECT_EQ(hub.playerProfile.DoubleKills, 4);
  EXPECT_EQ(round.quadKill, 1);
}

TEST_F(Progress, ALongHeadShotShowsTheLongShotAndAdvancesBothMissions) {
  GunScriptableData& gun = *hub.GetGun("M4A1");
  gun.MinRange = 10;
  gun.Range = 50;
  AddMission(MissionType::HeadShot, {MissionDependantType::Weapon, "M4A1"}, 7);
  AddMission(MissionType::LongShot, {MissionDependantType::Map, "Terminal"}, 1);
  AddMission(MissionType::HeadShot, {MissionDependantType::GameMode, "1"}, 1);
  GameDataManager streaks(playerData, round, missions);
  // The long shot begins at 40, bound included. The 4 seconds after each kill keep streak badges
  // out.
  for (const float distance : {39.9f, 40.f, 45.f}) {
    streaks.UpdateMissionRelatedToGun("M4A1", distance, true);
    Pass(4);
  }
  EXPECT_THAT(badges, testing::ElementsAre(HeadShot, LongShot, LongShot));
  // The second long shot finds its mission complete and must not announce it again.
  EXPECT_EQ(completions, 1);
  // Long head shots count as head shots too, and 3 of 7, or 42.86 %, is cut to 42.
  EXPECT_EQ(CurrentGame::MissionOneCompletedPercentage(), "42 %");
  EXPECT_EQ(CurrentGame::MissionTwoCompletedPercentage(), "Completed");
  EXPECT_EQ(CurrentGame::MissionThreeCompletedPercentage(), "0 %");
  EXPECT_EQ(CurrentGame::FindMissionCompletedPercentage(3), "");
}

TEST_F(Progress, AKillMakesAMissingRecordOnlyForAGunThatThePlayerCarries) {
  playerData.purchasedGunList.clear();
  GameDataManager streaks(playerData, round, missions);
  for (const char* weapon : {"M4A1", "AWP", "no such gun"})
    streaks.UpdateMissionRelatedToGun(weapon, 1, false);
  ASSERT_EQ(playerData.purchasedGunList.size(), 1u);
  EXPECT_EQ(playerData.purchasedGunList[0].totalKill, 1);
  EXPECT_EQ(playerData.purchasedGunList[0].currentScopeID, hub.GetGun("M4A1")->CurrentScopeID());
}

TEST_F(Progress, ThePublishedLoadoutTellsIronSightsFromAScope) {
  const auto published = [&] {
    return FromJson<RPCPlayerData>(ToJson(RPCPlayerData::Of(playerData))).value().RPCWeapon;
  };
  // Iron sights have a path as well, so only IsScopeAvailable tells them from a scope.
  EXPECT_TRUE(published().at(0).ScopePath);
  EXPECT_FALSE(published().at(0).IsScopeAvailable);
  EXPECT_FALSE(published().at(0).SilencerPath);
  EXPECT_FALSE(published().at(2).WeaponTexturePath);
  hub.GetGun("M4A1")->SetCurrentScopeID("RedDotSight");
  EXPECT_TRUE(published().at(0).IsScopeAvailable);
}

TEST_F(Progress, APeersUnreadablePropertiesCountAsAbsent) {
  for (const online::Value& bad :
       {online::Value(7), online::Value("{"), online::Value(R"({"team":9})"), online::Value(uint8_t{9})}) {
    const online::RoomPlayer peer{.id = 4, .properties = {{"PLI", bad}, {"PT", bad}}};
    EXPECT_EQ(PlayerInfo::Of(peer).name, "Player");
    EXPECT_EQ(GetPlayerTeam(peer), Team::spectrator);
  }
  // The id that the room gave wins over the one written in the peer's own properties.
  EXPECT_EQ(PlayerInfo::Of({.id = 4, .properties = {{"PLI", R"({"playerId":1})"}}}).playerId, 4);
}

}  // namespace
}  // namespace Tamrick
