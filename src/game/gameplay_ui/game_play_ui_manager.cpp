/*
 * Shows the carried weapons, the selected one and the grenades left on the play controls. Created
 * loads the slot pictures, and WeaponChange later copies from them.
 */
#include "game/gameplay_ui/game_play_ui_manager.h"

#include "game/data/data_manager.h"
#include "game/input/touch_widgets.h"

namespace Tamrick::inline Dunmere::inline GamePlayUI {

void GamePlayUIManager::Created() {
  const DataManager& hub = *DataManager::instance();
  for (size_t slot = 0; slot < kSlots; ++slot) {
    const auto* weapon = hub.playerData.CurrentWeaponList()[slot];
    const Sprite picture =
        weapon ? hub.objectManager.GetSprite(TypeOfList::InGameGun, weapon->ItemName) : Sprite();
    // An empty slot or a missing sprite leaves the picture the widget already had.
    if (picture) weapons[slot]->sprite = picture;
  }
  selectedGun->sprite = weapons[0]->sprite;
}

// A stick that was held when the controls went must not stay pressed.
void GamePlayUIManager::Enabled() { joyStick->OnPointerUp(); }

void GamePlayUIManager::WeaponChange(int index) {
  // A negative index becomes a huge size_t, so one comparison rejects it too.
  const auto chosen = static_cast<size_t>(index);
  if (chosen >= kSlots) return;
  selectedGun->sprite = weapons[chosen]->sprite;
  for (size_t slot = 0; slot < kSlots; ++slot) weaponSelected[slot]->SetActive(slot == chosen);
}

void GamePlayUIManager::OnGrenadeThrough(int remainGrenadeCount) const {
  grenadeButton->SetActive(remainGrenadeCount > 0);
  // At zero the button is hidden, so the old number can stay.
  if (remainGrenadeCount > 0) grenadeCount->text = std::to_string(remainGrenadeCount);
}

}  // namespace Tamrick::inline Dunmere::inline GamePlayUI
