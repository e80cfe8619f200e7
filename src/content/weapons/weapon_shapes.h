#pragma once

#include "content/weapons/gun_designs.h"
#include "game/data/weapons.h"

// Every weapon has its origin in the middle of the right fist and points along +z.
namespace content {

const GunDesign& DesignOf(Tamrick::WeaponType gun);
// A point of a design, in metres.
inline Vec3 InMetres(Vec2 point) { return Vec3(0, point.y, point.x) * kMillimetre; }

// Without a gun's magazine and sights.
std::shared_ptr<Mesh> WeaponMesh(Tamrick::WeaponType type, Detail detail);
std::shared_ptr<Mesh> MagazineMesh(Tamrick::WeaponType gun, Detail detail);
std::shared_ptr<Mesh> IronSightsMesh(Tamrick::WeaponType gun, Detail detail);

// In metres from the scope socket: how high the line of sight runs, and how far back a long scope ends.
inline constexpr float kScopeSightHeight = 0.042f, kEyepiece = 0.08f;
// About its socket. The iron sights are not among them.
std::shared_ptr<Mesh> AccessoryMesh(Tamrick::GunAccessories accessory, Detail detail);

}  // namespace content
