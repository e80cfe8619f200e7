/*
 * Mirrors the player's energy in a scene and keeps it in step with the service. Successful replies
 * to loads, additions and spends end in SetData, which overwrites the mirror and then raises
 * OnEnergyChange. Between replies, Frame counts a timer down and loads again when it runs out,
 * without touching the count. Requests take the account from the hub, so the hub must exist first.
 */
#include "game/data/energy_manager.h"

#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/tag.h"
#include "game/data/utilities.h"

namespace Tamrick::inline Dunmere {

namespace {

constexpr float kLongestRefill = 100000;
// A timer that has run out would otherwise ask a service that is down in every frame.
constexpr double kPauseAfterFailure = 1;

WebField AccountField() { return {Constants::EMAIL_PARAM, DataManager::instance()->playerProfile.PlayerId}; }

// Bounds the value before narrowing; 1e9 also fits an int, which TimerCountDown relies on for its
// cast.
float Narrowed(double seconds) { return static_cast<float>(std::clamp(seconds, -1e9, 1e9)); }

}  // namespace

void CurrentEnergyDataFromServer::Members(JsonMembers& json) {
  json("id", id);
  json("energy_required_per_play", energy_required_per_play);
  json("energy", energy);
  json("energy_refill_after", energy_refill_after);
  json("energy_pack", energy_pack);
  json("energy_pack_finish_after", energy_pack_finish_after);
}

void EnergyManager::Created() {
  if (const auto clicks = FindByTag(Tag::CLICK_SOUND_MANAGER)) gameAudioSource_ = clicks->Get<SoundSource>();
}

void EnergyManager::Enabled() {
  AdMessages::SendMessageForAds.Add(this, &EnergyManager::OnMessageFromAdShowManager);
  Run(Load());
}

void EnergyManager::Disabled() {
  AdMessages::SendMessageForAds.Remove(this, &EnergyManager::OnMessageFromAdShowManager);
}

// The timers advance only in Frame, so a return from a pause asks for fresh values.
void EnergyManager::AppPaused(bool paused) {
  if (!paused) Run(Load());
}

void EnergyManager::Frame() {
  bool ranOut = false;
  // Only one timer moves in a frame: a running pack holds the refill countdown, and a full count
  // without a pack moves neither.
  if (isEnergyPackAvailable) {
    energyPackRemainTime -= Clock::Delta();
    ranOut = energyPackRemainTime < 0;
  } else if (energyCount != Constants::MAX_ENERGY_COUNT) {
    energyCountTimer = std::clamp(energyCountTimer - Clock::Delta(), 0.f, kLongestRefill);
    ranOut = energyCountTimer == 0;
  }
  // A timer stays run out until a reply resets it. isDataLoading prevents a second request
  // meanwhile, and after a failure at 20.0 the next attempt waits until 21.0.
  if (ranOut && !isDataLoading && Clock::RealNow() >= nextLoadAt_) Run(Load());
}

Sequence EnergyManager::Load() {
  isDataLoading = true;
  auto request = Post<LocalEnergy>(Constants::LOCAL_ENERGY_GET_URL, {AccountField()});
  const auto reply = co_await request;
  isDataLoading = false;
  if (reply) {
    SetData(*reply->data);
  } else {
    nextLoadAt_ = Clock::RealNow() + kPauseAfterFailure;
  }
}

Pending<WebResult<LocalEnergy>> EnergyManager::AddEnergy(int energyAmount, std::string refund) {
  auto request = ReadReply<LocalEnergy>(DataManager::instance()->outbox->Perform(
      Constants::LOCAL_ENERGY_ADD_POST_URL, {AccountField(), {Constants::ENERGY_PARAM, energyAmount}},
      std::move(refund)));
  // Waits on the same request that the caller receives, so the mirror is updated even if the
  // caller ignores the result.
  Run(TakeOver(request));
  return request;
}

Sequence EnergyManager::TakeOver(Pending<WebResult<LocalEnergy>> request) {
  const auto reply = co_await request;
  if (reply) SetData(*reply->data);
}

Pending<bool> EnergyManager::SubstructEnergy(int amount, EnergyAvilableCallback callbackEnum) {
  Pending<bool> spent;
  if (spending_) return spent;
  // Checked against the mirror first: with 2 units, a spend of 3 is refused without a request.
  if (energyCount < amount) {
    onNotEnoughEnergy();
    spent.Fulfil(false);
    return spent;
  }
  if (gameAudioSource_) gameAudioSource_->PlayOnce(energyReduceAudioClip);
  Run(Spend(amount, callbackEnum, spent));
  return spent;
}

// The outbox tries until the service answers, which is the same answer however often the spend arrives.
Sequence EnergyManager::Spend(int amount, EnergyAvilableCallback callbackEnum, Pending<bool> spent) {
  auto request = ReadReply<LocalEnergy>(DataManager::instance()->outbox->Perform(
      Constants::LOCAL_ENERGY_SPENT_GET_URL, {AccountField(), {Constants::ENERGY_PARAM, amount}}));
  spending_ = true;
  const auto reply = co_await request;
  // Cleared before the events below, so a listener can start another spend from its handler.
  spending_ = false;
  if (reply) {
    SetData(*reply->data);
    OnEnergyAvilable(callbackEnum);
  } else if (reply.IsRefused()) {
    // The service refused what the mirror allowed, so the mirror is loaded again.
    onNotEnoughEnergy();
    Refresh();
  }
  spent.Fulfil(static_cast<bool>(reply));
}

void EnergyManager::SetData(const CurrentEnergyDataFromServer& currentDataFromServer) {
  isEnergyPackAvailable = currentDataFromServer.energy_pack >= 0;
  energyPackRemainTime = Narrowed(currentDataFromServer.energy_pack_finish_after);
  energyCount = currentDataFromServer.energy;
  energyCountTimer = Narrowed(currentDataFromServer.energy_refill_after);
  energyRequiredToPlay = currentDataFromServer.energy_required_per_play;
  // Raised last, so that listeners read a complete set of new values.
  OnEnergyChange();
}

std::string EnergyManager::TimerCountDown() const {
  if (!isEnergyPackAvailable) return TimeUtility::GetTimeInMinSecs(energyCountTimer);
  // For 7384 seconds this gives 2 hours, and the remaining 184 seconds go to the minutes part.
  const int seconds = static_cast<int>(energyPackRemainTime);
  return fmt::format("{} Hr {}", seconds / 3600, TimeUtility::GetTimeInMinSecs(seconds % 3600));
}

void EnergyManager::OnMessageFromAdShowManager(AdMessage msgType) {
  if (msgType == AdMessage::EnergyVideoWatched) {
    AddEnergy(1);
  } else {
    isVideoAvailable = msgType == AdMessage::VideoAvailable;
    onVideoAvailabilityChanged();
  }
}

}  // namespace Tamrick::inline Dunmere
