/*
 * Lets the player look through the kill signs and choose one. Enabled works out each sign's lock
 * from the rank and writes it to the shared table, where OnValueChanged reads it, so Enabled has
 * to come first. Both use Preview to show a sign.
 */
#include "game/ui/profile/player_kill_sign.h"

#include "game/data/data_manager.h"
#include "game/data/progression.h"
#include "game/data/server_data_manager.h"
#include "game/gameplay_ui/player_emblems.h"

namespace Tamrick::inline Dunmere::inline UI {

void PlayerKillSign::Enabled() {
  const PlayerProfile& profile = DataManager::instance()->playerProfile;
  for (KillSign& sign : KillSignData::Table().killSignList) {
    // A sign with unlockCondition 5 is locked at rank 4 and free at rank 5.
    sign.isLocked = profile.CurrentRank < sign.unlockCondition;
    // The call to at throws for an id without an icon, so the icon list must cover the ids in the
    // table.
    KillSignIcon& icon = *killSignIconList.at(sign.id);
    icon.image->sprite = KillSignSprite(sign.id);
    icon.SetLock(sign.isLocked);
  }
  const int chosen = KillSignData::Table().GetKillSign(profile.KillSignID).id;
  Preview(chosen);
  lockedText->SetActive(false);
  killSignIconList.at(chosen)->Owner().Get<CustomToogle>()->SetOn(true);
}

void PlayerKillSign::OnValueChanged(const CustomToogle& toggle) {
  if (!toggle.IsOn()) return;
  DataManager& hub = *DataManager::instance();
  const KillSign& sign = KillSignData::Table().GetKillSign(toggle.buttonNo);
  Preview(sign.id);
  lockedText->SetActive(sign.isLocked);
  // A locked sign is only previewed, and the profile keeps the former choice.
  if (!sign.isLocked) {
    hub.playerProfile.KillSignID = sign.id;
    OnKillSignChange();
  }
  hub.serverDataManager->PostPlayerProfile();
}

void PlayerKillSign::Preview(int position) {
  const KillSign& sign = KillSignData::Table().GetKillSign(position);
  name->text = sign.name;
  description->text = sign.description;
  killSignImage->sprite = KillSignSprite(position);
}

}  // namespace Tamrick::inline Dunmere::inline UI
