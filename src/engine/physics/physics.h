#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Casts and overlaps leave this layer out unless their filter asks for it.
inline constexpr int kIgnoreCastsLayer = 2;
inline constexpr LayerMask kDefaultCastLayers = ~MaskOf(kIgnoreCastsLayer);
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// False when nothing was hit.
struct CastHit {
  Ref<Collider> collider;
  Ref<Object> object;
  Vec3 point{0};
  // Of the surface. At an edge or a corner, that of the face there which is turned most against the cast, so
  // that the edge of a stair reads as level ground.
  Vec3 normal{0};
  // How far the ray, or the sphere's centre, went.
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

struct QueryFilter {
  LayerMask layers = kDefaultCastLayers;
  // Leaves out the colliders on and below this object.
  const Object* ignore = nullptr;
};

struct Physics {
  static inline Vec3 gravity{0, -9.81f, 0};

  // The nearest hit. A cast passes through triggers, character controllers and whatever it starts in.
  // `direction` may have any length.
  static CastHit CastRay(Vec3 origin, Vec3 direction, float distance = kNoLimit, QueryFilter filter = {});
  static CastHit CastSphere(Vec3 centre, float radius, Vec3 direction, float distance = kNoLimit,
                            QueryFilter filter = {});
  // Triggers and character controllers included.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, QueryFilter filter = {});

  // Which layers stop each other's characters and bodies, and enter each other's triggers. At first, all.
  static void SetLayersCollide(int layer, int otherLayer, bool collide);
  static LayerMask LayersCollidingWith(int layer);

  // For the frame loop: moves the rigid bodies and raises contacts.
  static void Step();
};

}  // namespace engine
