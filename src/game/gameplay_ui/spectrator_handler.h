#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// The camera that shows the map while the local player is out of play. Its object is tagged "Spectator".
class SpectratorHandler : public Component {
 public:
  Ref<Object> spectratorCamera;
  Vec3 tragetOffecet{0};  // from another player who is watched

  // When it watches others it picks its own target, and the next when that one is gone.
  void SetSpectrator(const Ref<Object>& newTarget, bool isCameraActive, bool watchesOthers);
  void SetCamera(bool isOn) const { spectratorCamera->SetActive(isOn); }
  void SetToDefault() const { Owner().SetPosition(defaultPosition).SetRotation(defaultRottion); }

  void Created() override;
  void AfterFrame() override;

 private:
  Ref<Object> target;
  bool isOtherPlayerSpectat = false;
  Vec3 defaultPosition{0};
  Quat defaultRottion = kNoTurn;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
