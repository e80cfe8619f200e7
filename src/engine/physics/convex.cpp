/*
 * Places a shape in world space as points, a rounding radius and, for solids, face planes, then
 * measures probes against it. GapTo is the core: it searches for the closest points and turns to
 * ShortestWayOut when the probe's axis reaches into the hull of the points. Sweep advances a probe
 * by repeated calls to GapTo, while Cast uses either Sweep or, for a ray against faces, direct
 * clipping by their planes. Place has to run first, since the measurements need at least one
 * point.
 */
#include "engine/physics/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

constexpr int kMostRounds = 32;
constexpr double kHuge = 1e30;

btVector3 ToBullet(Vec3d v) { return {v.x, v.y, v.z}; }
Vec3d FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace

void Convex::Place(const Shape& shape, const Mat4& matrix) {
  const glm::dmat3 axes{glm::mat3(matrix)};
  const Vec3d origin{Vec3(matrix[3])};
  // The rounding stays a ball under uneven scale, sized by the longest axis: a radius of 0.5
  // scaled by (1, 2, 1) becomes 1.
  radius_ = shape.radius * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});

  points_.clear();
  bounds_ = {Vec3d(kHuge), Vec3d(-kHuge)};
  for (const Vec3 local : shape.points) {
    const Vec3d point = points_.emplace_back(origin + axes * Vec3d(local));
    bounds_ = {glm::min(bounds_.low, point), glm::max(bounds_.high, point)};
  }
  bounds_ = bounds_.Grown(radius_);

  faces_.clear();
  // A matrix that flattens the shape has no inverse to turn normals with, so such a shape goes on
  // without faces.
  if (shape.faces.empty() || glm::determinant(axes) == 0) return;
  // Under uneven scale or shear, the plain matrix would tilt normals off their faces; the inverse
  // transpose keeps them perpendicular.
  const glm::dmat3 normalAxes = glm::transpose(glm::inverse(axes));
  for (const Vec3 local : shape.faces) {
    const Vec3d normal = glm::normalize(normalAxes * Vec3d(local));
    // Relies on the finished point list: the plane is laid through the point furthest out along
    // its normal.
    faces_.push_back({normal, glm::dot(normal, Furthest(normal))});
  }
}

Vec3d Convex::Furthest(Vec3d direction) const {
  const Vec3d* furthest = points_.data();
  double most = -kHuge;
  for (const Vec3d& point : points_) {
    const double along = glm::dot(point, direction);
    if (along <= most) continue;
    most = along;
    furthest = &point;
  }
  return *furthest;
}

// The Gilbert-Johnson-Keerthi search, between the probe's axis and the points; the radii come off at the end.
Gap Convex::GapTo(const Probe& probe) const {
  btVoronoiSimplexSolver simplex;
  simplex.reset();
  Vec3d nearest = points_[0];
  Vec3d apart = probe.from - nearest;
  simplex.addVertex(ToBullet(apart), ToBullet(probe.from), ToBullet(nearest));

  for (int round = 0; round < kMostRounds; ++round) {
    const double squared = glm::dot(apart, apart);
    // The axis touches the points, so `apart` is too short to give a direction.
    if (squared < 1e-14) return ShortestWayOut(probe);
    const Vec3d onProbe = glm::dot(probe.to - probe.from, apart) < 0 ? probe.to : probe.from;
    const Vec3d onConvex = Furthest(apart);
    // The best new pair of points brings the two no closer, beyond rounding, so the current
    // distance stands.
    if (squared - glm::dot(apart, onProbe - onConvex) <= squared * 1e-10) break;

    simplex.addVertex(ToBullet(onProbe - onConvex), ToBullet(onProbe), ToBullet(onConvex));
    btVector3 closer, first, second;
    if (!simplex.closest(closer) || closer.length2() >= squared) break;
    // Four corners in use means that they enclose the origin, and so the axis is inside.
    if (simplex.fullSimplex()) return ShortestWayOut(probe);
    simplex.compute_points(first, second);
    apart = FromBullet(closer);
    nearest = FromBullet(second);
  }
  const double distance = glm::length(apart);
  const Vec3d normal = apart / distance;
  // An axis 2 from the points, with radii of 0.5 and 0.25, leaves a width of 1.25.
  return {distance - probe.radius - radius_, normal, nearest + normal * radius_};
}

