#include "playtests/library/skirmish.h"

#include <fmt/format.h>

#include "playtests/library/home.h"
#include "playtests/library/room_entry.h"

namespace playtest {
namespace {

using driver::ToPoint;

constexpr int kNoSide = 3;
constexpr int kRunning = 1, kOver = 2;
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

namespace {

// The local player's number, or 0 outside a room.
int NumberIn(const driver::World& world) {
  const auto self = std::ranges::find(world.players, true, &driver::Player::local);
  return world.room.empty() || self == world.players.end() ? 0 : self->id;
}

}  // namespace

std::vector<int> EnterTheFight(const std::vector<Soldier*>& soldiers) {
  std::vector<int> ids(soldiers.size());
  soldiers.front()->WaitUntil("all in the fight", [&] {
    bool running = true;
    for (std::size_t n = 0; n < soldiers.size(); ++n) {
      const driver::World world = Skirmish(*soldiers[n], {});
      ids[n] = NumberIn(world);
      running = running && world.state == kRunning;
    }
    return running && std::ranges::count(ids, 0) == 0;
  });
  return ids;
}

void FightOn(const std::vector<Soldier*>& soldiers, const std::vector<int>& ids,
             const std::function<bool()>& over) {
  std::vector<bool> ended(soldiers.size());
  bool isOver = false;
  soldiers.front()->WaitUntil("a round to end after all", [&] {
    isOver = isOver || over();
    for (std::size_t n = 0; n < soldiers.size(); ++n) {
      const driver::World world = Skirmish(*soldiers[n], {});
      if (NumberIn(world) != ids[n]) soldiers[n]->Fail(fmt::format("player {} was dropped", ids[n]));
      if (isOver && world.state == kOver) ended[n] = true;
    }
    return std::ranges::count(ended, false) == 0;
  });
}

void FightThroughChurn(const support::Server& server, const std::array<ClientOptions, 2>& options,
                       const support::ChurnOptions& churn) {
  Soldier ada(server, options[0]), bob(server, options[1]);
  ReachHome(ada, "Ada");
  ReachHome(bob, "Bob");
  CreateRoom(ada);
  JoinByName(bob);
  const std::vector<Soldier*> players{&ada, &bob};
  const std::vector<int> ids = EnterTheFight(players);

  const support::RoomChurn churned(server.roomPort, churn);
  FightOn(players, ids, [&] { return churned.IsOver(); });
  fmt::print("{} of {} joins taken\n", churned.Counts().joined.load(), churned.Counts().answered.load());
}

}  // namespace playtest
