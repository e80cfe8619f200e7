/*
 * Loads the leaderboard and shows it as a list of reusable rows. Load drives the request and the
 * visible state, OnDataLoaded matches the number of rows to the reply, and each row formats its
 * own player.
 */
#include "game/ui/profile/player_ranking.h"

#include "game/data/web.h"

namespace Tamrick::inline Dunmere::inline UI {

void PlayerServerInfo::Members(JsonMembers& json) {
  json("place", place);
  json("name", name);
  json("score", score);
  json("kills", kills);
  json("rank", rank);
  json("deaths", deaths);
}

void PlayerRankinBar::SetupPlayerInfo(const PlayerServerInfo& serverInfo) {
  place->text = std::to_string(serverInfo.place);
  name->text = serverInfo.name;
  level->text = std::to_string(serverInfo.rank);
  score->text = std::to_string(serverInfo.score);
  kills->text = std::to_string(serverInfo.kills);
  deaths->text = std::to_string(serverInfo.deaths);
  // Counting at least one death avoids a division by zero: 3 kills and 0 deaths give "3", and 5
  // kills with 4 deaths give 1.25, shown as "1.2".
  killRatio->text =
      Round(static_cast<float>(serverInfo.kills) / static_cast<float>(std::max(serverInfo.deaths, 1)), 1);
}

std::string PlayerRankinBar::Round(float value, int digits) {
  const float scale = std::pow(10.f, static_cast<float>(digits));
  const float rounded = std::nearbyint(value * scale) / scale;
  // The general format drops trailing zeros, so 2.0 prints as "2".
  return std::isnan(rounded) ? "0" : fmt::format("{:.7g}", rounded);
}

Sequence PlayerRanking::Load() {
  noPlayerFoundPopup->SetActive(false);
  loading->SetActive(true);
  auto request = Get<RankingServerData>(Constants::TOP_PLAYER_DATA_GET_URL);
  const auto reply = co_await request;
  if (reply) {
    playerServerInfo = reply->data;
    OnDataLoaded();
  }
  loading->SetActive(false);
  scrollView->SetActive(static_cast<bool>(reply));
  // A failed request shows the popup even when rows from an earlier load exist, since the scroll
  // view is hidden then.
  noPlayerFoundPopup->SetActive(!reply || playerRankinBarList.empty());
}

void PlayerRanking::OnDataLoaded() {
  const size_t count = playerServerInfo.size();
  if (count == 0) return;
  topTextValue->text = fmt::format("TOP {}", count);
  // Rows are only ever added and then reused. After 50 players, a reply with 30 refills the first
  // 30 rows and hides the other 20.
  while (playerRankinBarList.size() < count) {
    playerRankinBarList.push_back(
        Instantiate(playerInfoBarPrefeb, playerInfoBarParent).Get<PlayerRankinBar>());
  }
  for (size_t row = 0; row < playerRankinBarList.size(); ++row) {
    playerRankinBarList[row]->Owner().SetActive(row < count);
    if (row < count) playerRankinBarList[row]->SetupPlayerInfo(playerServerInfo[row]);
  }
}

}  // namespace Tamrick::inline Dunmere::inline UI