// For a probe whose very axis is inside.
Gap Convex::ShortestWayOut(const Probe& probe) const {
  // With no planes to measure from, both radii count as overlap and the normal is a fixed one.
  if (faces_.empty()) return {-probe.radius - radius_, kRight, probe.from};
  Gap best{-kHuge};
  for (const Face& face : faces_) {
    // The deeper end decides, since the whole axis has to clear the face. Heights of -0.3 and -0.1
    // with a probe radius of 0.2 give widths of -0.5 and -0.3, and the second face wins as the
    // shorter way out.
    const Vec3d deepest = face.HeightOf(probe.from) < face.HeightOf(probe.to) ? probe.from : probe.to;
    const double height = face.HeightOf(deepest);
    if (height - probe.radius > best.width)
      best = {height - probe.radius, face.normal, deepest - face.normal * height};
  }
  return best;
}

// The gap is a convex function of the travel, so following its tangent never goes too far.
std::optional<Touch> Convex::Sweep(const Probe& probe, Vec3d direction, double reach, double skin) const {
  double travel = 0;
  for (int round = 0;; ++round) {
    const Gap gap = GapTo(probe.Shifted(direction * travel));
    const double closing = -glm::dot(gap.normal, direction);
    // The gap is no longer shrinking and, being convex, will not start to again, so this is a
    // miss. It also keeps the division below away from zero.
    if (closing < 1e-4) return std::nullopt;
    if (gap.width < skin + 1e-6 || round == kMostRounds) return Touch{gap, travel};
    // A gap of 1 that closes at 0.5 per unit of travel allows a step of 2.
    travel += (gap.width - skin) / closing;
    if (travel > reach) return std::nullopt;
  }
}

std::optional<Touch> Convex::Cast(const Probe& ball, Vec3d direction, double reach) const {
  if (ball.radius == 0 && !faces_.empty()) return ClipRay(ball.from, direction, reach);
  const auto touch = Sweep(ball, direction, reach);
  return touch && touch->travel == 0 && touch->width < 0 ? std::nullopt : touch;
}

// The ray is inside between the last plane it enters and the first it leaves. From 0 along +x, a
// box from 2 to 3 gives enter 2 and leave 3, so it is struck at 2.
std::optional<Touch> Convex::ClipRay(Vec3d origin, Vec3d direction, double reach) const {
  double enter = -kHuge, leave = reach;
  Vec3d normal(0);
  for (const Face& face : faces_) {
    const double height = face.HeightOf(origin), closing = -glm::dot(face.normal, direction);
    if (closing == 0 && height > 0) return std::nullopt;
    if (closing < 0) leave = std::min(leave, height / closing);
    if (closing > 0 && height / closing > enter) {
      enter = height / closing;
      normal = face.normal;
    }
  }
  // From inside, every height is negative and so is `enter`, which makes the start a miss.
  if (enter < 0 || enter > leave) return std::nullopt;
  return Touch{{0, normal, origin + direction * enter}, enter};
}

Vec3d Convex::FaceNormal(const Gap& gap, Vec3d direction) const {
  const Face* best = nullptr;
  for (const Face& face : faces_) {
    // The slack absorbs rounding, so that at an edge both of its faces are considered.
    if (face.HeightOf(gap.point) < -1e-4) continue;
    if (!best || glm::dot(face.normal, direction) < glm::dot(best->normal, direction)) best = &face;
  }
  return best ? best->normal : gap.normal;
}

Probe Convex::InnerBall() const {
  Vec3d centre(0);
  for (const Vec3d& point : points_) centre += point / static_cast<double>(points_.size());
  double radius = faces_.empty() ? radius_ : kHuge;
  // The nearest face sets the size: a box of 4 by 3 by 0.2 holds a ball of radius 0.1.
  for (const Face& face : faces_) radius = std::min(radius, -face.HeightOf(centre));
  return Probe::Ball(centre, radius);
}

Probe Convex::AsProbe() const {
  return faces_.empty() ? Probe{points_.front(), points_.back(), radius_} : InnerBall();
}

}  // namespace engine
