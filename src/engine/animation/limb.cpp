/*
 * Solves a two-bone limb as a triangle: it finds where the middle joint must lie, then turns the
 * upper bone to put it there and the lower bone to point at the target.
 */
#include "engine/animation/limb.h"

namespace engine {
namespace {

Vec3 Across(Vec3 v, Vec3 unitAxis) { return Normalized(v - unitAxis * glm::dot(v, unitAxis)); }

void Turn(Object& joint, Quat turn) { joint.SetRotation(glm::normalize(turn * joint.Rotation())); }

}  // namespace

void ReachWithLimb(Object& upper, Object& lower, Object& end, Vec3 target, Vec3 bendTowards) {
  const Vec3 root = upper.Position();
  const float upperLength = Distance(root, lower.Position());
  const float lowerLength = Distance(lower.Position(), end.Position());
  const Vec3 along = Normalized(target - root);
  if (along == Vec3(0) || upperLength == 0 || lowerLength == 0) return;

  Vec3 out = Across(bendTowards - root, along);
  if (out == Vec3(0)) out = Facing(along) * kUp;
  // Kept within what the bones can span; the small margin also keeps it above zero for equal
  // bones, as it is a divisor below.
  const float reach =
      Clamp(Distance(root, target), std::abs(upperLength - lowerLength) + 1e-4f, upperLength + lowerLength);
  // The law of cosines: bones of 3 and 4 with a reach of 5 put the bend 1.8 along and 2.4 out.
  const float forward = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
  const Vec3 bend =
      along * forward + out * std::sqrt(std::max(0.f, upperLength * upperLength - forward * forward));

  Turn(upper, TurnBetween(lower.Position() - root, bend));
  // Must follow the upper turn, which has moved both lower and end; their positions are read
  // afresh.
  Turn(lower, TurnBetween(end.Position() - lower.Position(), root + along * reach - lower.Position()));
}

}  // namespace engine
