/*
 * Plays a spawned player through combat, from key presses and remote calls to damage, weapon
 * switches and death. Spawn() makes the local player and Other() a copy of another one; Press()
 * and Hold() work the keys, and Receive() delivers a call as if it came from the room. Frames then
 * run until the wanted state shows or time is up. Guns read their figures from the shared hub
 * entries, so tests change those before Spawn(). The damage and throw formulas are tested on bare
 * objects.
 */
#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "game/data/tag.h"
#include "game/match/object_pools.h"
#include "game/match/spawn_point.h"
#include "game/player/player_effects.h"
#include "game/player/player_fullbody.h"
#include "game/player/player_movement.h"
#include "game/player/player_rpc.h"
#include "game/player_test.h"
#include "game/weapon/bullet_debris.h"
#include "game/weapon/full_body_weapon.h"
#include "game/weapon/grenade.h"
#include "game/weapon/gun.h"

namespace Tamrick {
namespace {

using namespace Constants;
using Category = WeaponCategory;

// Listens in on a player object's remote calls.
struct CallLog : Component {
  std::vector<std::string> hitTags;
  int others = 0;

  // The handlers are declared when the component is added, so a log leaves out whatever the player
  // did before that point. Tests place the Add call accordingly.
  void Created() override {
    online::RoomView& view = *Owner().Get<online::RoomView>();
    view.Declare(ON_HIT, online::Sender::Anyone, this, &CallLog::OnHit);
    for (const char* name : {ON_FIRE, PLAY_DRYFIRE_CLIP, ENABLE_CROUCH, RELOAD})
      view.Declare(name, online::Sender::Anyone, this, &CallLog::OnOther);
  }
  void OnHit(const std::string& tag, Vec3, const std::string&, float, int) { hitTags.push_back(tag); }
  void OnOther() { ++others; }
};

class PlayerCombatTest : public PlayerTest {
 protected:
  GunScriptableData& rifle = *hub.GetGun(playerData.CurrentWeaponIDList[0]);

