#include "game/data/progression.h"

namespace Tamrick::inline Dunmere {

void RankData::Members(JsonMembers& json) {
  json("rankName", rankName);
  json("id", id);
  json("serverUrl", serverUrl);
  json("image", imageName);
  json("expRequired", expRequired);
  json("rewardType", rewardType);
  json("rewardAmount", rewardAmount);
  json("energyRequiredToPlay", energyRequiredToPlay);
}

const RankData* RankListData::CurrentRank(int rankId) const {
  return rankId >= 0 && rankId < std::ssize(ranks) ? &ranks[rankId] : nullptr;
}

void KillSign::Members(JsonMembers& json) {
  json("name", name);
  json("id", id);
  json("description", description);
  json("isLocked", isLocked);
  json("unlockCondition", unlockCondition);
}

const KillSign& KillSignData::GetKillSign(int kilSignID) const {
  return killSignList.at(std::max(0, std::min<int>(kilSignID, killSignList.size() - 1)));
}

}  // namespace Tamrick::inline Dunmere
