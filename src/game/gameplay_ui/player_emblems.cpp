/*
 * Turns the kill sign and rank numbers into sprites. A kill sign is looked up by its table id
 * written as text, while a rank's entry holds its own image.
 */
#include "game/gameplay_ui/player_emblems.h"

#include "game/data/data_manager.h"
#include "game/data/progression.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

Sprite KillSignSprite(int killSignId) {
  const std::string key = std::to_string(KillSignData::Table().GetKillSign(killSignId).id);
  return DataManager::instance()->objectManager.GetSprite(TypeOfList::KillSign, key);
}

Sprite RankSprite(int rankId) {
  const RankData* rank = RankListData::Table().CurrentRank(rankId);
  return rank ? rank->image : Sprite();
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