  void Hit(const char* tag, float damage, const std::string& weaponId, int shooter = kOtherPlayer) {
    Receive(*player, ON_HIT, {tag, Vec3(0), weaponId, damage, shooter});
  }
  void Respawn() { player->SendRespawn(NewObject().Add<SpawnPoint>()); }
  // Having the weapon in hand is not enough: it must also have become active, which happens only
  // once it is drawn.
  [[nodiscard]] bool Readies(Category category) const {
    return Eventually([&] { return InHand().GetWeaponCategory() == category && InHand().isActive; });
  }
};

// Below MinRange the full Damage applies. From MinRange on it starts at MinDamage and gains one
// point for each whole step of (Range - MinRange) / (Damage - MinDamage), rounded down; beyond
// Range it is 0. For 100, 20, 40, 20 a step is 80 / 20 = 4, so at 60 the result is 20 + 40 / 4 =
// 30.
TEST(DamageTest, GrowsFromMinRangeOnInWholeSteps) {
  const struct {
    int range, minRange, damage, minDamage;
    // Rounding the step lets damage pass its maximum: 50 / 20 gives 2, and 10 + 50 / 2 is 35. The
    // last two cases have no usable step, as the damages are equal or 10 / 80 rounds to 0, and
    // must give Damage without dividing by zero.
    float distance, expected;
  } cases[] = {{100, 20, 40, 20, 19.9f, 40}, {100, 20, 40, 20, 20, 20},    {100, 20, 40, 20, 60, 30},
               {100, 20, 40, 20, 100, 40},   {100, 20, 40, 20, 100.1f, 0}, {50, 0, 30, 10, 50, 35},
               {50, 10, 30, 30, 20, 30},     {20, 10, 90, 10, 15, 90}};
  for (const auto& each : cases) {
    GunScriptableData entry;
    std::tie(entry.Range, entry.MinRange, entry.Damage, entry.MinDamage) =
        std::tie(each.range, each.minRange, each.damage, each.minDamage);
    Gun gun;
    gun.gunScriptableData = &entry;
    EXPECT_FLOAT_EQ(gun.GetDamage(each.distance), each.expected) << each.range << " at " << each.distance;
  }
}

TEST_F(PlayerCombatTest, HitsTakeHealthOrArmourByZoneAndResistance) {
  RPCPlayerData& loadout = Spawn().rpcPlayerData;
  loadout.HeadDamageResistancePercentage = 10;
  loadout.TorsoDamageResistancePercentage = 20;
  loadout.HandDamageResistancePercentage = 0;
  loadout.LegDamageResistancePercentage = 60;
  loadout.GrenadeDamageResistancePercentage = 50;
  loadout.KnifeDamageResistancePercentage = 25;
  // A torso hit of 40 less 20 % is 32: it goes to the armour while there is any, and what the
  // armour can't absorb is lost, not passed on to health. Other zones pass the armour by. The head
  // costs 80 less 10 % of 40, which is 76. Grenades and knives use their own resistance whatever
  // the zone. Fractions are dropped, so 33.9 costs 33; unknown zones or weapons and negative
  // damage cost nothing.
  const struct {
    const char *tag, *weapon;
    float damage;
    int armourBefore, health, armour;
  } cases[] = {{"Head", "M4A1", 40, 5, 24, 5},     {"Torso", "M4A1", 40, 5, 100, 0},
               {"Torso", "M4A1", 40, 0, 68, 0},    {"Hand", "FiveSevenA", 33.9f, 5, 67, 5},
               {"Leg", "M4A1", 40, 5, 100, 5},     {"Head", "DigiGrenade", 40, 5, 80, 5},
               {"Torso", "Knife", 40, 5, 70, 5},   {"Wood", "M4A1", 40, 5, 100, 5},
               {"Head", "Unknown", 40, 5, 100, 5}, {"Torso", "M4A1", -40, 5, 100, 5},
               {"Head", "M4A1", 3e38f, 5, 0, 5}};
  for (const auto& each : cases) {
    // Only health and armour are reset here, not IsAlive, so the one deadly case has to stay last.
    // Its damage is far beyond the range of an int and must still end at 0.
    player->Health = 100;
    player->ArmorHealth = each.armourBefore;
    Hit(each.tag, each.damage, each.weapon);
    EXPECT_EQ(std::pair(player->Health, player->ArmorHealth), std::pair(each.health, each.armour))
        << each.tag << " " << each.weapon;
    EXPECT_EQ(player->IsAlive, each.health > 0);
  }
}

TEST_F(PlayerCombatTest, CallsAreTakenOnlyFromWhoMaySendThem) {
  Spawn();
  // The same hit from the default shooter is deadly, as another test shows. Here the shooter named
  // in the call is not the one that Hit() names by default, and the call must be ignored.
  Hit("Head", 500, "M4A1", 3);
  Receive(*player, ON_GAMEOVER);
  Receive(*player, ON_RESPAWN_MASTER_CLIENT);
  EXPECT_TRUE(player->IsAlive);
}

TEST_F(PlayerCombatTest, AimedShotsHitTheZoneUnderTheCrossHair) {
  Spawn();
  PlayerController& other = Other({0, 0, 20});
  const CallLog& log = other.Owner().Add<CallLog>();
  Press(ZOOM, 0.5f);
  // The points lie at head, torso and leg height and just above the head, where the fourth shot
  // must miss.
  for (const Vec3 point :
       {Vec3(0, 1.68f, 20), Vec3(0, 1.05f, 20), Vec3(0.12f, 0.7f, 20), Vec3(0, 2.1f, 20)}) {
    AimAt(point);
    Press(FIRE, 0.8f);
  }
  EXPECT_THAT(log.hitTags, testing::ElementsAre("Head", "Torso", "Leg"));

  // A shot at a dead player must send no hit, so the count stays at three.
  other.IsAlive = false;
  AimAt({0, 1.05f, 20});
  Press(FIRE, 0.2f);
  EXPECT_EQ(log.hitTags.size(), 3u);
}

TEST_F(PlayerCombatTest, AHeldTriggerEmptiesReloadsAndEndsInOneClick) {
  rifle.RateOfFire = 50;
  rifle.MagazineCapacity = 10;
  rifle.AmmoCapacity = 15;
  Box({0, 1, 5}, {20, 20, 1});
  Spawn().PlayerEffects()->maxBulletHoleVisible = 3;
  Hold(FIRE);
  // Five shots fall within these 29 frames. All strike the box, but only three holes remain
  // because of the limit set above.
  Frames(29);
  EXPECT_EQ(InHand().GetCurrentAmmo(), 5);
  EXPECT_EQ(FindAll<BulletHole>().size(), 3u);
  ASSERT_TRUE(Eventually([&] { return InHand().GetAmmoLeft() == 0; }));
  // 15 is not a multiple of the magazine's 10, so the last reload can only fill it to 5.
  EXPECT_EQ(InHand().GetCurrentAmmo(), 5);
  ASSERT_TRUE(Eventually([&] { return InHand().GetCurrentAmmo() == 0; }));
  // The log starts with the gun already empty and the trigger still held: a whole second of that
  // may make one call, not one per frame.
  const CallLog& log = player->Owner().Add<CallLog>();
  Pass(1);
  EXPECT_EQ(log.others, 1);

  Hold(FIRE, 0);
  Press(SECONDARY_WEAPON);
  ASSERT_TRUE(Readies(Category::Pistol));
  const int loaded = InHand().GetCurrentAmmo();
  Hold(FIRE);
  Pass(1);
  EXPECT_EQ(InHand().GetCurrentAmmo(), loaded - 1) << "one shot for each press";
}

TEST_F(PlayerCombatTest, CyclingSkipsTheGrenadeWhichMustBeThrownFirst) {
  Spawn();
  // Starting at the rifle, a step back lands on the knife, not on the grenade, and a step forward
  // from the knife is the rifle again.
  for (const auto& [action, category] : {std::pair{PREVIOUS_WEAPON + 0, Category::Knife},
                                         {NEXT_WEAPON, Category::Gun},
                                         {NEXT_WEAPON, Category::Pistol}}) {
    Press(action);
    EXPECT_TRUE(Readies(category)) << action;
  }
  player->GrenadeCount = 1;
  Press(GRENADE);
  // Both keys come while the grenade is in use and must be ignored. After the throw the hand goes
  // back to the pistol, which was held before it.
  Press(NEXT_WEAPON);
  Press(KNIFE);
  ASSERT_TRUE(Readies(Category::Grenade));
  ASSERT_TRUE(Readies(Category::Pistol));
  EXPECT_EQ(GetCurrentHandIndex(online::Rooms().LocalPlayer()), 1);
  // No grenades are left, so the key must neither switch hands nor take the count below 0.
  Press(GRENADE);
  EXPECT_EQ(player->activeHandIndex, 1);
  EXPECT_EQ(player->GrenadeCount, 0);
}

TEST_F(PlayerCombatTest, AKeyPressedHalfwayThroughASwitchIsWeighedAgainstTheHandStillHeld) {
  Spawn();
  const WeaponBase& rifleHand = InHand();
  Press(SECONDARY_WEAPON);
  ASSERT_EQ(&InHand(), &rifleHand) << "the rifle is still being put away";
  // The rifle is still the current hand, so asking for it changes nothing and the switch to the
  // pistol goes on.
  Press(PRIMARY_WEAPON);
  EXPECT_TRUE(Readies(Category::Pistol));
}

TEST_F(PlayerCombatTest, WithNoCameraAtTheEyeTheWeaponsSaySoAndStillWork) {
  expectedErrors = 3;  // the two guns and the grenade, once each
  Spawn(Vec3(0), [](Object& body) {
    for (const auto& camera : body.GetAllInChildren<Camera>(Among::All)) {
      if (camera->Owner().tag == Tag::MAIN_CAMERA) camera->Owner().tag = "Untagged";
    }
  });
  Press(ZOOM, 1);
  Press(FIRE, 0.5f);
  player->GrenadeCount = 1;
  Press(GRENADE);
  // The rifle coming back shows that the throw ran to its end without the camera.
  EXPECT_TRUE(Readies(Category::Gun));
}

TEST_F(PlayerCombatTest, TheKnifeReachesOneMetreAndRearmsAcrossASwitch) {
  Spawn();
  PlayerController& other = Other({30, 0, 0});
  const CallLog& log = other.Owner().Add<CallLog>();
  // The player stands well out of the way, and this box serves as its chest. Being its child, the
  // box makes hits arrive at that player's view, where the log listens.
  Object& chest = other.Owner().AddChild("target");
  chest.tag = "Torso";
  chest.layer = other.fullBody->Owner().layer;
  chest.Add<Collider>(Shape::Box({1, 1, 0.2f}));
  const auto stabAt = [&](float distance) {
    Press(KNIFE);
    // A failed assertion leaves only this lambda, not the test.
    ASSERT_TRUE(Readies(Category::Knife));
    // The box is 0.2 thick, so its centre goes 0.1 further out to put its front face at the given
    // distance.
    chest.SetPosition(Eye() + kForward * (distance + 0.1f));
    Hold(FIRE);
    Pass(0.3f);
    Hold(FIRE, 0);
    Press(PRIMARY_WEAPON);
    ASSERT_TRUE(Readies(Category::Gun));
  };
  stabAt(1.01f);
  EXPECT_TRUE(log.hitTags.empty());
  // Added after the first stab, so that a count of one belongs to the second alone.
  const CallLog& own = player->Owner().Add<CallLog>();
  stabAt(0.995f);
  EXPECT_EQ(log.hitTags.size(), 1u);
  EXPECT_EQ(own.others, 1);
}

TEST_F(PlayerCombatTest, AStabLeftWaitingAtASwitchDoesNotSpoilTheNext) {
  Spawn();
  const CallLog& log = Other({0, 0, 0.8f}).Owner().Add<CallLog>();
  Press(KNIFE);
  ASSERT_TRUE(Readies(Category::Knife));
  Hold(FIRE);
  Pass(0.2f);
  Hold(FIRE, 0);
  Frames(2);
  // This second stab is still waiting when the switch to the rifle cuts it off, so only the first
  // one hits.
  Hold(FIRE);
  Pass(0.1f);
  Press(PRIMARY_WEAPON, 1);
  Hold(FIRE, 0);
  ASSERT_EQ(log.hitTags.size(), 1u);

  Press(KNIFE, 1);
  // If the waiting stab had left its state behind, this one would be blocked or counted twice.
  Hold(FIRE);
  Pass(0.5f);
  EXPECT_EQ(log.hitTags.size(), 2u);
}

TEST_F(PlayerCombatTest, AGunPutAwayHalfDrawnMustBeDrawnAgainBeforeItFires) {
  const WeaponBase& pistol = *Spawn().playerHandsArray[1]->weapon;
  const auto drawPistol = [&] {
    Press(SECONDARY_WEAPON);
    return Eventually([&] { return &InHand() == &pistol; });
  };
  // The put-away is tried after 10 to 19 frames to catch it at different moments of the draw. The
  // check at the top judges the round before, which is why its message says frames - 1.
  for (int frames = 10; frames < 20; ++frames) {
    ASSERT_TRUE(drawPistol());
    EXPECT_FALSE(pistol.isActive) << "put away after " << frames - 1 << " frames";
    Frames(frames);
    Press(PRIMARY_WEAPON, 1);
  }
}

TEST_F(PlayerCombatTest, EveryScopeZoomsOutAgainOnAReloadASwitchAndADeath) {
  bool overlay = false;
  Gun::UpdateZoomUI.Add(&hub, [&](ScopeType, bool zoomed) { overlay = zoomed; });
  const std::function<void()> interruptions[] = {
      [&] { Press(ZOOM); },
      [&] { Press(RELOAD); },
      [&] { Press(KNIFE, 1), Press(PRIMARY_WEAPON); },
      [&] { player->Suicide(1000), Respawn(); },
  };
  for (const ScopeData& scope : hub.scopeList) {
    rifle.SetCurrentScopeID(scope.ItemID);
    // Taken before any zoom, this is the view that each interruption has to bring back.
    const float open = Spawn().Owner().GetInChildren<Camera>()->fieldOfView;
    for (const auto& interrupt : interruptions) {
      // The shot makes room in the magazine, so that the reload among the interruptions has
      // something to do.
      Press(FIRE);
      Press(ZOOM, 1);
      EXPECT_NEAR(Camera::Main()->fieldOfView, rifle.ZoomFOV, 0.1f) << scope.ItemID;
      EXPECT_TRUE(overlay);
      // Only a render texture scope shows a lens. It is looked up now because an interruption may
      // change the current hand, and the check below is about this one.
      const auto lens = player->m_CurrentHand->Owner().FindChild(RENDER_TEXTURE_SCOPE);
      EXPECT_EQ(lens && lens->IsActive(), scope.ScopeType == ScopeType::RenderTexture) << scope.ItemID;
      interrupt();
      Pass(4, 20);
      EXPECT_NEAR(Camera::Main()->fieldOfView, open, 0.1f) << scope.ItemID;
      EXPECT_FALSE(overlay || (lens && lens->IsActive())) << scope.ItemID;
    }
    player->Owner().Destroy();
    Frames(1);
  }
}

TEST_F(PlayerCombatTest, TheDeadDoNothingAndComeBackWithTheFirstWeapon) {
  Spawn();
  Press(SECONDARY_WEAPON, 1);
  Hit("Head", 500, "M4A1");
  // Added after the deadly hit, so it sees only what the keys cause.
  const CallLog& log = player->Owner().Add<CallLog>();
  for (const char* action : {FIRE + 0, CROUCH + 0, JUMP + 0, GRENADE + 0, KNIFE + 0, NEXT_WEAPON + 0})
    Press(action);
  EXPECT_EQ(log.others, 0);
  EXPECT_EQ(player->activeHandIndex, 1);

  Respawn();
  EXPECT_TRUE(Readies(Category::Gun));
  EXPECT_EQ(GetCurrentHandIndex(online::Rooms().LocalPlayer()), 0);
  Pass(2);
  EXPECT_NEAR(Eye().y, 1.68f, 0.03f) << "the death's fall is over";
}

// The body is made directly and not through Spawn(), so the keys arrive while m_CurrentHand is
// still empty. The grenade must not be used up either.
TEST_F(PlayerCombatTest, BeforeItsHandsAreMadeThePlayerIgnoresTheWeaponKeys) {
  SetData(ToJson(RPCPlayerData::Of(playerData)));
  Object& body = online::InstantiateInRoom(PLAYER_PREFAB_PATH, Vec3(0), kNoTurn);
  body.FindChild("MainRoot")->SetActive(true);
  player = body.Get<PlayerController>();
  player->GrenadeCount = 1;
  for (const char* action :
       {PRIMARY_WEAPON + 0, SECONDARY_WEAPON + 0, KNIFE + 0, GRENADE + 0, NEXT_WEAPON + 0})
    Press(action);
  EXPECT_FALSE(player->m_CurrentHand);
  EXPECT_EQ(player->GrenadeCount, 1);
}

TEST_F(PlayerCombatTest, ACopyFollowsSwitchesAndDeathsAndDiesOnlyOnce) {
  PlayerController& other = Other({0, 0, 5});
  Receive(other, CHANGE_WEAPON, {static_cast<int>(WeaponType::Knife)});
  EXPECT_TRUE(Eventually([&] { return other.fullBodyWeapon.weaponCategory == Category::Knife; }));
  Receive(other, ON_SUICIDE);
  Pass(2.5f);
  EXPECT_FALSE(other.Owner().IsActive());

  // The copy is dead already, so this must not start a second death. Waiting 4 seconds, longer
  // than the 2.5 in which a death hides the body, would show one that outlived the respawn.
  Receive(other, ON_GAMEOVER);
  Receive(other, ON_RESPAWN);
  Pass(4);
  EXPECT_TRUE(other.Owner().IsActive());
  // The knife's model must be gone, not merely joined by the rifle's.
  EXPECT_EQ(other.Owner().GetAllInChildren<FullBodyWeapon>().size(), 1u);
  EXPECT_EQ(other.fullBodyWeapon.weaponCategory, Category::Gun);
}

TEST_F(PlayerCombatTest, ACopyEasesASmallChangeOfLookAndTakesALargeOneAtOnce) {
  PlayerFullbodyAnimation& body = Other({0, 0, 5}).fullBody->PlayerFullbodyAnimation();
  const auto receive = [&](Vec3 offset) {
    // The values are written in the order in which SerializeState reads them, then handed over as
    // a stream made from the written bytes.
    online::StateStream written;
    written.Sync(offset, 0.05f);
    online::StateStream stream(written.Written());
    body.SerializeState(stream, {});
  };
  const Vec3 near{0, 1.7f, -20}, far{6, 1.7f, -19};
  body.shownLookOffset = near + Vec3(0.03f, 0, 0);
  receive(near);
  Frames(1);
  // A frame of 1/60 s closes 0.5 / 60 of the gap, so 0.03 shrinks to 0.02975. The jump of about 6
  // below is too large to ease and is taken in full.
  EXPECT_NEAR(Distance(body.shownLookOffset, near), 0.03f * (1 - 0.5f / 60), 1e-4f);
  receive(far);
  Frames(1);
  EXPECT_LT(Distance(body.shownLookOffset, far), 1e-4f);
}

TEST_F(PlayerCombatTest, ALoadoutThatMakesNoSenseShowsTheStarter) {
  RPCPlayerData wrongKind = RPCPlayerData::Of(playerData), tooFew = wrongKind;
  // This path leads to a real prefab, but not to a weapon, so checking that it exists would not be
  // enough.
  wrongKind.RPCWeapon[0].WeaponPath = PLAYER_PREFAB_PATH;
  tooFew.RPCWeapon.resize(1);
  // An index beyond the hands must show the first weapon, just as the team value 77 below must
  // come out as none.
  SetCurrentHandIndex(99);
  for (const std::string& published : {std::string(), std::string("{"), ToJson(wrongKind), ToJson(tooFew)}) {
    SetData(published);
    const auto spawned = online::InstantiateInRoom(PLAYER_PREFAB_PATH, Vec3(0), kNoTurn, {uint8_t{77}})
                             .Get<PlayerController>();
    EXPECT_EQ(ToJson(spawned->rpcPlayerData), ToJson(RPCPlayerData::Of(playerData)));
    EXPECT_EQ(spawned->fullBodyWeapon.weaponCategory, Category::Gun);
    EXPECT_EQ(spawned->Team, Team::none);
  }
}

TEST_F(PlayerCombatTest, AGrenadeHurtsOnceByItsDistanceAndSmokeNotAtAll) {
  ObjectPoolScriptable effects;
  content::AddEffectPools(effects);
  Spawn();
  Other({-2, 0, 4});
  hub.GetGrenade("SmokeGrenade")->Damage = 100;  // it must hurt nobody all the same
  for (const GrenadeScriptableData& entry : hub.grenadeList) {
    // High enough to outlive any of these grenades, so the whole loss can be measured.
    player->Health = 1000;
    auto& grenade = *effects.pools.at(entry.PoolType).Spawn(Eye()).Get<GrenadeProjectile>();
    grenade.grenadeExplosion = effects.pools.at(grenade.explosionPoolType);
    grenade.SetHitPoint({0, 0, 4});
    ASSERT_TRUE(Eventually([&] { return !grenade.Owner().IsActive(); })) << entry.ItemID;
    // The extra second would reveal a second helping of damage.
    Pass(1);
    const bool harmless = entry.GrenadeType == GrenadeType::SmokeGrenade;
    // The blast is 4 away from the player, and damage is divided by that distance: 100 would cost
    // 25.
    EXPECT_NEAR(1000 - player->Health, harmless ? 0 : entry.Damage / 4.f, 3) << entry.ItemID;
  }

  // No hit point is set for this one, yet it must still go inactive in the end.
  Object& lost = effects.pools.at(PoolType::DigiGrenadeProjectile).Spawn({500, 0, 0});
  EXPECT_TRUE(Eventually([&] { return !lost.IsActive(); }));
}

TEST_F(PlayerCombatTest, EveryGunFiresAndReloadsWithEverythingFitted) {
  for (GunScriptableData& gun : hub.gunList) {
    SCOPED_TRACE(gun.ItemID);
    if (!gun.TypeOfScopeAvilable.empty()) gun.SetCurrentScopeID(gun.TypeOfScopeAvilable.back());
    if (!gun.TypeOfSilencerAvilable.empty()) gun.SetCurrentSilencerID(gun.TypeOfSilencerAvilable.back());
    if (!gun.TypeOfTacticalDeviceAvilable.empty())
      gun.SetCurrentTacticalDeviceID(gun.TypeOfTacticalDeviceAvilable.back());
    // The category doubles as the index in the loadout and in the array of body weapons. The entry
    // is replaced before Spawn(), which builds both from it.
    const int slot = static_cast<int>(gun.WeaponCategory);
    playerData.CurrentWeaponList()[slot] = &gun;
    Spawn().SwitchWeapon(gun.WeaponCategory);
    ASSERT_TRUE(Readies(gun.WeaponCategory));
    const Object& onBody = player->playerFullBodyWeaponArray[slot].weapon->Owner();
    EXPECT_EQ(onBody.name, gun.ItemID);
    EXPECT_TRUE(!gun.CurrentSilencer() || onBody.FindChild(gun.CurrentSilencerID()));

    Hold(FIRE);
    EXPECT_TRUE(Eventually([&] { return InHand().GetCurrentAmmo() < gun.MagazineCapacity; }));
    Hold(FIRE, 0);
    Press(RELOAD);
    EXPECT_TRUE(Eventually([&] { return !InHand().isReloading; }));
    EXPECT_EQ(InHand().GetCurrentAmmo(), gun.MagazineCapacity);
    player->Owner().Destroy();
    Frames(1);
  }
}

TEST_F(PlayerCombatTest, EveryPathOfTheCatalogueThatAPlayerUsesLoads) {
  const auto buildAll = [](const auto& items) {
    for (const auto& item : items) {
      for (const std::string& path : {item.HandPrefabPath(), item.FullBodyPath()})
        EXPECT_NO_THROW(Instantiate(Templates::Find(path))) << path;
    }
  };
  // The lists hold different types, so a tuple is unpacked and buildAll is instantiated for each.
  std::apply([&](const auto&... lists) { (buildAll(lists), ...); },
             std::tie(hub.gunList, hub.knifeList, hub.grenadeList, hub.scopeList, hub.silencerList,
                      hub.tacDeviceList));
  for (const auto& character : hub.characterList)
    EXPECT_TRUE(Resources::Load<Texture>(character.HandTexturePath()));
  for (const auto& scope : hub.scopeList)
    EXPECT_TRUE(scope.ScopeType != ScopeType::Scope || Resources::Load<Sprite>(scope.SpritePath()))
        << scope.ItemID;

  // Starting with a null pointer makes insert() fail for a texture that loads as null, as well as
  // for one that two skins share.
  std::set<std::shared_ptr<Texture>> skins{nullptr};
  for (const auto& skin : hub.weaponTextureList)
    EXPECT_TRUE(skins.insert(Resources::Load<Texture>(skin.FullBodyPath())).second) << skin.ItemID;
  rifle.SetCurrentTextureID("SkinGold");
  EXPECT_EQ(Spawn().fullBodyWeapon.weapon->Owner().Get<Model>()->material->texture,
            Resources::Load<Texture>(rifle.CurrentTexture()->FullBodyPath()));
}

TEST_F(PlayerCombatTest, AThrowArrivesAfterItsTravelTime) {
  GrenadeScriptableData entry;
  entry.TravelTime = entry.FlyTime = 1;
  GrenadeProjectile projectile;
  projectile.grenadeScriptable = &entry;
  // In one second the throw must cover 8 forward and 1 down while gravity takes 9.81 / 2 = 4.905,
  // so the upward speed is 4.905 - 1 = 3.905.
  EXPECT_LT(Distance(projectile.SetGrenadeVelocity({0, -1, 8}, Vec3(0)), {0, 3.905f, 8}), 1e-4f);
}

}  // namespace
}  // namespace Tamrick
