#pragma once

#include "engine/widgets/image.h"
#include "game/data/accessories.h"
#include "game/gameplay_ui/cross_hair.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

// Swaps the cross-hair for a scope's picture or a pointer while the player aims.
class ZoomHandler : public TamrickBehaviour {
 public:
  Ref<CrossHair> crossHair;
  Ref<Object> gunPointer;
  Ref<Image> uiScope;

  void SetScopeSprite(const std::string& spritePath) const;
  void SetZoomUI(ScopeType scopeType, bool isZoomIn) const;

  void Enabled() override;
  void Disabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
