#pragma once

#include "content/kit/modeller.h"
#include "game/data/weapons.h"

// Every weapon has its origin in the middle of the right fist and points along +z.
namespace content {

// How far the line of sight runs above the scope socket.
inline constexpr float kIronSightHeight = 0.028f, kScopeSightHeight = 0.042f;

// Where things are on a gun.
struct GunPoints {
  Vec3 muzzle, rail, underBarrel, shellPort;
  Vec3 leftHand, magazine;
  float eyeRelief;  // from the eye to the fist when aiming
};
GunPoints PointsOf(Tamrick::WeaponType gun);

// Without a gun's magazine and sights.
std::shared_ptr<Mesh> WeaponMesh(Tamrick::WeaponType type);
std::shared_ptr<Mesh> MagazineMesh(Tamrick::WeaponType gun);
// About the scope socket.
std::shared_ptr<Mesh> IronSightsMesh(Tamrick::WeaponType gun);

}  // namespace content
