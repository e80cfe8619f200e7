#pragma once

#include "engine/animation/animation_controller.h"
#include "game/prelude.h"

// The parameters of the animators of the arms, the camera rig, the body and the store's character.
namespace Tamrick::inline Dunmere::inline Player::HashID {

inline constexpr ParameterId speed = ParameterIdOf("Speed");
inline constexpr ParameterId changeWeapon = ParameterIdOf("ChangeWeapon");
inline constexpr ParameterId zoom = ParameterIdOf("Zoom");
inline constexpr ParameterId reload = ParameterIdOf("Reload");
inline constexpr ParameterId crouch = ParameterIdOf("Crouch");
inline constexpr ParameterId jump = ParameterIdOf("Jump");
inline constexpr ParameterId fire = ParameterIdOf("Fire");
inline constexpr ParameterId speedX = ParameterIdOf("SpeedX");
inline constexpr ParameterId speedZ = ParameterIdOf("SpeedZ");
inline constexpr ParameterId die = ParameterIdOf("Die");
inline constexpr ParameterId uiIdel = ParameterIdOf("Idel");
inline constexpr ParameterId animationType = ParameterIdOf("AnimationType");
inline constexpr ParameterId weaponType = ParameterIdOf("WeaponType");
inline constexpr ParameterId dieType = ParameterIdOf("DieType");
inline constexpr ParameterId setWeapon = ParameterIdOf("SetWeapon");

// The layer of the camera rig and of the body that holds what depends on the weapon.
inline constexpr int M4A1LayerIndex = 1;

}  // namespace Tamrick::inline Dunmere::inline Player::HashID
