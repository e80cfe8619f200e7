/*
 * Checks the menu around its screens: the currencies in the top bar, the level-up chain, the
 * popups, the switching of panels and a few small effect components. The tests call the handlers
 * directly and then step time with Frames or Pass, because balances change at once while figures,
 * notices and timers need time to run. Interruptions are made by loading the menu again or
 * switching panels midway. The MenuEffects tests build their objects in a bare world, with no
 * menu.
 */
#include "content/lobby/lobby.h"
#include "engine/app/display.h"
#include "engine/render/camera.h"
#include "engine/scene/object_pool.h"
#include "game/data/progression.h"
#include "game/ui/menu_scene_test.h"
#include "game/ui/shell/menu_effects.h"

namespace Tamrick {
namespace {

using Shell = MenuSceneTest;
using enum ScreenPanel;

TEST_F(Shell, SpendingNeedsTheWholePriceAndAShortageLeadsToItsMarket) {
  profile.gold = 40;
  profile.cash = 99;
  // A price equal to the balance is allowed: 40 - 40 leaves 0.
  EXPECT_TRUE(topMenu->SubstructGold(40));
  EXPECT_EQ(topMenu->goldText->text, "0");
  EXPECT_FALSE(popups->IsShowing());

  // 99 doesn't cover 100, so nothing is taken and the popup for the missing currency opens.
  EXPECT_FALSE(topMenu->SubstructCash(100));
  EXPECT_EQ(profile.cash, 99);
  EXPECT_EQ(popups->currentActivePopup->name, "need-cash");

  auto opened = MarketType::NON;
  screens->onMarketTypeChosen.Add([&](MarketType type) { opened = type; });
  // The popup remembers which currency ran short, and its store button opens the market at that
  // type.
  popups->OnStoreBtnClick();
  EXPECT_EQ(screens->currentScreenPanel, MARKET_SCREEN);
  EXPECT_EQ(opened, MarketType::CASH);
  EXPECT_FALSE(popups->BG->IsActive());
}

// A quit or a kill during the count-up must not lose the grant.
TEST_F(Shell, AGrantIsPaidAndPostedAtOnceWhileItsFigureCountsUp) {
  profile.gold = 10;
  topMenu->AddGold(100);
  EXPECT_EQ(profile.gold, 110);
  EXPECT_FALSE(hub.outbox->IsEmpty());
  // The balance is already 110, but the figure has only made its first step, from 10 to 14.
  EXPECT_EQ(topMenu->goldText->text, "14");
  Frames(10);
  // Spending during the count-up works on the balance, 110 - 30 = 80, and the figure now heads for
  // 80 from where it stands instead of jumping there.
  EXPECT_TRUE(topMenu->SubstructGold(30));
  Frames(1);
  EXPECT_LT(std::stoi(topMenu->goldText->text), 80);
  Frames(20);
  EXPECT_EQ(profile.gold, 80);
  EXPECT_EQ(topMenu->goldText->text, "80");
}

TEST_F(Shell, GrantsUnderWayArePaidOnceWhenTheSceneChanges) {
  profile.gold = profile.cash = 0;
  MarketItem pack;
  pack.rewardValue = 500;
  topMenu->OnPurchaseSuccess(pack, "receipt");
  topMenu->RewardOnWatchVideoCompleted(RewardType::Cash);
  // An energy reward must leave both gold and cash alone.
  topMenu->RewardOnWatchVideoCompleted(RewardType::Energy);
  topMenu->AddCash(50);
  Frames(3);
  // Changes the scene after three frames, while the grants are still being shown.
  EnterMenu();
  // Gives anything left over from the old scene time to pay a second time.
  Pass(5);
  EXPECT_EQ(profile.gold, 500);
  // The 50 added directly and 200 for the cash video.
  EXPECT_EQ(profile.cash, 250);
}

TEST_F(Shell, ALevelPaysOnceWhereverItsChainIsInterruptedOrStartedAgain) {
  const auto startChain = [&] { home->OnMessageReceved(ProfileSceneActionType::LEVEL_UNLOCKED); };
  // The first entry does nothing, so there the chain is simply started twice. The last starts a
  // gold count-up in the middle of the chain.
  const std::function<void()> kInterruptions[] = {[] {}, [&] { EnterMenu(); },
                                                  [&] {
                                                    screens->SetScreen(PROFILE_SCREEN);
                                                    Pass(3);
                                                    screens->GoOnHomeScreen();
                                                  },
                                                  [&] { topMenu->AddGold(1); }};
  // During the notice, the banner, the count-up and the unlocks.
  for (const float seconds : {1.f, 3.5f, 4.7f, 6.f}) {
    for (const auto& interrupt : kInterruptions) {
      // Each of the 16 rounds starts from a fresh scene, with the rank step from 0 to 2 due again.
      EnterMenu();
      profile.cash = profile.PreviousRank = 0;
      profile.CurrentRank = 2;
      startChain();
      Pass(seconds);
      interrupt();
      startChain();
      // Lets the restarted chain run to its end, so that a second payment would show in the cash.
      Pass(8);
      EXPECT_EQ(profile.cash, RankListData::Table().CurrentRank(2)->rewardAmount)
          << "interruption " << &interrupt - kInterruptions << " after " << seconds << " s";
    }
  }
}

TEST_F(Shell, TheRatingIsAskedForEveryFewGamesUntilAnswered) {
  struct Case {
    int period, games;
    const char* answer;
    bool asks;
  };
  // With a period of 3, game 6 is a multiple and asks, while 7 is not. A period of 0 never asks.
  // At game 6 a refusal or a rating already given keeps it quiet, but a request to be reminded
  // later doesn't.
  for (const auto& [period, games, answer, asks] :
       {Case{3, 6, kRemindLaterKey, true}, Case{3, 7, kRemindLaterKey, false},
        Case{0, 6, kRemindLaterKey, false}, Case{3, 6, kNoThanksKey, false}, Case{3, 6, kRatedKey, false}}) {
    hub.otherSetting.rateUsAfterNoTimes = period;
    StoredSettings::SetInt("GameOpenTimes", games);
    StoredSettings::SetInt(answer, 1);
    home->CheckIfNewItemsUnlocked();
    EXPECT_EQ(popups->IsShowing(), asks) << period << " " << games << " " << answer;
    // Closes the popup if there is one and removes the answer below, so that the next case starts
    // clean.
    popups->OnCancleBtnClick();
    StoredSettings::Remove(answer);
  }
}

TEST_F(Shell, StackedPopupsCloseFromTheTop) {
  popups->EnablePopup(PopUpType::ENERGY);
  popups->EnablePopup(PopUpType::GOLD);
  // Gold was opened last and closes first. The background stays until the energy popup under it
  // has closed too.
  PressBack();
  EXPECT_EQ(popups->currentActivePopup->name, "need-energy");
  EXPECT_TRUE(popups->BG->IsActive());
  PressBack();
  EXPECT_FALSE(popups->IsShowing());
  EXPECT_FALSE(popups->BG->IsActive());
}

TEST_F(Shell, APanelSwitchHidesWhatWasShownAndAsksForAdsOnlyOnAChange) {
  std::string ads;
  screens->onBannerDue.Add([&] { ads += "banner "; });
  screens->onInterstitialDue.Add([&] { ads += "interstitial "; });
  screens->onBannerOver.Add([&] { ads += "over "; });
  screens->GoOnHomeScreen();
  screens->SetScreen(MARKET_SCREEN, MarketType::BUNDLES);
  // Neither going home nor opening the market at its bundles has raised an event.
  EXPECT_EQ(ads, "");

  screens->SetScreen(STORE_SCREEN);
  EXPECT_FALSE(screens->homeScreen->IsActive() || screens->tabRow->IsActive());
  screens->EnableSettingPanel();
  screens->GoOnHomeScreen();
  EXPECT_FALSE(screens->StoreScreen->IsActive() || screens->settingPopUp->IsActive());
  EXPECT_TRUE(screens->homeScreen->IsActive() && screens->tabRow->IsActive());
  // The three calls since the last check, to the store, the settings and home, raise these four
  // events in this order.
  EXPECT_EQ(ads, "banner interstitial interstitial over ");
}

TEST_F(Shell, TheSplashGivesWayToTheMenu) {
  if (!Scenes::Exists("Splash")) content::RegisterConnectionScenes();
  Scenes::Load("Splash");
  // The splash is still up after one second and has given way after two.
  Pass(1);
  EXPECT_FALSE(Find<TopMenu>());
  Pass(1);
  EXPECT_TRUE(Find<TopMenu>());
}

using MenuEffects = WorldTest;

TEST_F(MenuEffects, ATimedObjectIsHiddenAfterItsTimeOrDestroyedAfterTwiceThat) {
  const auto timed = [](bool isDestroy) -> Ref<Object> {
    return Instantiate([=](Object& object) {
      auto& timer = object.Add<DisableObject>();
      timer.disableTime = 1;
      timer.isDestroy = isDestroy;
    });
  };
  const auto hidden = timed(false), destroyed = timed(true);
  // With a time of 1 s, one object is hidden at 1 s and the other destroyed at 2 s. At 1.5 s only
  // the first has gone; at 2.1 s the second reference is empty.
  Pass(1.5f);
  EXPECT_FALSE(hidden->IsActive());
  EXPECT_TRUE(destroyed->IsActive());
  Pass(0.6f);
  EXPECT_FALSE(destroyed);
}

TEST_F(MenuEffects, ARecycledObjectGetsItsWholeTimeAtEachUse) {
  const ObjectPool pool([](Object& object) {
    auto& timer = object.Add<DisableObject>();
    timer.disableTime = 1;
    timer.isRecycle = true;
  });
  const Ref<Object> spark = pool.Spawn({});
  const Object& trail = spark->AddChild("trail");
  // Each use is visible at 0.9 s and hidden at 1.1 s. A timer that kept the time of the first use
  // would end the second one early.
  for (int use = 0; use < 2; ++use) {
    Pass(0.9f);
    EXPECT_TRUE(GameObjectExtensions::GetActive(trail));
    Pass(0.2f);
    EXPECT_FALSE(GameObjectExtensions::GetActive(trail));
    // Getting the same object back shows that it was returned to the pool. This spawn also starts
    // the next use.
    EXPECT_EQ(&pool.Spawn({}), spark.Get());
  }
}

TEST_F(MenuEffects, ABackgroundCoversTheLongerSideOfTheView) {
  auto& camera = NewObject().Add<Camera>();
  camera.orthographicSize = 5;
  const auto window = Display::size;
  // An orthographic size of 5 gives a view 10 high. At 1920 by 1080 the width is longer, 10 * 1920
  // / 1080 = 17.78; at 1080 by 1920 the height of 10 is. The x scale is 1.5 times that side.
  for (const auto& [size, side] : {std::pair{Vec2(1920, 1080), 17.78f}, std::pair{Vec2(1080, 1920), 10.f}}) {
    Display::size = size;
    Object& background = NewObject();
    background.Add<FitToScreenSize>().cam = camera;
    Frames(1);
    EXPECT_LT(glm::distance(background.LocalScale(), Vec3(1.5f, 1, 1) * side), 0.01f) << side;
  }
  // The display size is shared by the whole process, so it is put back for later tests.
  Display::size = window;
}

TEST_F(MenuEffects, ATogglePlaysItsTweenOnceEachTimeItGoesOn) {
  Object& tab = NewObject();
  tab.Add<Widget>();
  auto& toggle = tab.Add<CustomToogle>();
  toggle.openTween = tab.Add<Tween>();
  for (const auto& [on, plays] : {std::pair{true, true}, {true, false}, {false, false}, {true, true}}) {
    toggle.SetOn(on);
    EXPECT_EQ(toggle.openTween->IsPlaying(), plays);
    // Lets the tween finish, so that IsPlaying in the next case can't be left over from this one.
    // Switching on a toggle that is already on starts nothing.
    Pass(1);
  }
}

}  // namespace
}  // namespace Tamrick
