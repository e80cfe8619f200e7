/*
 * Keeps the spectator camera on a target, either one handed in or the first player found in play.
 * AfterFrame picks another player when the watched one drops out, and returns to the default when
 * nobody is left.
 */
#include "game/gameplay_ui/spectrator_handler.h"

#include "game/match/game_manager.h"
#include "game/player/player_controller.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

namespace {

bool IsInPlay(const Ref<Object>& object) { return object && object->IsActiveInTree(); }

Ref<Object> FirstOtherPlayerInPlay() {
  for (const auto& [id, player] : GameManager::allPlayersInGame) {
    if (player && IsInPlay(player->Owner())) return player->Owner();
  }
  return nullptr;
}

}  // namespace

void SpectratorHandler::Created() {
  defaultPosition = Owner().Position();
  defaultRottion = Owner().Rotation();
}

void SpectratorHandler::SetSpectrator(const Ref<Object>& newTarget, bool isCameraActive, bool watchesOthers) {
  isOtherPlayerSpectat = watchesOthers;
  // When watching others, newTarget is ignored.
  target = watchesOthers ? FirstOtherPlayerInPlay() : newTarget;
  SetCamera(isCameraActive);
}

void SpectratorHandler::AfterFrame() {
  if (isOtherPlayerSpectat && !IsInPlay(target)) target = FirstOtherPlayerInPlay();
  if (!IsInPlay(target)) return SetToDefault();
  // The offset applies only to other players; a target handed in is followed at its exact
  // position.
  Owner().SetPosition(target->Position() + (isOtherPlayerSpectat ? tragetOffecet : Vec3(0)));
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
