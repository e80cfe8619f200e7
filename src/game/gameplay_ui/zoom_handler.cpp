/*
 * Listens to the gun's static events while enabled and turns them into what is visible: the
 * cross-hair, the scope picture or the pointer.
 */
#include "game/gameplay_ui/zoom_handler.h"

#include "engine/scene/resources.h"
#include "game/weapon/gun.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void ZoomHandler::Enabled() {
  Gun::SetScopeSprite.Add(this, &ZoomHandler::SetScopeSprite);
  Gun::UpdateZoomUI.Add(this, &ZoomHandler::SetZoomUI);
  // Starts unzoomed, with the cross-hair on and the scope picture off.
  if (uiScope) SetZoomUI(ScopeType::Scope, false);
}

void ZoomHandler::Disabled() {
  Gun::SetScopeSprite.RemoveAll(this);
  Gun::UpdateZoomUI.RemoveAll(this);
}

void ZoomHandler::SetScopeSprite(const std::string& spritePath) const {
  const auto sprite = Resources::Load<Sprite>(spritePath);
  // A path that loads nothing gives an empty sprite, so the previous scope's picture does not
  // stay.
  uiScope->sprite = sprite ? *sprite : Sprite();
}

void ZoomHandler::SetZoomUI(ScopeType scopeType, bool isZoomIn) const {
  crossHair->Enable(!isZoomIn);
  // For RenderTexture only the cross-hair changes.
  if (scopeType == ScopeType::Scope) {
    uiScope->Owner().SetActive(isZoomIn);
  } else if (scopeType != ScopeType::RenderTexture) {
    gunPointer->SetActive(isZoomIn);
  }
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
