/*
 * Checks casts, overlaps, triggers and moving bodies in a scene with a floor. The expected numbers
 * follow from the geometry that each test builds, and events are read from Witness, whose log
 * joins a sign and the other object's name in order of arrival. Casts are asked at once, while
 * triggers and bodies need frames or steps to run first.
 */
#include "engine/physics/physics_test.h"

#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

struct Witness : Component {
  void TriggerEntered(Collider& other) override { log += "+" + other.Owner().name; }
  void TriggerLeft(Collider& other) override { log += "-" + other.Owner().name; }
  void Collided(const Contact& contact) override { log += "!" + contact.other->Owner().name; }

  std::string log;
};

RigidBody& Ball(Object& object, Vec3 position, Vec3 velocity) {
  object.SetPosition(position).Add<Collider>(Shape::Sphere(0.04f));
  auto& body = object.Add<RigidBody>();
  body.velocity = velocity;
  return body;
}

TEST_F(PhysicsTest, CastsMeetEachShapeWhereItsObjectIsNow) {
  const Vec3 corners[] = {{-1, -1, -0.5f}, {1, -1, -0.5f}, {0, 1, -0.5f}, {0, 0, 1}};
  // Each of these shapes reaches 0.5 towards -z, which the scale of 2 makes 1. For z = 10 the ray
  // therefore meets it at 9, and the sphere of radius 0.25 after 8.75.
  for (const Shape& shape : {Shape::Box(Vec3(1)), Shape::Sphere(0.5f), Shape::Capsule(-kUp, kUp, 0.5f),
                             Shape::Cylinder(2, 1, Vec3(0), Euler(90, 0, 0)), Shape::Hull(corners)}) {
    Object& parent = NewObject();
    parent.AddChild("part").Add<Collider>(shape);
    for (const float z : {10, 80}) {
      parent.SetPosition({0, 5, z}).SetLocalScale(Vec3(2));
      const CastHit ray = Physics::CastRay({0, 5, 0}, kForward * 3.f);
      ASSERT_TRUE(ray);
      EXPECT_NEAR(ray.point.z, z - 1, 1e-3f);
      EXPECT_NEAR(ray.normal.z, -1, 1e-3f);
      EXPECT_NEAR(Physics::CastSphere({0, 5, 0}, 0.25f, kForward).distance, z - 1.25f, 1e-3f);
      EXPECT_FALSE(Physics::CastRay({0, 5, 0}, kForward, z - 1.01f));
      EXPECT_FALSE(Physics::CastRay({0, 5, z}, kForward)) << "from inside";
    }
    parent.SetActive(false);
  }
}

TEST_F(PhysicsTest, CastsPassTriggersCharactersAndWhatIsFilteredOutWhileOverlapsFindThem) {
  NewObject().SetPosition({0, 1, 2}).Add<Collider>(Shape::Sphere(1), ColliderOptions{.isTrigger = true});
  NewObject().SetPosition({0, 0, 3}).Add<CharacterController>();
  Block({-1, 0, 4}, {1, 2, 5}).layer = kIgnoreCastsLayer;
  const Object& own = Block({-1, 0, 6}, {1, 2, 7});
  Block({-1, 0, 8}, {1, 2, 9});
  EXPECT_FLOAT_EQ(Physics::CastRay(kUp, kForward, kNoLimit, {.ignore = &own}).distance, 8);
  // The sphere ends at z = 3.5, short of the first block, so the two found are the trigger and the
  // character.
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 0.5f).size(), 2u);
}

TEST_F(PhysicsTest, TriggersTellBothSidesOnceAndFollowTheLayerTable) {
  Object& zone = NewObject("zone");
  zone.layer = 20;
  zone.Add<Collider>(Shape::Box(Vec3(2)), ColliderOptions{.isTrigger = true});
  Object& walker = NewObject("walker");
  walker.Add<CharacterController>();
  const auto &inZone = zone.Add<Witness>(), &onWalker = walker.Add<Witness>();
  Frames(10);
  Physics::SetLayersCollide(0, 20, false);
  Frames(10);
  Physics::SetLayersCollide(0, 20, true);
  Frames(10);
  walker.SetPosition({5, 0, 0});
  Frames(10);
  // The zone also reaches a metre down into the floor, yet no "+solid" may appear.
  EXPECT_EQ(inZone.log, "+walker-walker+walker-walker");
  EXPECT_EQ(onWalker.log, "+zone-zone+zone-zone");
}

TEST_F(PhysicsTest, AFastBodyBouncesOffAThinWallAndComesToRest) {
  Object& wall = Block({-5, 0, 10}, {5, 9, 10.2f});
  wall.name = "wall";
  Object &ball = NewObject(), &ghost = NewObject();
  // At 0.02 seconds a step the ball covers 0.8 metres at a time, four times the thickness of the
  // wall.
  auto& body = Ball(ball, {0, 2, 0}, {0, 0, 40});
  body.bounce = 0.2f;
  Ball(ghost, {1, 2, 0}, {0, 0, 40}).Ignore(wall);
  const auto& witness = ball.Add<Witness>();
  Pass(5);
  EXPECT_TRUE(witness.log.starts_with("!wall!solid")) << witness.log;
  EXPECT_LT(ball.Position().z, 9);
  EXPECT_NEAR(ball.Position().y, 0.04f, 0.005f);
  EXPECT_EQ(body.velocity, Vec3(0));
  EXPECT_GT(ghost.Position().z, 11);
}

TEST_F(PhysicsTest, AThrowFollowsItsTrueArc) {
  Object& ball = NewObject();
  Ball(ball, {0, 2, 0}, {0, 3.905f, 8});
  // Fifty steps make one second: 2 + 3.905 - 9.81 / 2 = 1. Moving by the velocity reached at the
  // end of each step would drop the ball by 5.003 instead of 4.905, far outside the tolerance.
  for (int step = 0; step < 50; ++step) Physics::Step();
  EXPECT_LT(Distance(ball.Position(), {0, 1, 8}), 0.01f);
}

}  // namespace
}  // namespace engine
