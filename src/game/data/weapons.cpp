/*
 * Works out a weapon's stats from its base values and fitted accessories, and maps weapons to
 * JSON. A slot pairs an accessory's id with a pointer to the item, which the Current functions
 * resolve. Stats change in two ways: SetData rebuilds them from the base values and all slots,
 * while AddAccessories and RemoveCurrentAccessories change one slot and apply only the difference.
 * Setting an id, as reading JSON does, leaves the stats alone, so SetData has to follow.
 */
#include "game/data/weapons.h"

#include "game/data/item_lookup.h"

namespace Tamrick::inline Dunmere {

namespace {

using Base = BaseWeaponScriptableData;

// Null is what the Current functions give for an id that names no item; then there is nothing to
// mark.
void MarkFitted(Accessories* accessory) {
  if (accessory) accessory->IsInUse = accessory->IsPurchased = true;
}

// Wraps round in 32 bits, as the stored format does: any int may come from the service, and taking an
// accessory off must give back exactly what fitting it added.
int Shifted(int value, int delta, int sign) {
  // Unsigned addition wraps where signed addition would be undefined: 2147483647 plus 1 gives
  // -2147483648, and taking 1 off again gives 2147483647. The product is in 64 bits because -1
  // times the lowest int does not fit in 32.
  return static_cast<int>(static_cast<uint32_t>(value) + static_cast<uint32_t>(int64_t{sign} * delta));
}

}  // namespace

WeaponeTexture* Base::CurrentTexture() const {
  return ResolveItem(texture_.id, texture_.item, &DataManager::GetWeaponTextureData);
}

void Base::SetCurrentTextureID(std::string id) {
  // Replacing the whole slot resets the item pointer too, so the lookup starts from the new id and
  // not from the item fitted before.
  texture_ = {std::move(id)};
  MarkFitted(CurrentTexture());
}

void Base::Members(JsonMembers& json) {
  StoreScriptableData::Members(json);
  // Reading JSON fills BaseDamage but leaves Damage as it was; a gun needs SetData afterwards, and
  // a knife SetBaseData.
  json.Computed("Damage", this, &Base::Damage);
  json("BaseDamage", BaseDamage);
  json("MaxDamage", MaxDamage);
  json.Computed("MainScreenImgPath", this, &Base::MainScreenImgPath);
  json.Computed("GameScreenImgPath", this, &Base::GameScreenImgPath);
  json("WeaponCategory", WeaponCategory);
  json("WeaponType", WeaponType);
  json.Property("CurrentTextureID", this, &Base::CurrentTextureID, &Base::SetCurrentTextureID);
  json("AvilableTextures", AvilableTextures);
  json("TotalKillByWeapon", TotalKillByWeapon);
}

SilencerData* GunScriptableData::CurrentSilencer() const {
  return ResolveItem(silencer_.id, silencer_.item, &DataManager::GetSilencerData);
}

ScopeData* GunScriptableData::CurrentScope() const {
  return ResolveItem(scope_.id, scope_.item, &DataManager::GetScopeData);
}

BulletData* GunScriptableData::CurrentBullet() const {
  return ResolveItem(bullet_.id, bullet_.item, &DataManager::GetBulletData);
}

TacticalDevice* GunScriptableData::CurrentTacticalDevice() const {
  return ResolveItem(tacticalDevice_.id, tacticalDevice_.item, &DataManager::GetTacticleData);
}

void GunScriptableData::SetCurrentSilencerID(std::string id) {
  // The silencer that was here keeps its flags, and the gun its stats: this only records the new
  // id and marks the new item. The three setters below work the same way.
  silencer_ = {std::move(id)};
  MarkFitted(CurrentSilencer());
}

void GunScriptableData::SetCurrentScopeID(std::string id) {
  scope_ = {std::move(id)};
  MarkFitted(CurrentScope());
}

void GunScriptableData::SetCurrentBulletID(std::string id) {
  bullet_ = {std::move(id)};
  MarkFitted(CurrentBullet());
}

void GunScriptableData::SetCurrentTacticalDeviceID(std::string id) {
  tacticalDevice_ = {std::move(id)};
  MarkFitted(CurrentTacticalDevice());
}

// Leaves the bare gun's figures while the slots stay filled, so on its own it puts stats and slots
// out of step until the accessories are added again.
void GunScriptableData::SetBaseValue() {
  Damage = BaseDamage;
  Accuracy = BaseAccuracy;
  Recoil = BaseRecoil;
  RateOfFire = BaseRateOfFire;
  MagazineCapacity = BaseMagazineCapacity;
  Mobility = BaseMobility;
  Range = BaseRange;
}

// Starting from the base values makes it repeatable: a second call gives the same stats instead of
// adding the accessories twice. With BaseDamage 30, a silencer of -5 and a bullet of +8, Damage is
// 33 each time. Empty slots add nothing, and each accessory found is marked in use.
void GunScriptableData::SetData() {
  SetBaseValue();
  AddAccessoriesToGun(CurrentSilencer());
  AddAccessoriesToGun(CurrentScope());
  AddAccessoriesToGun(CurrentBullet());
  AddAccessoriesToGun(CurrentTexture());
  AddAccessoriesToGun(CurrentTacticalDevice());
}

// The sign is +1 to fit and -1 to take off. These are the same seven stats that SetBaseValue
// resets; a new one has to go into both, or SetData would pile it up at each call.
void GunScriptableData::ChangeData(const Accessories& deltas, int sign) {
  Damage = Shifted(Damage, deltas.Damage, sign);
  Accuracy = Shifted(Accuracy, deltas.Accuracy, sign);
  Recoil += static_cast<float>(int64_t{sign} * deltas.Recoil);
  RateOfFire += static_cast<float>(int64_t{sign} * deltas.RateOfFire);
  MagazineCapacity = Shifted(MagazineCapacity, deltas.MagazineCapacity, sign);
  Mobility += static_cast<float>(int64_t{sign} * deltas.Mobility);
  Range = Shifted(Range, deltas.Range, sign);
}

void GunScriptableData::AddAccessoriesToGun(Accessories* accessorie) {
  if (!accessorie) return;
  accessorie->IsInUse = true;
  ChangeData(*accessorie, +1);
}

void GunScriptableData::RemoveAccessories(Accessories* accessorie) {
  if (!accessorie) return;
  // Asks the slots of the owned guns, this one perhaps among them. The slot must therefore be
  // changed before this call, or the gun would still count as holding the accessory.
  accessorie->IsInUse = IsOnAnOwnedGun(*accessorie);
  ChangeData(*accessorie, -1);
}

// Calls `visit` with the category's slot and the accessory in it.
template <class Visit>
void GunScriptableData::VisitSlot(GunAccessoriesCategory category, Visit visit) {
  // Each slot has its own item type, so the visitor has to be generic. The accessory is resolved
  // before the visitor runs and can change the slot. A category outside these cases visits
  // nothing.
  switch (category) {
    case GunAccessoriesCategory::Silencer:
      return visit(silencer_, CurrentSilencer());
    case GunAccessoriesCategory::Scope:
      return visit(scope_, CurrentScope());
    case GunAccessoriesCategory::Bullet:
      return visit(bullet_, CurrentBullet());
    case GunAccessoriesCategory::Texture:
      return visit(texture_, CurrentTexture());
    case GunAccessoriesCategory::TacDevice:
      return visit(tacticalDevice_, CurrentTacticalDevice());
  }
}

void GunScriptableData::AddAccessories(Accessories* accessorie) {
  if (!accessorie) return;
  VisitSlot(accessorie->GunAccessoriesCategory, [&]<class Kind>(ItemSlot<Kind>& slot, Kind* fitted) {
    // The old accessory has already been passed in as `fitted`, so the slot can be overwritten
    // first, as RemoveAccessories needs. The cast gives null if the object is not of the slot's
    // kind; the id is stored all the same.
    slot = {accessorie->ItemID, dynamic_cast<Kind*>(accessorie)};
    RemoveAccessories(fitted);
  });
  // Added after the old deltas have come off: at Damage 35, replacing a +5 part by a +8 one goes
  // to 30 and then to 38. Fitting the same part again ends where it began.
  ChangeData(*accessorie, +1);
}

void GunScriptableData::RemoveCurrentAccessories(Accessories* accessorie) {
  if (!accessorie) return;
  // Empties the slot of this category whatever it holds, while the next line subtracts the
  // argument's deltas. Pass the accessory that is fitted, or the stats no longer match the slots.
  VisitSlot(accessorie->GunAccessoriesCategory, [](auto& slot, auto*) { slot = {}; });
  RemoveAccessories(accessorie);
}

bool GunScriptableData::Holds(const Accessories& accessory) const {
  const std::string& id = accessory.ItemID;  // unique across all kinds
  // Compares ids only, so no item has to be resolved for the answer.
  return id == CurrentSilencerID() || id == CurrentScopeID() || id == CurrentBulletID() ||
         id == CurrentTextureID() || id == CurrentTacticalDeviceID();
}

bool IsOnAnOwnedGun(const Accessories& accessory) {
  const auto hub = DataManager::instance();
  // Without a hub the answer is no. A gun that is merely on sale may name the same part, but does
  // not count until purchased.
  return hub && std::ranges::any_of(hub->gunList, [&](const GunScriptableData& gun) {
           return gun.IsPurchased && gun.Holds(accessory);
         });
}

// The brackets build a std::string first, as two character arrays cannot be added. For ItemName
// "AKM" the end of the path is "UIGuns/AKM".
std::string GunScriptableData::StoreObjPath() const { return STORE_OBJ_PATH + ("UIGuns/" + ItemName); }
std::string GunScriptableData::HandPrefabPath() const { return HAND_PATH + (HAND_GUN_PATH + ItemName); }
std::string GunScriptableData::FullBodyPath() const { return FULLBODY_PATH + (FULLBODY_GUN_PATH + ItemName); }

void GunScriptableData::Members(JsonMembers& json) {
  using Self = GunScriptableData;
  Base::Members(json);
  json("GunCategory", GunCategory);
  json("GunType", GunType);
  json("GunFireType", GunFireType);
  // Unlike Damage, this is read as stored, and so are Recoil, RateOfFire, MagazineCapacity,
  // Mobility and Range. SetData then overwrites them from their base values.
  json("Accuracy", Accuracy);
  json("BaseAccuracy", BaseAccuracy);
  json("MaxAccuracy", MaxAccuracy);
  json("AccuracyDropPerShot", AccuracyDropPerShot);
  json("AccuracyRecoverRate", AccuracyRecoverRate);
  json("ZoomSpeed", ZoomSpeed);
  json("ZoomFOV", ZoomFOV);
  json("Recoil", Recoil);
  json("BaseRecoil", BaseRecoil);
  json("MaxRecoil", MaxRecoil);
  json("CameraShake", CameraShake);
  json("RecoilSmoothTime", RecoilSmoothTime);
  json("RateOfFire", RateOfFire);
  json("BaseRateOfFire", BaseRateOfFire);
  json("MaxRateOfFire", MaxRateOfFire);
  json("AmmoCapacity", AmmoCapacity);
  json("MagazineCapacity", MagazineCapacity);
  json("BaseMagazineCapacity", BaseMagazineCapacity);
  json("MaxMagazineCapacity", MaxMagazineCapacity);
  json("Mobility", Mobility);
  json("BaseMobility", BaseMobility);
  json("MaxMobility", MaxMobility);
  json("MinDamage", MinDamage);
  json("MinRange", MinRange);
  json("Range", Range);
  json("BaseRange", BaseRange);
  json("MaxRange", MaxRange);
  // A Property is read through its setter, so loading a gun also marks its accessories purchased
  // and in use.
  json.Property("CurrentBulletID", this, &Self::CurrentBulletID, &Self::SetCurrentBulletID);
  json("BulletsList", BulletsList);
  json.Property("CurrentSilencerID", this, &Self::CurrentSilencerID, &Self::SetCurrentSilencerID);
  json("TypeOfSilencerAvilable", TypeOfSilencerAvilable);
  json.Property("CurrentScopeID", this, &Self::CurrentScopeID, &Self::SetCurrentScopeID);
  json("TypeOfScopeAvilable", TypeOfScopeAvilable);
  json.Property("CurrentTacticalDeviceID", this, &Self::CurrentTacticalDeviceID,
                &Self::SetCurrentTacticalDeviceID);
  json("TypeOfTacticalDeviceAvilable", TypeOfTacticalDeviceAvilable);
  json("HeadShots", HeadShots);
  json("LongShots", LongShots);
  json("NoOfTimeSelectedByPlayer", NoOfTimeSelectedByPlayer);
  json("ShotFired", ShotFired);
  json("AccuracyPercentage", AccuracyPercentage);
  json("DoubleKill", DoubleKill);
  json("QuadKill", QuadKill);
  json("TripleKill", TripleKill);
}

std::string GrenadeScriptableData::StoreObjPath() const { return STORE_OBJ_PATH + ("UIGrenade/" + ItemName); }
std::string GrenadeScriptableData::HandPrefabPath() const {
  return HAND_PATH + (HAND_GRENADE_PATH + ItemName);
}
std::string GrenadeScriptableData::FullBodyPath() const {
  return FULLBODY_PATH + (FULLBODY_GRENADE_PATH + ItemName);
}

void GrenadeScriptableData::Members(JsonMembers& json) {
  Base::Members(json);
  json("GrenadeType", GrenadeType);
  json("FireTime", FireTime);
  // Range and BaseRange are read and written independently here; neither is derived from the
  // other.
  json("Range", Range);
  json("BaseRange", BaseRange);
  json("MaxRange", MaxRange);
  json("ExplosionTime", ExplosionTime);
  json("BaseExplosionTime", BaseExplosionTime);
  json("MaxExplosionTime", MaxExplosionTime);
  json("ExplosionForce", ExplosionForce);
  json("TravelTime", TravelTime);
  json("FlyTime", FlyTime);
  json("ShakeCamera", ShakeCamera);
  json("CameraShakeViolence", CameraShakeViolence);
  json("ShakeDecreaseFactor", ShakeDecreaseFactor);
  json("PoolType", PoolType);
}

// A knife has no StoreObjPath of its own and keeps the inherited one.
std::string KnifeScriptableData::HandPrefabPath() const { return HAND_PATH + (HAND_KNIFE_PATH + ItemName); }
std::string KnifeScriptableData::FullBodyPath() const {
  return FULLBODY_PATH + (FULLBODY_KNIFE_PATH + ItemName);
}

void KnifeScriptableData::Members(JsonMembers& json) {
  Base::Members(json);
  json("DoubleKillWithKnife", DoubleKillWithKnife);
  json("FireTime", FireTime);
}

}  // namespace Tamrick::inline Dunmere
