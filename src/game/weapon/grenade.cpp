/*
 * Carries a grenade from the hand to its blast. Fire hides the grenade in the hand, finds the
 * target point and sends the throw through the player's controller. The projectile turns that
 * point into a launch velocity, starts its timer at the first contact and spawns the explosion
 * when the time is up. The thrower's id passes from projectile to explosion, so it has to be set
 * before then.
 */
#include "game/weapon/grenade.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/data/constants.h"
#include "game/data/tag.h"
#include "game/match/game_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_rpc.h"

namespace Tamrick::inline Dunmere::inline Weapon {
namespace {

constexpr float kBlindThrow = 10;  // metres, when the view's centre meets nothing
constexpr float kBelowAnyMap = -100;

}  // namespace

void Grenade::Init() {
  // Comes first, because the camera is searched for below the eye that this finds.
  SetRayTransform();
  mainCamera = FindPlayerCamera();
}

void Grenade::Fire() {
  isFiring = true;
  Owner().SetActive(false);
  RaycastWeapon();
  if (!Same(hitPoint, Vec3(0))) {
    // The hand reaches through a wall that the player stands against.
    const Vec3 eye = rayTransform->Position();
    const Vec3 reach = Owner().Position() - eye;
    // The ray runs from the eye to 0.1 past the hand. If it meets something the grenade starts at
    // the eye, otherwise at eye + reach, which is the hand's position.
    const bool blocked =
        static_cast<bool>(Physics::CastRay(eye, reach, Length(reach) + 0.1f, {raycastLayer}));
    PlayerController()->GrenadeThrowRPC(grenadeScriptableData->PoolType, blocked ? eye : eye + reach,
                                        Owner().Rotation(), hitPoint);
  }
  After(grenadeScriptableData->FireTime, &Grenade::DisableFire);
}

void Grenade::RaycastWeapon() {
  // Cleared first, so that without a camera Fire sees zero and does not throw at the previous
  // point.
  hitPoint = Vec3(0);
  if (!mainCamera) return;  // said at set-up; nothing is thrown
  const ViewRay ray = mainCamera->RayThroughViewport({0.5f, 0.5f});
  const CastHit hit = Physics::CastRay(ray.origin, ray.direction, kNoLimit, {raycastLayer});
  hitPoint = hit ? hit.point : ray.At(kBlindThrow);
}

float Grenade::GetInitialiAccuracy() const { return Constants::GRENADE_ACCURACY; }

Vec3 GrenadeProjectile::SetGrenadeVelocity(Vec3 target, Vec3 throwPosition) const {
  const Vec3 way = target - throwPosition;
  const float travel = grenadeScriptable->TravelTime, fly = grenadeScriptable->FlyTime;
  // Sideways the way is covered at constant speed in TravelTime; upwards this solves way.y = v *
  // fly + gravity * fly * fly / 2 for v. With both times 1, gravity -10 and a target 10 away along
  // x at the same height, the result is {10, 5, 0}. Neither time may be zero.
  return {way.x / travel, (way.y - 0.5f * Physics::gravity.y * fly * fly) / fly, way.z / travel};
}

void GrenadeProjectile::SetHitPoint(Vec3 hitPoint) {
  constexpr float kFasterThanAnyThrow = 500;  // the point may have come from another client
  // The arc starts from where the projectile is now, so it must be placed before this call.
  const Vec3 velocity = SetGrenadeVelocity(hitPoint, Owner().Position());
  rigidBody->velocity = glm::clamp(velocity, -kFasterThanAnyThrow, kFasterThanAnyThrow);
}

void GrenadeProjectile::PlayThrowAudio() { Owner().Get<SoundSource>()->PlayOnce(fireClip); }

void GrenadeProjectile::Collided(const Contact&) {
  // Later contacts stop it again but do not restart the count.
  startTimer = true;
  rigidBody->velocity = Vec3(0);
}

void GrenadeProjectile::Frame() {
  // Without a contact the timer never starts, so a projectile that falls off the map goes back
  // here, with no explosion.
  if (Owner().Position().y < kBelowAnyMap) return ObjectPool::TakeBack(Owner());
  if (!startTimer) return;
  currentLifeTime += Clock::Delta();
  if (currentLifeTime >= grenadeScriptable->ExplosionTime) Explode(Owner().Position());
}

void GrenadeProjectile::Disabled() {
  // A projectile from the pool must begin its next throw with an unlit fuse and a full delay.
  currentLifeTime = 0;
  startTimer = false;
}

void GrenadeProjectile::Explode(Vec3 position) {
  ObjectPool::TakeBack(Owner());
  if (!grenadeExplosion) grenadeExplosion = GameManager::instance()->GetPooledObject(explosionPoolType);
  // Spawned in place first, because setting the id sets off the blast at once, around the
  // explosion's own position.
  grenadeExplosion.Spawn(position).Get<GrenadeExplosion>()->SetPlayerIdWhoFired(playerIdWhoFired);
}

void GrenadeExplosion::Explode(int playerIdWhoFired) {
  if (!causeDamage) return;
  const GrenadeScriptableData& grenade = *grenadeScriptable;
  const Vec3 centre = Owner().Position();
  for (const auto& collider : Physics::OverlapSphere(centre, static_cast<float>(grenade.Range))) {
    const auto victim =
        collider->Tag() == Tag::PLAYER ? collider->Owner().GetInParents<PlayerRPC>() : nullptr;
    if (!victim) continue;
    // The lower bound avoids a division by zero and caps the damage at four times Damage: 100
    // gives 50 at 2 metres, and 400 at 0.25 or nearer.
    const float distance = std::max(Distance(centre, collider->Owner().Position()), kNearestToBlast);
    const float damage = static_cast<float>(grenade.Damage) / distance;
    victim->OnHit(Tag::HEAD, victim->Owner().Position(), grenade.ItemID, damage, playerIdWhoFired);
    if (const auto match = GameManager::instance(); match && grenade.ShakeCamera && victim->IsOwner())
      match->ShakeCamera(grenade.CameraShakeViolence / distance, grenade.ShakeDecreaseFactor);
  }
}

}  // namespace Tamrick::inline Dunmere::inline Weapon
