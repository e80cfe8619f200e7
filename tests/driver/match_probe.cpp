/*
 * Turns the running match into the plain values that the driver reports, and passes a few settings
 * the other way. ReadWorld gathers players, room, rules, spawns and flags, and calls on
 * ReadResults, which reads the texts of the game over panel rather than the match's own figures,
 * so the results are those on show.
 */
#include "content/match/match_scene.h"
#include "driver/probes.h"
#include "engine/input/input_mapping.h"
#include "game/gameplay_ui/game_over_panel.h"
#include "game/match/game_manager.h"
#include "game/match/pick_up_intel.h"
#include "game/match/spawn_point.h"
#include "online/rooms/rooms.h"

namespace driver {

using namespace Tamrick;

namespace {

void ReadRows(const GamePlayUI::PlayerRows& rows, const std::string& section, Results& results) {
  for (const auto& row : rows) {
    // Inactive rows are skipped, so the rest keep their order but can be fewer than the list
    // holds.
    if (!row->Owner().IsActive()) continue;
    // A row may lack some of its texts; those come out as empty strings.
    const auto shown = [](const Ref<engine::Text>& text) { return text ? text->text : std::string(); };
    results.rows.push_back(
        {section, shown(row->name), shown(row->score), shown(row->kills), shown(row->deaths)});
  }
}

std::optional<Results> ReadResults(const GameManager& match) {
  const auto panel = match.panelManager->gameOverPanel.As<GamePlayUI::GameOverPanel>();
  if (!panel || !panel->Owner().IsActive() || !panel->results->IsActive()) return std::nullopt;
  Results results;
  // The page component found on the result object tells the mode. A death match page alone leaves
  // scores and outcomes empty.
  if (const auto page = panel->gameResult->Get<GamePlayUI::GameResultDeathMatch>()) {
    ReadRows(page->playerItemList, "players", results);
  }
  if (const auto page = panel->gameResult->Get<GamePlayUI::GameResultTeamMatch>()) {
    ReadRows(page->protectorPlayerItemList, "good", results);
    ReadRows(page->predatorsPlayerItemList, "bad", results);
    ReadRows(page->spectratorsPlayerItemList, "spectators", results);
    results.scores = {page->goodTeamScore->text, page->badTeamScore->text};
    results.outcomes = {page->goodTeamResult->text, page->badTeamResult->text};
  }
  if (const auto own = panel->yourResult->Get<GamePlayUI::PlayerGameResultUI>();
      own && own->bestPlayer->IsActive()) {
    results.best = own->bestPlayerName->text;
  }
  return results;
}

}  // namespace

World ReadWorld() {
  World world;
  world.players = ReadPlayers();
  world.room = online::Rooms().Room().name;
  world.master = online::Rooms().MasterId();
  // Without a match, state, round, scores and results keep their defaults, while the rest is still
  // read.
  if (const auto match = GameManager::instance()) {
    const MultiplayerServer& rules = *match->multiPlayerServer;
    world.state = static_cast<int>(rules.State());
    world.round = rules.RoundStartTime();
    world.scores = {rules.GoodTeamScore(), rules.BadTeamScore()};
    world.results = ReadResults(*match);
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
  // Zero or less keeps the current length, which is what main passes when an option is absent.
  if (roundSeconds > 0) content::RoundLengths::round = roundSeconds;
  if (restartSeconds > 0) content::RoundLengths::restart = restartSeconds;
}

Traffic RoomTraffic() {
  const auto traffic = online::Rooms().Traffic();
  return {static_cast<int64_t>(traffic.bytesIn), static_cast<int64_t>(traffic.bytesOut)};
}

}  // namespace driver
