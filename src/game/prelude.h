#pragma once

// What every file of the game starts from: the engine's basics and the game's namespaces.
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

// Each folder of game/ has its namespace. They are inline, so that the game names its own classes
// without qualification; a forward declaration must still name the right one.
namespace Tamrick {
using namespace engine;

inline namespace Dunmere {      // data/, match/
inline namespace Player {}      // namespace Player
inline namespace Weapon {}      // namespace Weapon
inline namespace GamePlayUI {}  // namespace GamePlayUI
inline namespace UI {}          // namespace UI
inline namespace Store {}       // namespace Store
}  // namespace Dunmere
inline namespace Inputcontrol {}  // namespace Inputcontrol
inline namespace Network {}       // namespace Network
}  // namespace Tamrick
