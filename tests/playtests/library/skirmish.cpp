#include "playtests/library/skirmish.h"

#include "playtests/library/room_entry.h"

namespace playtest {
namespace {

using driver::ToPoint;

constexpr int kNoSide = 3;
constexpr float kLongestChase = 18;

void FindTheWayIn(Soldier& soldier, const std::string& side) {
  const auto widgets = soldier.Screen().widgets;
  const auto shown = [&](const std::string& name) {
    return std::ranges::find(widgets, name, &driver::Widget::name);
  };
  const std::string room = RoomChoice().name;
  if (const auto field = shown("private-name"); field != widgets.end()) {
    if (field->text != room && soldier.TryTap("private-name")) soldier.Fill("private-name", room);
    if (soldier.TryTap("private-join")) return;
  }
  // The other side is the way in when one's own is over-powered.
  const std::string steps[] = {"ad-close",    "retry",      "respawn",     "play-again",
                               "tap-to-play", "ready",      side,          "team-good",
                               "team-bad",    "rate-never", "popup-close", "private-room"};
  for (const std::string& step : steps) {
    if (shown(step) != widgets.end() && soldier.TryTap(step) && !step.starts_with("team-")) return;
  }
}

void Fight(Soldier& soldier, const driver::World& world, const driver::Player& self,
           const SkirmishOrders& orders) {
  soldier.Hold("Vertical");
  soldier.Hold("Fire", orders.fires);
  if (!orders.hunts) return soldier.Hold("MoveX", 0.5f);

  const driver::Player* target = nullptr;
  const auto distance = [&](const driver::Player& other) {
    return engine::Distance(ToPoint(other.position), ToPoint(self.position));
  };
  for (const driver::Player& other : world.players) {
    const bool isEnemy = other.alive && other.torso && (other.team != self.team || self.team == kNoSide);
    if (isEnemy && (!target || distance(other) < distance(*target))) target = &other;
  }
  if (!target) return;
  // Where the target stands is ground that can be stood on.
  if (distance(*target) > kLongestChase) soldier.Place(ToPoint(target->position));
  soldier.Place({}, ToPoint(*target->torso));
}

}  // namespace

driver::World Skirmish(Soldier& soldier, const SkirmishOrders& orders) {
  driver::World world = soldier.World();
  const auto self = std::ranges::find(world.players, true, &driver::Player::local);
  if (self != world.players.end() && self->alive) {
    Fight(soldier, world, *self, orders);
  } else {
    soldier.Hold("Fire", 0);
    FindTheWayIn(soldier, orders.side);
  }
  return world;
}

}  // namespace playtest
