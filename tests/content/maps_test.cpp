/*
 * Plays every map with a real player in a physics world to show that it can be played. One test
 * looks at the spawns and flags, one walks the routes between them, and one runs about at random
 * in search of holes and traps. Ways searches the ground outwards from a goal, and MapTest steers
 * the player along what it found. The random test uses the same search to tell whether a player
 * can still get home.
 */
#include "content/maps/maps.h"

#include <deque>
#include <map>
#include <random>

#include "content/layers.h"
#include "game/player/player_movement.h"
#include "game/player_test.h"

namespace content {

// GoogleTest finds this by argument-dependent lookup, which does not look into the unnamed
// namespace below. The suite's test names are made from it too, so map names must be unique and of
// letters, digits and underscores.
void PrintTo(const MapDefinition& map, std::ostream* out) { *out << map.name; }

namespace {

using namespace Tamrick;

constexpr QueryFilter kSolid{layer::kSolidToPlayers};
constexpr float kEyes = 1.6f;

std::string Shown(Vec3 point) {
  return (testing::Message() << point.x << ", " << point.y << ", " << point.z).GetString();
}
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
// Both ends are raised to eye height, so the ray runs parallel to the line between the feet.
bool InSight(Vec3 from, Vec3 to) {
  return !Physics::CastRay(from + kUp * kEyes, to - from, Distance(from, to), {MaskOf(layer::kWorld)});
}

// Every point of a grid from which a goal can be reached without a jump or a drop.
class Ways {
 public:
  // A breadth-first search that starts at the goal, so each point found stores its neighbour one
  // step nearer to the goal. One search thus serves walks from anywhere.
  explicit Ways(Vec3 goal) {
    // The goal leads to itself, so a lookup there finds a point too.
    next_[KeyOf(goal)] = goal;
    for (std::deque<Vec3> open{goal}; !open.empty(); open.pop_front()) {
      for (const Vec3 way : {kRight, kForward, -kRight, -kForward}) {
        const Vec3 beside = open.front() + way * kPitch;
        if (next_.contains(KeyOf(beside))) continue;
        // Looks from 0.35 above to 0.35 below the last point. The limit is the same up and down,
        // so a way found from the goal can be taken towards it.
        const CastHit ground = Physics::CastRay(beside + kUp * kStep, -kUp, 2 * kStep, kSolid);
        // The ground may lie in another layer than `beside`, so the key is taken again from the
        // point that was hit.
        if (ground && IsRoomy(ground.point) && next_.emplace(KeyOf(ground.point), open.front()).second)
          open.push_back(ground.point);
      }
    }
  }

  std::optional<Vec3> NextFrom(Vec3 place) const {
    const auto found = next_.find(KeyOf(place));
    return found == next_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  static constexpr float kPitch = 0.5f, kStep = 0.35f;

  static std::array<long, 3> KeyOf(Vec3 place) {
    // Cells are 0.5 wide and layers 1.3 high, which keeps a floor apart from the one above it. For
    // example {1.1, 0.3, -0.6} falls in {2, 0, -1}, and a floor at height 3 is in layer 2.
    return {std::lround(place.x / kPitch), std::lround(place.y / 1.3f), std::lround(place.z / kPitch)};
  }
  // The two spheres cover 0.2 to 1.9 above the feet. What is lower does not count, or the ground
  // itself would be in the way.
  static bool IsRoomy(Vec3 feet) {
    return Physics::OverlapSphere(feet + kUp * 0.75f, 0.55f, kSolid).empty() &&
           Physics::OverlapSphere(feet + kUp * 1.4f, 0.5f, kSolid).empty();
  }

  std::map<std::array<long, 3>, Vec3> next_;
};

class MapTest : public PlayerTest, public testing::WithParamInterface<MapDefinition> {
 protected:
  MapTest() {
    // Otherwise the fixture's floor could hold up a player where the map has a hole.
    floor->Destroy();
    Instantiate(GetParam().build);
    Spawn(layout.goodFlag);
    // The layout's general spawns go first; the line of sight between spawns[0] and spawns[1] is
    // tested below.
    for (const auto& stands : {layout.spawns, layout.goodSpawns, layout.badSpawns}) {
      spawns.insert(spawns.end(), stands.begin(), stands.end());
    }
  }

  static void Steps(int count) { Frames(count, 50); }
  Vec3 Feet() const { return player->Owner().Position(); }
  void Put(Vec3 place) const {
    player->PlayerMovement()->Stop();
    player->PlayerMovement()->SetPosition(place);
    Steps(3);
  }

  // Aims at the first point at least 0.7 away, more than the grid's 0.5, so the player does not
  // circle a point just reached. With no way from `from` the loop is skipped and the distance
  // alone decides.
  bool Walks(const Ways& ways, Vec3 from, Vec3 goal) const {
    Put(from);
    Hold(Constants::VERTICAL);
    std::optional<Vec3> ahead = ways.NextFrom(from);
    for (int step = 0; step < 2000 && ahead && Distance(Feet(), goal) > 1; ++step) {
      while (ahead && Length(Flat(*ahead - Feet())) < 0.7f) ahead = ways.NextFrom(*ahead);
      if (ahead) AimAt(Eye() + Flat(*ahead - Feet()));
      Steps(1);
    }
    Hold(Constants::VERTICAL, 0);
    return Distance(Feet(), goal) <= 1;
  }

