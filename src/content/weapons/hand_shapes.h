#pragma once

#include "content/kit/modeller.h"

namespace content {

// What a first-person hand does.
enum class Grasp {
  Trigger,    // right, on a gun's grip
  Hilt,       // right, round an upright handle
  Ball,       // right, round a grenade
  Handguard,  // left, from below
  Foregrip,   // left, round an upright handle
  OverFist,   // left, round the right hand
};

// A gloved hand about the middle of what it holds, and a sleeve, which takes the material's texture, from
// there to beyond the edge of the view.
std::shared_ptr<Mesh> ArmMesh(Grasp grasp);

}  // namespace content
