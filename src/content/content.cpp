/*
 * Calls the registration function of each area of content once, in a fixed sequence, and keeps no
 * state itself. A new area needs its own call here, or a place inside one of the functions already
 * called.
 */
#include "content/content.h"

#include "content/input/action_maps.h"
#include "content/lobby/lobby.h"
#include "content/maps/map_pictures.h"
#include "content/market/sandbox_dialogs.h"
#include "content/match/match_scene.h"
#include "content/menu/menu_scene.h"
#include "content/player/test_range.h"
#include "content/screens/registration.h"
#include "content/screens/social_dialog.h"
#include "content/sounds/sounds.h"

namespace content {

void RegisterContent() {
  RegisterActionMaps();
  RegisterMapPictures();
  RegisterRegistrationScene();
  RegisterSocialDialog();
  RegisterSandboxDialogs();
  RegisterMenuScene();
  RegisterConnectionScenes();
  RegisterMatchScenes();
  sounds::RegisterClickSound();
  RegisterTestRange();
}

}  // namespace content
