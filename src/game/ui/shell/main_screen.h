#pragma once

#include <array>

#include "game/data/currency.h"
#include "game/ui/shell/popups.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Dunmere::inline UI {

struct WeaponeContainer {
  Ref<Image> img;
  Ref<Text> text;
};

// The home panel. It connects, then leads through the starter pack, a level's reward and its unlocks.
class MainScreen : public ScreenBase, public online::RoomReports {
 public:
  // While a popup lies over the panel, the back key does not ask about leaving the game.
  static inline bool isPopupEnable = false;

  std::vector<Ref<CustomToogle>> regionsToogle;  // in the order of kRegions, as is their `buttonNo`
  Ref<Text> currentRegion;
  Ref<Object> selectRegionPopup, selectRegionButton, regionAnimation;
  bool connectingToNewRegion = false;

  Ref<Object> starterPack, mainScreenContainer, startTween, levelUp, unlockItem;
  Ref<Object> chatScreen, helpScreen;
  std::array<WeaponeContainer, 3> weaponeContainerList;  // gun, pistol, grenade
  Ref<CurrencyPopupManager> popUpManger;

  // The scene binds these to the store's Init, the connecting overlay and the ads.
  Event<> onStarted, onConnecting;
  Event<RewardType> onRewardVideoAsked;

  void OnMessageReceved(ProfileSceneActionType actionType);
  void OnBackPress();
  void NoteUnlockedItems();
  void CheckIfNewItemsUnlocked() { OnMessageReceved(ProfileSceneActionType::ITEMS_UNLOCKED); }

  void UpdateRegion(const CustomToogle& toggle);
  // Without reconnecting.
  void SetRegionData(int regionIndex);
  void ToogleAllRegions();
  void ConnectToNewRegionAgain();

  void OnUserEnterMainScreen() { OnMessageReceved(ProfileSceneActionType::ENTER); }
  void ConnectUserToRelay() { OnMessageReceved(ProfileSceneActionType::CONNECT); }
  void OnStarterClaim();
  void OnWeaponContainerClicked();
  void OnChatScreenClicked();
  void OnHelpScreenClicked();
  // `type` is a RewardType's number.
  void ShowRewradVideoAd(int type);

  void Created() override;
  void Enabled() override;
  void Started() override;
  void Disabled() override;
  void OnJoinedLobby() override;
  void OnDisconnected() override;

 private:
  void Connect();
  void ShowRegion(int regionIndex);
  void ShowLoadout();
  void PlayMainScreenAnimation() { OnMessageReceved(ProfileSceneActionType::MAIN_SCREEN_ANIMATION); }
  void CheckIfLevelUp() { OnMessageReceved(ProfileSceneActionType::LEVEL_UNLOCKED); }
};

}  // namespace Tamrick::inline Dunmere::inline UI
