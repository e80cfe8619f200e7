/*
 * Runs the panels between arriving in a map and playing: loading, choosing a side, waiting to
 * spawn and the fading mode banner. The panels report choices as UI events and leave acting on
 * them to the listeners. Team choice rests on flags that ShowSide stores at each recount, on
 * enabling and whenever a player enters, leaves or changes properties; OnSelectTeam reads these
 * flags rather than counting again.
 */
#include "game/gameplay_ui/pre_match_panels.h"

#include "engine/scene/resources.h"
#include "game/data/data_manager.h"
#include "game/match/game_manager.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

namespace {

// Each name is both the key that Of compares, case included, and the last part of the picture's
// resource path, so renaming an entry affects both.
constexpr MapBriefing kBriefings[] = {
    {"Terminal",
     "Bay area near dock is under conflict. Lots of containers, heavy machineries, old godowns makes it easy "
     "to hide and shoot but it equally make it difficult to find and shoot. "},
    {"Nuke",
     "Turning power generation facility into dark place to enrich nuclear fissile material to gain step "
     "ahead. "},
    {"Inferno",
     "Network of underground tunnels beneath secret hideout providing idle place to research and launch new "
     "attacks secretly. "},
    {"AirBase",
     "Attack on airbase launched to achieve strategic advantage, to hold firm presence is required. "
     "Scattered luggage, trolleys etc. make it difficult to move. "},
};

bool IsRoundOver() { return GameManager::instance()->multiPlayerServer->State() == GameState::GameOver; }

}  // namespace

const MapBriefing* MapBriefing::Of(std::string_view mapName) {
  const auto* found = std::ranges::find(kBriefings, mapName, &MapBriefing::name);
  return found == std::end(kBriefings) ? nullptr : found;
}

void LoadingPanel::Enabled() {
  const auto& missions = DataManager::instance()->playerMissionData.playerMissions;
  for (size_t i = 0; i < missionText.size(); ++i) {
    // The row is the text's parent. With three rows and two missions, the third row is hidden;
    // missions beyond the last row are not shown.
    missionText[i]->Owner().Parent()->SetActive(i < missions.size());
    if (i < missions.size()) missionText[i]->text = missions[i].Description;
  }
  mapName->text = CurrentGame::Shared().GetMapName();
  const MapBriefing* briefing = MapBriefing::Of(mapName->text);
  if (!briefing) return;
  if (const auto picture = Resources::Load<Sprite>(briefing->PicturePath())) mapLoadingBg->sprite = *picture;
  mapDescription->text = briefing->description;
}

// The picture fills the window: a match needs its memory more.
void LoadingPanel::Disabled() {
  // The sprite is let go before the release, since a picture still held here would count as used.
  if (mapLoadingBg) mapLoadingBg->sprite = {};
  Resources::ReleaseUnused();
}

void SelectTeamPanel::OnSelectTeam(int teamID) const {
  const bool isGood = teamID == teamA.id;
  const Team& side = isGood ? teamA : teamB;
  // An id that is not teamA's is tested against teamB's, so an unknown id ends here, as does a
  // side that is full or too strong.
  if (teamID != side.id || side.isOverPowered || side.isFull) return;
  InvokeEvent(UIActionType::SELECT_TEAM, isGood ? Dunmere::Team::good : Dunmere::Team::bad);
  PlayerProfile& profile = DataManager::instance()->playerProfile;
  ++(isGood ? profile.protectorSelectionCount : profile.predatorSelectionCount);
}

void SelectTeamPanel::SetTeamData() {
  MultiplayerServer& rules = *GameManager::instance()->multiPlayerServer;
  // Has to come before the totals are read on the next line.
  rules.SetUpTotalPlayersItem();
  ShowCounts(rules.TotalGoodPlayers, rules.TotalBadPlayers, rules.TotalSpectrators);
}

void SelectTeamPanel::ShowCounts(int good, int bad, int spectators) {
  ShowSide(teamA, good, bad);
  ShowSide(teamB, bad, good);
  serverFull->SetActive(good + bad >= maxNoOfPlayers);
  spectatorText->text = std::to_string(spectators) + " Spectators";
}

void SelectTeamPanel::ShowSide(Team& side, int players, int others) const {
  // With the default limit of 2, a side of 3 against 1 is closed, while 2 against 1 stays open.
  // The difference is negative for the smaller side, which this test therefore leaves open.
  side.isOverPowered = players - others >= maxNoOfPlayersDifferenceAllowed;
  side.isFull = players >= maxNoOfPlayersInOneTeam;
  side.noOfPlayersText->text = std::to_string(players) + " Players";
  side.overPowerText->text = overPoweredText;
  side.overPowerParentObj->SetActive(side.isOverPowered);
}

void SpawnPanel::Enabled() {
  if (!IsRoundOver()) return;
  pleaseWait->SetActive(true);
  tapToPlay->SetActive(false);
  Every(0.1f, 5, &SpawnPanel::CheckGameState);
}

void SpawnPanel::CheckGameState() {
  if (IsRoundOver()) return;
  tapToPlay->SetActive(true);
  pleaseWait->SetActive(false);
  // The check repeats until the round is no longer over, then cancels itself.
  CancelDelayed(&SpawnPanel::CheckGameState);
}

Sequence GameModeSprite::FadeOut() {
  co_await Seconds(waitTime);
  while (gameModeCanvasGroup->opacity > 0) {
    // MoveTowards stops exactly at 0, which ends the loop. At a speed of 1 a full fade takes about
    // a second; the speed must be positive for the event below to be reached.
    gameModeCanvasGroup->opacity = MoveTowards(gameModeCanvasGroup->opacity, 0, Clock::Delta() * alphaSpeed);
    co_await NextFrame();
  }
  InvokeEvent(UIActionType::GAME_MODE_ANIMATION_OVER);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
