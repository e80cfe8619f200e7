/*
 * Follows two pooled objects through return, forced reuse, expiry and a cleared scene, and tells
 * each use by the position noted on waking.
 */
#include "engine/scene/object_pool.h"

#include "engine/world_test.h"

namespace engine {
namespace {

using ObjectPoolTest = WorldTest;

struct Spark : Component {
  void Enabled() override { wokeAt.push_back(Owner().Position().x); }

  std::vector<float> wokeAt;
};

TEST_F(ObjectPoolTest, UsesAgainWhatCameBackOrIsOldestAndOutlivesTheScene) {
  const ObjectPool pool([](Object& object) { object.Add<Spark>(); }, {.lifetime = 1, .limit = 2});
  Object &first = pool.Spawn({1, 0, 0}), &second = pool.Spawn({2, 0, 0});
  Pass(0.6f);
  ObjectPool::TakeBack(first);
  EXPECT_EQ(&pool.Spawn({3, 0, 0}), &first);
  // Nothing is spare and the limit of 2 is reached, so the object longest in use is taken; its new
  // lifetime runs from 0.6 to 1.6.
  EXPECT_EQ(&pool.Spawn({4, 0, 0}), &second);
  EXPECT_EQ(second.Get<Spark>()->wokeAt, (std::vector<float>{2, 4}));
  Pass(0.6f);
  EXPECT_TRUE(first.IsActive() && second.IsActive()) << "each use has a lifetime of its own";
  Pass(0.6f);
  EXPECT_FALSE(first.IsActive() || second.IsActive());
  Scenes::Clear();
  EXPECT_EQ(pool.Spawn({5, 0, 0}).Get<Spark>()->wokeAt, std::vector<float>{5});
}

}  // namespace
}  // namespace engine
