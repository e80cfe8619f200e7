#pragma once

#include "playtests/library/client.h"

namespace playtest {

// A client with what it takes to fight.
class Soldier : public Client {
 public:
  using Client::Client;
  using Client::Sees;

  // Through the panels before a match. `side` is "team-good", "team-bad", or empty in a death match.
  void Spawn(const std::string& side = "");
  // Waits until the soldier is alive and, once there, ready to fire.
  void TakePosition(Vec3 position);
  void Draw(const std::string& action, int slot);
  // One round of the pistol, which fires once however long the trigger is held.
  void Shoot(Vec3 point);
  // With the pistol, at the head. The two must see each other.
  void ShootDead(Soldier& victim);

  driver::Player Self();
  // As this client sees that one.
  driver::Player Sees(Soldier& other);
  void WaitToSee(Soldier& other, const std::string& what,
                 const std::function<bool(const driver::Player&)>& holds);
  void WaitForWorld(const std::string& what, const std::function<bool(const driver::World&)>& holds);
  // Once they show; `meanwhile` runs between the looks.
  driver::Results WaitForResults(const std::function<void()>& meanwhile = {});
};

// One line, for comparing the results that two soldiers were shown.
std::string Describe(const driver::Results& results);

}  // namespace playtest
