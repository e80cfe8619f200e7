#pragma once

#include "engine/audio/sound_source.h"
#include "engine/widgets/text.h"
#include "engine/widgets/tween.h"
#include "game/data/store_item.h"

namespace Tamrick::inline Dunmere::inline UI {

class MainScreen;
class TopMenu;

// Shows a new level and then has its reward paid. Without one it steps aside at once.
class NewLevelUp : public Component {
 public:
  Ref<MainScreen> mainScreen;
  Ref<TopMenu> topMenu;
  Ref<Image> rankImage;
  Ref<Text> rankText;
  Sound fanfare;

  void DisableAnimation();
  void Enabled() override;
};

// Shows in turn the items that new levels have unlocked. Without any it may ask for a rating instead.
class UnLockScreen : public Component {
 public:
  std::vector<StoreScriptableData*> listOfUnLockItem;
  float timeInterval = 2, currentTime = 0;
  int currentIndex = 0;
  Ref<Image> itemImage;
  Ref<Text> itemName;
  Ref<Tween> imageTween, nameTween;
  Ref<MainScreen> mainScreen;

  // Keeps what it has already found, until it closes.
  void CollectItems();
  void SetItem(int index);
  void OnShowMeClicked();

  void Enabled() override;
  void Frame() override;
  void Disabled() override;
};

}  // namespace Tamrick::inline Dunmere::inline UI
