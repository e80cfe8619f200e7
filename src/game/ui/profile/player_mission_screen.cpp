/*
 * Shows the missions with a countdown, and handles claims and skips. SetTime runs each frame and
 * calls Refresh at zero; a good reply passes through Apply into the hub's list, from which
 * SetMissionUI redraws the rows. OnClaim pays and marks the record at once, then posts the list.
 * OnSkipButtonClick charges, shows the mission as done through skipping_ and waits for the answer.
 * The callbacks store a reply before they test whether the screen still exists, so the result is
 * kept after the menu is left.
 */
#include "game/ui/profile/player_mission_screen.h"

#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"
#include "game/data/utilities.h"
#include "game/ui/shell/top_menu.h"

namespace Tamrick::inline Dunmere::inline UI {
namespace {

using MissionReply = WebResult<ServerMissionData>;

constexpr float kLongestWait = 100000;
// After a failed refresh; the timer stays at 0 then, and would ask again at once.
constexpr double kSecondsBeforeRetry = 10;
constexpr int kSecondsInDay = 24 * 3600;

std::vector<PlayerMission>& Missions() { return DataManager::instance()->playerMissionData.playerMissions; }

Pending<MissionReply> CallMissions(const Endpoint& url, std::vector<WebField> fields = {}) {
  const DataManager& hub = *DataManager::instance();
  fields.insert(fields.begin(), {Constants::EMAIL_PARAM, hub.playerProfile.PlayerId});
  return ReadReply<ServerMissionData>(hub.outbox->Send(url, std::move(fields)));
}

// A reply may be older than a claim, which must not be offered again.
void Apply(ServerMissionData reply) {
  // If mission 7 is claimed here and the reply says it is not, the local record replaces the one
  // in the reply. Missions that the reply leaves out are dropped, even claimed ones.
  for (PlayerMission& mission : reply.data) {
    const auto known = std::ranges::find(Missions(), mission.MissionId, &PlayerMission::MissionId);
    if (known != Missions().end() && known->Claimed) mission = *known;
  }
  DataManager& hub = *DataManager::instance();
  hub.playerMissionData = {std::move(reply.data), reply.refresh_after};
  hub.SaveMissionScriptableDataToLocal();
}

void ApplyOrFallBack(const MissionReply& reply) {
  reply ? Apply(*reply) : DataManager::instance()->LoadMissionScriptableDataFromLocal();
}

}  // namespace

void MissionUI::SetData(const PlayerMission& mission) {
  Show({.name = mission.MissionName,
        .detail = mission.Description,
        .rewardType = mission.RewardType,
        .reward = mission.RewardAmount,
        .progress = mission.CurrentCompleted,
        .target = mission.TotalToComplete,
        .isCompleted = mission.Completed,
        .isClaimed = mission.Claimed});
  missionIcon->sprite =
      DataManager::instance()->objectManager.GetSprite(TypeOfList::Mission, mission.MissionImageName);
  skipByValueText->text = fmt::format("Skip By {}", mission.SkipByAmount);
  skipValueIcon->sprite = CurrencySprite(mission.SkipByType);
  skipButton->SetActive(!mission.Completed && !mission.Claimed);
}

void PlayerMissionScreen::SetMissionUI() {
  noMissions->SetActive(Missions().empty());
  // A row without a mission is hidden rather than left with old data.
  for (size_t row = 0; row < missionUI.size(); ++row) {
    missionUI[row]->Owner().SetActive(row < Missions().size());
    if (row >= Missions().size()) continue;
    PlayerMission shown = Missions()[row];
    if (skipping_.contains(shown.MissionId)) shown.Completed = shown.Claimed = true;
    missionUI[row]->SetData(shown);
  }
}

std::string PlayerMissionScreen::TimerCountDown(int countDown) {
  // 90000 seconds leave 3600 after the whole day is taken off, and exactly 86400 leave 0.
  return TimeUtility::TimerCountDown(static_cast<float>(countDown % kSecondsInDay));
}

void PlayerMissionScreen::SetTime() {
  float& timer = DataManager::instance()->playerMissionData.timer;
  timer = Clamp(timer - Clock::Delta(), 0.f, kLongestWait);
  timerText->text = TimerCountDown(static_cast<int>(timer));
  // The timer can stay at zero for many frames, so isDataLoading keeps a single refresh under way
  // and retryAt_ spaces the attempts after a failure.
  if (timer <= 0 && !isDataLoading && Clock::RealNow() >= retryAt_) Refresh();
}

void PlayerMissionScreen::Refresh() {
  isDataLoading = true;
  CallMissions(Constants::MISSION_GET_URL)
      .Then([self = Ref<PlayerMissionScreen>(this)](const MissionReply& reply) {
        ApplyOrFallBack(reply);
        if (!self) return;
        self->isDataLoading = false;
        if (!reply) self->retryAt_ = Clock::RealNow() + kSecondsBeforeRetry;
        self->SetMissionUI();
      });
}

// A number outside the list, negative or too large, gives null. The pointer is good only until
// Apply replaces the list.
PlayerMission* PlayerMissionScreen::OpenMission(int missionNo) const {
  if (missionNo < 0 || missionNo >= std::ssize(Missions())) return nullptr;
  PlayerMission& mission = Missions()[missionNo];
  return mission.Claimed || skipping_.contains(mission.MissionId) ? nullptr : &mission;
}

void PlayerMissionScreen::OnClaim(int missionNo) {
  PlayerMission* mission = OpenMission(missionNo);
  if (!mission || !mission->Completed) return;
  if (mission->RewardType == RewardType::Cash) {
    topMenu->AddCash(mission->RewardAmount);
  } else {
    topMenu->AddGold(mission->RewardAmount);
  }
  // Set before the list is saved and posted, so that both carry the claim. A second click then
  // finds no open mission, and Apply keeps the claim if an older reply arrives.
  mission->Claimed = true;
  DataManager::instance()->SaveMissionScriptableDataToLocal();
  SetMissionUI();
  CallMissions(Constants::MISSION_POST_URL, {{Constants::DATA_PARAM, ToJson(Missions())}})
      .Then([self = Ref<PlayerMissionScreen>(this)](const MissionReply& reply) {
        if (reply) Apply(*reply);
        if (self) self->SetMissionUI();
      });
}

void PlayerMissionScreen::OnSkipButtonClick(int missionNo) {
  const PlayerMission* mission = OpenMission(missionNo);
  if (!mission) return;
  SendAnalyticsEvent("SkipMission", {{"Mission", mission->MissionName}});
  const CostType currency = mission->SkipByType == RewardType::Cash ? CostType::Cash : CostType::Gold;
  // Copied out because the answer comes later, when the list behind the pointer may have been
  // replaced.
  const int id = mission->MissionId, price = mission->SkipByAmount;
  if (!topMenu->Substruct(currency, price)) return;
  // Goes in before the redraw, which then shows the row as done, and blocks a second skip or a
  // claim through OpenMission.
  skipping_.insert(id);
  SetMissionUI();
  // The outbox sends it until the service answers; what it answers is what the screen shows.
  const DataManager& hub = *DataManager::instance();
  ReadReply<ServerMissionData>(
      hub.outbox->Perform(Constants::MISSION_SKIP_URL,
                          {{Constants::EMAIL_PARAM, hub.playerProfile.PlayerId}, {Constants::MISSION_ID, id}},
                          ServerDataManager::RefundOf(currency, price)))
      .Then([self = Ref<PlayerMissionScreen>(this), id](const MissionReply& reply) {
        if (reply) Apply(*reply);
        if (!self) return;
        // Removed whatever the answer, so after a failure the row shows its record again.
        // SetPlayerMoney follows because a refund may have changed the balance.
        self->skipping_.erase(id);
        self->topMenu->SetPlayerMoney();
        self->SetMissionUI();
      });
}

}  // namespace Tamrick::inline Dunmere::inline UI
