/*
 * Declares the leaderboard's record, its row and the list that loads it. The JSON reply is read
 * through the Members functions into PlayerServerInfo records, which the list keeps and passes to
 * its rows.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/widgets/text.h"
#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline UI {

struct PlayerServerInfo {
  int place = 0;
  std::string name;
  int score = 0, kills = 0, deaths = 0;
  int rank = 0;  // the level

  void Members(JsonMembers& json);
};

class PlayerRankinBar : public Component {
 public:
  Ref<Text> place, name, level, score, kills, deaths, killRatio;

  void SetupPlayerInfo(const PlayerServerInfo& serverInfo);
  // Halves go to the even neighbour.
  static std::string Round(float value, int digits);
};

// Downloads the leaderboard each time it is shown.
class PlayerRanking : public Component {
 public:
  Template playerInfoBarPrefeb;
  Ref<Object> playerInfoBarParent, scrollView, noPlayerFoundPopup, loading;
  Ref<Text> topTextValue;
  // The latest successful reply, in the order in which the rows show it.
  std::vector<PlayerServerInfo> playerServerInfo;

  void OnDataLoaded();

  void Enabled() override { Run(Load()); }

 private:
  // The reply's outer object, whose "data" field holds the players.
  struct RankingServerData {
    std::vector<PlayerServerInfo> data;

    void Members(JsonMembers& json) { json("data", data); }
  };

  Sequence Load();

  // May be longer than playerServerInfo, as surplus rows are hidden and kept.
  std::vector<Ref<PlayerRankinBar>> playerRankinBarList;
};

}  // namespace Tamrick::inline Dunmere::inline UI
