#include "engine/physics/walker.h"

#include <array>

#include "engine/physics/character_controller.h"

namespace engine {
namespace {

using Vec2d = glm::dvec2;

constexpr double kRest = CharacterController::kRestHeight;
// Kept from walls. It is less than the rest height, so that a sideways move never meets the seams of a floor.
constexpr double kWallSkin = 0.035;
// Kept from everything, so that a probe as wide as the capsule never starts inside the ground.
constexpr double kTightSkin = 0.002;
// A wall is met this much inside its skin and then backed away from, so that its next piece is never met.
constexpr double kSeamSlack = 0.001;
// The most that one move slips sideways off something too steep.
constexpr double kSlip = 0.05;
constexpr double kStepSlack = 0.005;
constexpr int kMostSlides = 6;
constexpr Vec3d kDown{0, -1, 0};

Vec2d Level(Vec3d v) { return {v.x, v.z}; }
Vec3d Lifted(Vec2d v, double y = 0) { return {v.x, y, v.y}; }

// What is left of the wish along one of the walls without going into another; nothing, in a corner.
Vec2d AlongWalls(Vec2d wish, std::span<const Vec2d> walls) {
  for (auto wall = walls.rbegin(); wall != walls.rend(); ++wall) {
    const Vec2d along = wish - *wall * std::min(0.0, glm::dot(wish, *wall));
    if (std::ranges::all_of(walls, [&](Vec2d other) { return glm::dot(along, other) > -1e-7; })) return along;
  }
  return walls.empty() ? wish : Vec2d(0);
}

}  // namespace

// The slope limit has some slack, so that a ramp built at exactly that angle can be walked.
Walker::Walker(const Probe& capsule, QueryFilter filter, float slopeLimit, float stepOffset)
    : capsule_(capsule),
      filter_(filter),
      walkableNormalY_(std::cos(Radians(std::min(slopeLimit + 0.5f, 85.f)))),
      stepOffset_(stepOffset + kStepSlack) {}

void Walker::LookAround(const Region& region) {
  nearby_ = ColliderIndex::Search({.bounds = region, .filter = filter_});
}

std::optional<Gap> Walker::DeepestOverlap(const Probe& capsule) const {
  const Region bounds = capsule.Bounds().Grown(kTightSkin);
  std::optional<Gap> deepest;
  for (const PlacedCollider* placed : nearby_) {
    const Convex& convex = placed->Volume();
    if (!convex.Bounds().Meets(bounds)) continue;
    const Gap gap = convex.GapTo(capsule);
    if (gap.width < (deepest ? deepest->width : kTightSkin / 2)) deepest = gap;
  }
  return deepest;
}

void Walker::GetClear() {
  const Probe start = capsule_;
  if (PushOut()) return;
  capsule_ = start;
  JumpToFreeSpot();
}

// Fails when the pushes work against each other, as under a ceiling that is too low.
bool Walker::PushOut() {
  for (int round = 0; round < 12; ++round) {
    LookAround(capsule_.Bounds().Grown(kTightSkin));
    const auto overlap = DeepestOverlap(capsule_);
    if (!overlap) return true;
    // Downwards is the shortest way out of a floor that reaches above the waist, and never the right one.
    if (overlap->normal.y < -0.5 && overlap->width < -capsule_.radius) return false;
    Shift(overlap->normal * (kTightSkin - overlap->width));
  }
  return false;
}

// The nearest one beside or above, and if there is a choice, not one behind a wall.
void Walker::JumpToFreeSpot() {
  constexpr double kStride = 0.15;
  constexpr int kStrides = 24, kHeadings = 12;
  LookAround(capsule_.Bounds().Grown(kStride * kStrides + kRest));
  const Probe eye = Probe::Ball(capsule_.from, 0);
  std::optional<Vec3d> hidden;
  for (int stride = 1; stride <= kStrides; ++stride) {
    for (int heading = 0; heading <= kHeadings; ++heading) {
      const double angle = heading * 2.0 * kPi / kHeadings;
      const Vec3d direction = heading == kHeadings ? -kDown : Vec3d(std::sin(angle), 0, std::cos(angle));
      const Vec3d jump = direction * (stride * kStride) - kDown * kRest;
      if (DeepestOverlap(capsule_.Shifted(jump))) continue;
      const auto hides = [&](const PlacedCollider* placed) {
        return placed->Volume().Cast(eye, direction, stride * kStride).has_value();
      };
      if (std::ranges::none_of(nearby_, hides)) return Shift(jump);
      if (!hidden) hidden = jump;
    }
  }
  if (hidden) Shift(*hidden);
}

std::optional<Walker::Obstacle> Walker::Ahead(Vec3d direction, double reach, double skin) const {
  const Region path = capsule_.Bounds().Swept(direction * reach).Grown(skin);
  std::optional<Obstacle> first;
  for (const PlacedCollider* placed : nearby_) {
    const Convex& convex = placed->Volume();
    if (!convex.Bounds().Meets(path)) continue;
    auto touch = convex.Sweep(capsule_, direction, reach, skin);
    // A lintel needs no more room than the capsule itself.
    if (touch && touch->normal.y < -0.7) touch = convex.Sweep(capsule_, direction, reach, kTightSkin);
    if (!touch || (first && touch->travel >= reach)) continue;
    first = {*touch, &convex};
    reach = touch->travel;
  }
  return first;
}

// Its travel ends the rest height short of the obstacle, and is negative when the capsule is closer already.
std::optional<Walker::Obstacle> Walker::Vertically(double sign, double reach) const {
  const Vec3d direction(0, sign, 0);
  const Region path = capsule_.Bounds().Swept(direction * (reach + kRest)).Grown(kTightSkin);
  std::optional<Obstacle> first;
  for (const PlacedCollider* placed : nearby_) {
    const Convex& convex = placed->Volume();
    if (!convex.Bounds().Meets(path)) continue;
    auto touch = convex.Sweep(capsule_, direction, reach + kRest, kTightSkin);
    if (!touch) continue;
    touch->travel -= std::max(0.0, kRest - touch->width / std::abs(touch->normal.y));
    if (touch->travel < (first ? first->travel : reach + 1e-4)) first = {*touch, &convex};
  }
  return first;
}

// The height of a level floor that the capsule would rest on where it is.
double Walker::Ground() const { return capsule_.from.y - capsule_.radius - kRest; }

// Where the obstacle is the edge of a walkable face, or is low as a whole, the height to get over.
std::optional<double> Walker::TopOfStep(const Obstacle& obstacle) const {
  if (obstacle.convex->FaceNormal(obstacle, kDown).y >= walkableNormalY_) return obstacle.point.y;
  // A kerb or a pipe may be partly sunk. Anything taller is a piece of a steep slope, however near its top.
  const auto [low, high] = obstacle.convex->Bounds();
  const bool isLow = high.y <= Ground() + stepOffset_ && high.y - low.y <= 2 * stepOffset_;
  return isLow ? std::optional(high.y) : std::nullopt;
}

bool Walker::CanStandOn(const Obstacle& obstacle) const {
  if (obstacle.normal.y >= walkableNormalY_) return true;
  const auto top = TopOfStep(obstacle);
  return top && *top <= Ground() + stepOffset_;
}

void Walker::Rise(double height) {
  const auto ceiling = Vertically(1, height);
  Shift({0, ceiling ? std::clamp(ceiling->travel, 0.0, height) : height, 0});
}

// Slips round what it can neither stand on nor is squarely under. Returns whether it ends standing.
bool Walker::MoveVertically(double height) {
  const double sign = height > 0 ? 1 : -1;
  double left = std::abs(height);
  for (bool slipped = false;; slipped = true) {
    const auto obstacle = Vertically(sign, left);
    const double travel = obstacle ? std::max(0.0, obstacle->travel) : left;
    Shift({0, sign * travel, 0});
    if (!obstacle) return false;
    if (sign < 0 && CanStandOn(*obstacle)) {
      if (obstacle->travel < -1e-5) Rise(-obstacle->travel);
      return true;
    }
    left -= travel;
    if (slipped || left <= 0 || obstacle->normal.y < -0.7) return false;

    const Vec2d away = Level(obstacle->normal);
    const double needed = left * std::abs(obstacle->normal.y) / glm::length(away) + kTightSkin;
    Slide(glm::normalize(away) * std::min(needed, kSlip));
  }
}

// Follows walkable ground at full speed, and takes all else for upright walls. Returns the top of the lowest
// obstacle that might be a step.
std::optional<double> Walker::Slide(Vec2d wish) {
  std::array<Vec2d, kMostSlides> walls;
  size_t wallCount = 0;
  Vec2d gradient(0);
  std::optional<double> stepTop;
  for (int round = 0; round < kMostSlides; ++round) {
    const Vec2d level = AlongWalls(wish, {walls.data(), wallCount});
    const Vec3d motion = Lifted(level, glm::dot(level, gradient));
    const double length = glm::length(motion);
    if (length < 1e-6) break;
    const auto obstacle = Ahead(motion / length, length, kWallSkin - kSeamSlack);
    const double share = obstacle ? obstacle->travel / length : 1;
    Shift(motion * share);
    if (!obstacle) break;
    wish *= 1 - share;

    const Vec3d normal = obstacle->normal;
    if (normal.y >= walkableNormalY_) {
      gradient = -Level(normal) / normal.y;
      continue;
    }
    if (const auto top = TopOfStep(*obstacle)) stepTop = std::min(*top, stepTop.value_or(*top));
    // The line along which the obstacle meets the ground that is being followed.
    const Vec2d wall = Level(normal) + gradient * normal.y;
    if (glm::length(wall) < 1e-6) break;
    const Vec3d back = Lifted(walls[wallCount++] = glm::normalize(wall));
    if (!Ahead(back, kSeamSlack, kTightSkin)) Shift(back * kSeamSlack);
  }
  return stepTop;
}

void Walker::Walk(Vec2d wish) {
  const Probe start = capsule_;
  const auto stepTop = Slide(wish);
  if (!stepTop) return;
  const Probe slid = std::exchange(capsule_, start);
  if (!StepOver(wish, *stepTop) || glm::dot(Level(capsule_.from - slid.from), wish) <= 0) capsule_ = slid;
}

bool Walker::StepOver(Vec2d wish, double stepTop) {
  // On stairs the round foot hangs below the edge that carries it, and the next step counts from that edge.
  const auto support = Vertically(-1, kRest);
  const double ground = Ground();
  const double highest =
      (support && CanStandOn(*support) ? std::max(ground, support->point.y) : ground) + stepOffset_;
  if (stepTop > highest) return false;

  Rise(std::max(stepTop - ground, kRest));
  Slide(wish);
  const double raised = std::max(0.0, Ground() - ground);
  const auto landing = Vertically(-1, raised);
  Shift(kDown * (landing ? std::max(0.0, landing->travel) : raised));
  if (!landing || landing->normal.y >= walkableNormalY_) return true;
  return CanStandOn(*landing) && landing->point.y <= highest;
}

bool Walker::Move(Vec3d motion) {
  const Vec2d level = Level(motion);
  // Sliding may turn the motion any way, and following a slope lifts or lowers it.
  const double sideways = glm::length(level) + kSlip;
  const Vec3d climb(0, sideways / walkableNormalY_ + 2 * stepOffset_, 0);
  LookAround(
      capsule_.Bounds().Swept({0, motion.y, 0}).Swept(climb).Swept(-climb).Grown(sideways + 2 * kRest));

  if (motion.y > 0) MoveVertically(motion.y);
  Walk(level);
  return MoveVertically(std::min(motion.y, 0.0));
}

}  // namespace engine
