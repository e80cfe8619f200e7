/*
 * Turns each map into a level whose scene is built by code. RegisterMatchScenes stores a function
 * under the map's name, and when that runs, BuildMatch reads the mode from the room and adds the
 * rules, the map, the spawn zone, the kill volumes and the interface. AddRules comes first because
 * it returns the GameManager, with its mode set, that AddMatchInterface needs at the end.
 * MapCatalogue lists the maps under the same names, so its entries match registered levels.
 */
#include "content/match/match_scene.h"

#include "content/layers.h"
#include "content/match/match_interface.h"
#include "content/match/pickups.h"
#include "content/player/player_templates.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "game/data/tag.h"
#include "game/match/game_properties.h"
#include "game/match/game_zone.h"
#include "game/match/triggers.h"
#include "online/rooms/room_view.h"
#include "online/rooms/rooms.h"

namespace content {
namespace {

// Numbers of the views that belong to the scene itself. They are fixed and distinct, so that every
// machine that builds the scene gives the same view the same number.
enum SceneView { kRulesView = 1, kGoodFlagView, kBadFlagView };

// The marker's type tells whose spawn point it is. The points keep the order of the stands, and no
// stands give an empty list.
template <class Marker>
SpawnList AddSpawns(Object& zone, const std::vector<Stand>& stands) {
  SpawnList points;
  for (const Stand& stand : stands) {
    points.emplace_back(
        zone.AddChild("spawn", stand.position).SetLocalEuler({0, stand.yaw, 0}).Add<Marker>());
  }
  return points;
}

// Serves both modes with sides: the zone for flags is passed here as a GameTeamEliminationMatch
// too.
void AddSideSpawns(GameTeamEliminationMatch& zone, const MapLayout& layout) {
  zone.PlayerSpawnsGood = AddSpawns<SpawnPointGoodGuys>(zone.Owner(), layout.goodSpawns);
  zone.PlayerSpawnsBad = AddSpawns<SpawnPointBadGuys>(zone.Owner(), layout.badSpawns);
}

void AddZone(Object& scene, MPGameType mode, const MapLayout& layout) {
  Object& object = scene.AddChild("spawn-zone");
  object.tag = Tag::SPAWN_POINT;
  if (mode == MPGameType::TeamFlag) {
    auto& zone = object.Add<GameZoneIntelMatch>();
    AddSideSpawns(zone, layout);
    zone.GoodTeamIntel = AddFlag(scene, Team::good, layout.goodFlag, kGoodFlagView);
    zone.BadTeamIntel = AddFlag(scene, Team::bad, layout.badFlag, kBadFlagView);
  } else if (mode == MPGameType::TeamEliminationMatch) {
    AddSideSpawns(object.Add<GameTeamEliminationMatch>(), layout);
  } else {
    object.Add<GameZoneDeathMatch>().PlayerSpawns = AddSpawns<SpawnPointPlayer>(object, layout.spawns);
  }
}

void AddKillVolumes(Object& scene, const MapLayout& layout) {
  // Whoever falls out of the world, by whatever accident, dies there and can respawn.
  constexpr Volume kAbyss{{-2000, -1000, -2000}, {2000, -30, 2000}};
  Object& object = scene.AddChild("kill-volumes");
  object.layer = layer::kTrigger;
  object.Add<DieCollider>();
  // A copy, since the layout is const and the abyss has to be added to it.
  auto volumes = layout.killVolumes;
  volumes.push_back(kAbyss);
  // Corners may come in either order, as the size is taken without its sign. The abyss becomes a
  // box of 4000 by 970 by 4000 around {0, -515, 0}, with its top at -30.
  for (const auto& [corner, opposite] : volumes) {
    object.Add<Collider>(Shape::Box(glm::abs(opposite - corner), (corner + opposite) / 2.f),
                         ColliderOptions{.isStatic = true, .isTrigger = true});
  }
}

GameManager& AddRules(Object& scene, MPGameType mode) {
  Object& object = scene.AddChild("match");
  auto& rules = object.Add<MultiplayerServer>();
  rules.view = object.Add<online::RoomView>(kRulesView);
  // Read while the scene is built, so a later change to RoundLengths does not reach a match that
  // is already set up.
  rules.GameSetup.TimeLimit = RoundLengths::round;
  rules.GameTimeOut = RoundLengths::restart;
  object.Add<PlayerExtension>();

  auto& match = object.Add<GameManager>();
  match.GameType = mode;
  match.multiPlayerServer = rules;
  AddEffectPools(match.objectPoolScriptable);
  AddRewardPools(match.objectPoolScriptable);
  return match;
}

void BuildMatch(Object& scene, const MapDefinition& map) {
  const auto ofRoom = online::Rooms().Room().properties.Get<MPGameType>(GameProperties::MPGameType);
  // A room without the property, or with a mode that has no sides, is played as a death match. The
  // rules, the zone and the interface all get this one value and cannot disagree.
  const MPGameType mode = ofRoom && HasSides(*ofRoom) ? *ofRoom : MPGameType::DeathMatch;
  const MapLayout layout = map.layout();
  GameManager& match = AddRules(scene, mode);
  map.build(scene);
  AddZone(scene, mode, layout);
  AddKillVolumes(scene, layout);
  sounds::AddClickSource(scene);
  AddMatchInterface(scene, match, layout);
}

}  // namespace

void RegisterMatchScenes() {
  for (const MapDefinition& map : AllMaps()) {
    // The function runs after the loop is over, so it keeps its own copy of the map.
    online::RegisterLevel(std::string(map.name), [map](Object& scene) { BuildMatch(scene, map); });
  }
}

MapsList MapCatalogue() {
  MapsList catalogue;
  for (const MapDefinition& map : AllMaps()) {
    // Two maps would give six entries, with the three modes of a map next to each other.
    for (const auto mode : {MPGameType::DeathMatch, MPGameType::TeamEliminationMatch, MPGameType::TeamFlag}) {
      catalogue.mapsList.push_back({std::string(map.name), std::string(map.name), mode});
    }
  }
  return catalogue;
}

}  // namespace content
