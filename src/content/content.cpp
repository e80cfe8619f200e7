#include "content/content.h"

#include "content/input/action_maps.h"
#include "content/screens/registration.h"
#include "content/screens/social_dialog.h"
#include "content/sounds/sounds.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterContent() {
  RegisterActionMaps();
  RegisterRegistrationScene();
  RegisterSocialDialog();
  engine::Scenes::Register("PlayerProfile", [](engine::Object&) {});
  sounds::RegisterClickSound();
}

}  // namespace content
