/*
 * Fills and opens the update notice, whose active state also holds back RegisterScreen::GoToMenu.
 */
#include "game/ui/registration/new_game_version.h"

#include "game/data/constants.h"
#include "game/data/utilities.h"

namespace Tamrick::inline Dunmere::inline UI {

void NewGameVersion::ActivateNewGameVersion(const GameVersionSettings& settings) {
  if (!settings.newVersionAvailable) return;
  curerntVersion->text = Constants::GameVersion;
  // A forced update offers no skip button, so the notice stays open, and pressing download does
  // not close it either.
  skipButton->SetActive(!settings.updateForceFully);
  downloadButton->SetActive(true);
  headingMessage->text = settings.messageHeader;
  whatsNewMessage->text = settings.whatsNewMessage;
  Owner().SetActive(true);
}

void NewGameVersion::OnSkipPressed() { Owner().SetActive(false); }

void NewGameVersion::OnDownloadPressed() { EngineUtility::TakeUserToStore(); }

}  // namespace Tamrick::inline Dunmere::inline UI
