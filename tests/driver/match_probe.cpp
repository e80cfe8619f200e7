#include "content/match/match_scene.h"
#include "driver/probes.h"
#include "engine/input/input_mapping.h"
#include "game/match/game_manager.h"
#include "game/match/pick_up_intel.h"
#include "game/match/spawn_point.h"
#include "online/rooms/rooms.h"

namespace driver {

using namespace Tamrick;

World ReadWorld() {
  World world;
  world.players = ReadPlayers();
  world.room = online::Rooms().Room().name;
  world.master = online::Rooms().MasterId();
  if (const auto match = GameManager::instance()) {
    const MultiplayerServer& rules = *match->multiPlayerServer;
    world.state = static_cast<int>(rules.State());
    world.round = rules.RoundStartTime();
    world.scores = {rules.GoodTeamScore(), rules.BadTeamScore()};
  }
  for (const auto& point : FindAll<SpawnPoint>())
    world.spawns.push_back(ToTriple(point->Transform().Position()));
  for (const auto& flag : FindAll<PickUpIntel>()) {
    world.flags.push_back(
        {static_cast<int>(flag->Team), ToTriple(flag->Owner().Position()), flag->CarrierId()});
  }
  return world;
}

void HoldAction(const std::string& name, float value) {
  if (!engine::InputMapping::Player(0)->Hold(name, value))
    throw std::runtime_error("there is no action " + name);
}

void SetRoundLengths(float roundSeconds, float restartSeconds) {
  if (roundSeconds > 0) content::RoundLengths::round = roundSeconds;
  if (restartSeconds > 0) content::RoundLengths::restart = restartSeconds;
}

Traffic RoomTraffic() {
  const auto traffic = online::Rooms().Traffic();
  return {static_cast<int64_t>(traffic.bytesIn), static_cast<int64_t>(traffic.bytesOut)};
}

}  // namespace driver
