#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/texture.h"
#include "game/data/currency.h"

namespace Tamrick::inline Dunmere {

struct RankData {
  int id = 1;
  std::string rankName, serverUrl;
  std::string imageName;
  Sprite image;         // the badge, which content draws for imageName
  int expRequired = 0;  // the score that ends this level
  RewardType rewardType = RewardType::Gold;
  int rewardAmount = 0;  // granted on reaching this level
  int energyRequiredToPlay = 1;

  void Members(JsonMembers& json);
};

struct RankListData {
  // The game's table, read when first asked for.
  static RankListData& Table();

  std::vector<RankData> ranks;  // by level

  // Null outside the table.
  const RankData* CurrentRank(int rankId) const;

  void Members(JsonMembers& json) { json("ranks", ranks); }
};

struct KillSign {
  int id = 0;  // its position in the table
  std::string name, description;
  int unlockCondition = 0;  // a level
  bool isLocked = false;

  void Members(JsonMembers& json);
};

struct KillSignData {
  // The game's table, read when first asked for.
  static KillSignData& Table();

  std::vector<KillSign> killSignList;

  // The nearest sign for a position outside the table.
  const KillSign& GetKillSign(int kilSignID) const;

  void Members(JsonMembers& json) { json("killSignList", killSignList); }
};

}  // namespace Tamrick::inline Dunmere
