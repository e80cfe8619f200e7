#include "game/match/pick_up_intel.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/match/game_manager.h"
#include "game/match/game_properties.h"
#include "game/match/player_flag.h"
#include "game/match/triggers.h"
#include "game/player/player_controller.h"
#include "online/rooms/room_view.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Dunmere {
namespace {

using online::RoomView;
using online::Sender;
using online::Target;

constexpr float kCaptureDistance = 2;
constexpr float kLongestDrop = 6;

const RoomView& ViewOf(const PlayerController& player) { return *player.Owner().Get<RoomView>(); }

}  // namespace

void PickUpBase::Created() { view->Declare("OnPickup", Sender::Anyone, this, &PickUpBase::OnPickupCall); }

void PickUpBase::TriggerEntered(Collider& other) {
  if (const auto player = LivingPlayerOf(other); player && CanBePickedUpBy(*player)) PickupObject(*player);
}

void PickUpBase::PickupObject(const PlayerController& player) {
  view->Call("OnPickup", Target::AllThroughServerBuffered, ViewOf(player).Id());
}

void PickUpBase::OnPickupCall(int viewId) {
  const auto touching = RoomView::Find(viewId);
  const auto player = touching ? touching->Owner().Get<PlayerController>() : nullptr;
  if (player && CanBePickedUpBy(*player)) OnPickup(*player);
}

Ref<PickUpIntel> PickUpIntel::GetFlag(Dunmere::Team team) {
  return team == Team::good ? GoodTeamIntel : BadTeamIntel;
}

Team PickUpIntel::GetOtherTeam(Dunmere::Team team) { return team == Team::good ? Team::bad : Team::good; }

void PickUpIntel::Created() {
  PickUpBase::Created();
  view->Declare("OnDrop", Sender::Master, this, &PickUpIntel::OnDrop);
  view->Declare("OnReturn", Sender::Master, this, &PickUpIntel::OnReturn);
  view->Declare("OnCapture", Sender::Master, this, &PickUpIntel::OnCapture);
  m_HomePosition = Owner().Position();
  (Team == Team::good ? GoodTeamIntel : BadTeamIntel) = this;
}

void PickUpIntel::AfterFrame() {
  const bool carrierLives = m_CarryingPlayer && m_CarryingPlayer->IsAlive;
  if (carrierLives) Owner().SetPosition(m_CarryingPlayer->flagHoldPosition->Position());
  // It runs on every client and stays run out, so that a new master carries on where the old one left.
  if (m_ReturnTimer) *m_ReturnTimer -= Clock::Delta();
  if (!view->IsMine()) return;

  if (IsCarried() && !carrierLives) {
    DropFlag();
  } else if (IsCarried()) {
    const Vec3 goal = GetFlag(GetOtherTeam(Team))->m_HomePosition;
    if (Distance(Owner().Position(), goal) < kCaptureDistance) CaptureFlag();
  } else if (m_ReturnTimer && *m_ReturnTimer <= 0) {
    ReturnFlag();
  }
}

bool PickUpIntel::CanBePickedUpBy(const PlayerController& player) const {
  return !IsCarried() && (player.Team != Team || !IsHome());
}

void PickUpIntel::OnPickup(PlayerController& player) {
  if (player.Team == Team) return ReturnFlag();
  m_CarryingPlayer = player;
  carrierId_ = ViewOf(player).OwnerId();
  m_ReturnTimer.reset();
  flagObject->SetActive(false);
  // Switched on again, it also notices a player who stands there already.
  trigger->SetEnabled(false);
  Announce(FlagMessageType::PICKUP);
  player.playerFlag->userHasFlag = true;
  player.playerFlag->ActivateCapturedFlag(Team);
}

void PickUpIntel::DropFlag() {
  const Vec3 held = Owner().Position();
  const auto below = Physics::CastRay(held, -kUp, kLongestDrop, {ground});
  view->Call("OnDrop", Target::AllBuffered, below ? below.point : held);
}

void PickUpIntel::ReturnFlag() {
  if (view->IsMine()) view->Call("OnReturn", Target::AllBuffered);
}

// The score is raised by the sender, so a capture that is replayed or reaches a new master adds nothing.
void PickUpIntel::CaptureFlag() {
  view->Call("OnCapture", Target::AllBuffered);
  IncreaseEnemyScore();
}

void PickUpIntel::IncreaseEnemyScore() const { RaiseTeamScore(GetOtherTeam(Team)); }

void PickUpIntel::OnDrop(Vec3 position) {
  Announce(FlagMessageType::DROP);
  PutDown(position);
  m_ReturnTimer = ReturnTime;
}

// A pickup that reached the server first stands: the master gets it after its own call and accepts it too.
void PickUpIntel::OnReturn() {
  if (IsCarried()) return;
  Announce(FlagMessageType::RETURN);
  ResetPosition();
}

void PickUpIntel::OnCapture() {
  Announce(FlagMessageType::CAPTURE);
  ResetPosition();
}

void PickUpIntel::ResetPosition() {
  PutDown(m_HomePosition);
  // A joiner's flag starts at home, so what led here is of no use to anybody.
  if (view->IsMine()) view->ClearBufferedCalls();
}

void PickUpIntel::PutDown(Vec3 position) {
  if (m_CarryingPlayer) m_CarryingPlayer->playerFlag->ResetFlags();
  m_CarryingPlayer = nullptr;
  carrierId_ = -1;
  m_ReturnTimer.reset();
  Owner().SetPosition(position);
  flagObject->SetActive(true);
  trigger->SetEnabled(true);
}

void PickUpIntel::Announce(FlagMessageType type) const {
  if (const auto call = RoomView::CurrentCall(); call && call->replayed) return;
  GameManager::instance()->MessageRelatedToFlagMatch({Team, type, carrierId_});
  onChanged(type);
}

}  // namespace Tamrick::inline Dunmere