  bool IsInKillVolume() const {
    return std::ranges::any_of(layout.killVolumes, [&](const Volume& volume) {
      // Clamping leaves a point as it was just when it is inside, which needs `corner` to be the
      // lower end on every axis.
      return Feet() == glm::clamp(Feet(), volume.corner, volume.opposite);
    });
  }

  // Runs in any direction, more often than not with jumps, until `ends` or for about a second.
  bool Dash(const std::function<bool()>& ends) {
    AimAt(Eye() + Euler(0, random() % 360, 0) * kForward);
    const bool jumps = random() % 3;
    Hold(Constants::VERTICAL);
    for (int step = 20 + random() % 60; step > 0; --step) {
      // Refilled at every step, so that small falls do not add up; a single deadly one still
      // shows.
      player->Health = 100;
      Hold(Constants::JUMP, jumps && step % 8 == 0);
      Steps(1);
      if (ends()) return true;
    }
    return false;
  }

  const MapLayout layout = GetParam().layout();
  std::vector<Stand> spawns;
  // A fixed seed, so a failing run can be repeated.
  std::mt19937 random{1};
};

TEST_P(MapTest, SpawnsStandFreeAndTheBasesAreHiddenFromEachOther) {
  EXPECT_GE(layout.spawns.size(), 12u);
  EXPECT_EQ(layout.goodSpawns.size(), 5u);
  EXPECT_EQ(layout.badSpawns.size(), 5u);
  for (const auto [spawn, yaw] : spawns) {
    EXPECT_TRUE(InSight(spawn, spawn + Euler(0, yaw, 0) * kForward * 5.f))
        << "faces a wall at " << Shown(spawn);
    Put(spawn);
    // Time enough to sink, slide or be pushed out of a wall, if the spawn is badly placed.
    Steps(15);
    EXPECT_TRUE(player->PlayerMovement()->Grounded() && Distance(Feet(), spawn) < 0.1f) << Shown(spawn);
  }
  for (const Stand& good : layout.goodSpawns) {
    for (const Stand& bad : layout.badSpawns) EXPECT_FALSE(InSight(good.position, bad.position));
  }
  for (const Vec3 home : {layout.goodFlag, layout.badFlag}) {
    for (int turn = 0; turn < 360; turn += 20)
      EXPECT_FALSE(Physics::CastRay(home + kUp * 0.3f, Euler(0, turn, 0) * kForward, 3, kSolid))
          << Shown(home);
  }
  EXPECT_TRUE(InSight(spawns[0].position, spawns[1].position)) << "the playtests fight here";
}

TEST_P(MapTest, BothFlagsCanBeWalkedToFromEverySpawn) {
  const Ways toGood(layout.goodFlag), toBad(layout.badFlag);
  EXPECT_TRUE(Walks(toBad, layout.goodFlag, layout.badFlag)) << Shown(Feet());
  EXPECT_TRUE(Walks(toGood, layout.badFlag, layout.goodFlag)) << Shown(Feet());
  for (const auto [spawn, yaw] : spawns) {
    // One flag for each spawn is enough, as the walks above join the flags both ways.
    const bool west = spawn.x < 0;
    EXPECT_TRUE(Walks(west ? toGood : toBad, spawn, west ? layout.goodFlag : layout.badFlag))
        << "from " << Shown(spawn) << " to " << Shown(Feet());
  }
}

TEST_P(MapTest, RandomRunningNeverLeavesTheMapOrSticks) {
  const Ways home(layout.goodFlag);
  // True in a kill volume, which is no fault, and outside the map, which is reported here.
  const auto dies = [&] {
    const bool inside = layout.area.Contains({Feet().x, Feet().z}) && Feet().y > -4;
    EXPECT_TRUE(inside) << Shown(Feet());
    return !inside || IsInKillVolume();
  };
  const auto isFree = [&] { return dies() || home.NextFrom(Feet()); };
  for (size_t run = 0; run < 4 * spawns.size(); ++run) {
    Put(spawns[run % spawns.size()].position);
    // Up to 30 dashes away from the spawn, then up to 40 more to reach a cell with a way home.
    // Running out of tries means a trap.
    for (int dash = 0; dash < 30 && !Dash(dies);) ++dash;
    int tries = 40;
    while (tries > 0 && !isFree() && !Dash(isFree)) --tries;
    EXPECT_GT(tries, 0) << "stuck at " << Shown(Feet());
    ASSERT_TRUE(player->IsAlive) << "fell to death at " << Shown(Feet());
  }
}

INSTANTIATE_TEST_SUITE_P(, MapTest, testing::ValuesIn(AllMaps().begin(), AllMaps().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace content
