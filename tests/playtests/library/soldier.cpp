#include "playtests/library/soldier.h"

#include <fmt/format.h>

namespace playtest {
namespace {

template <class Value, class Member>
driver::Player PlayerWith(const driver::World& world, Member member, Value value) {
  const auto found = std::ranges::find(world.players, value, member);
  return found == world.players.end() ? driver::Player() : *found;
}

}  // namespace

void Soldier::Spawn(const std::string& side) {
  Tap("ready");
  if (!side.empty()) Tap(side);
  Tap("tap-to-play");
}

void Soldier::TakePosition(Vec3 position) {
  WaitUntil("the spawn", [&] { return Self().alive; });
  Place(position);
  WaitUntil("the gun to be drawn", [&] { return Self().armed; });
}

void Soldier::Draw(const std::string& action, int slot) {
  Pulse(action);
  WaitUntil("the weapon to be drawn", [&] { return Self().weapon == slot && Self().armed; });
}

void Soldier::Shoot(Vec3 point) {
  Place({}, point);
  const std::string before = Text("ammo");
  Hold("Fire");
  WaitUntil("the shot", [&] { return Text("ammo") != before; });
  Hold("Fire", 0);
}

void Soldier::ShootDead(Soldier& victim) {
  if (Self().weapon != 1) Draw("GunChange2", 1);
  WaitToSee(victim, "in place", [&](const driver::Player& seen) {
    return seen.alive &&
           engine::Distance(driver::ToPoint(seen.position), driver::ToPoint(victim.Self().position)) < 0.05f;
  });
  WaitUntil("the kill", [&] {
    const driver::Player seen = Sees(victim);
    if (!seen.alive || !victim.Self().alive) return true;
    Place({}, driver::ToPoint(seen.head.value()));
    Pulse("Fire");
    return false;
  });
}

driver::Player Soldier::Self() { return PlayerWith(World(), &driver::Player::local, true); }

driver::Player Soldier::Sees(Soldier& other) {
  return PlayerWith(World(), &driver::Player::id, other.Self().id);
}

void Soldier::WaitToSee(Soldier& other, const std::string& what,
                        const std::function<bool(const driver::Player&)>& holds) {
  WaitUntil("the other " + what, [&] { return holds(Sees(other)); });
}

void Soldier::WaitForWorld(const std::string& what, const std::function<bool(const driver::World&)>& holds) {
  WaitUntil(what, [&] { return holds(World()); });
}

driver::Results Soldier::WaitForResults(const std::function<void()>& meanwhile) {
  std::optional<driver::Results> shown;
  WaitUntil("the results", [&] {
    if (meanwhile) meanwhile();
    shown = World().results;
    return shown.has_value();
  });
  return *shown;
}

std::string Describe(const driver::Results& results) {
  std::string line;
  for (const driver::ResultRow& row : results.rows) {
    line += fmt::format("{}: {} {} {} {}; ", row.section, row.name, row.score, row.kills, row.deaths);
  }
  line += "best " + results.best;
  for (size_t side = 0; side < results.scores.size(); ++side) {
    line += fmt::format("; side {} {} {}", side, results.scores[side],
                        side < results.outcomes.size() ? results.outcomes[side] : "");
  }
  return line;
}

}  // namespace playtest
