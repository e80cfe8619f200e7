/*
 * Checks the market from both ends: purchases that must be granted once or closed, and the pages,
 * tabs and lists that show what is on sale. The purchase tests use the sandbox store, where Begin
 * asks and Confirm answers, and one adds a local web service that can refuse. The panel tests open
 * the market through links or the screen manager and read which widgets are on.
 */
#include "game/data/utilities.h"
#include "game/ui/market/energy_screen.h"
#include "game/ui/market/in_app_purchase.h"
#include "game/ui/menu_scene_test.h"
#include "game/ui/shell/toggle_screen.h"
#include "support/scripted_web_server.h"

namespace Tamrick {
namespace {

using MarketPanel = MenuSceneTest;
using InAppPacks = HubTest;
using online::Purchases;

// Energy has a tab of its own, and nothing would grant it here: its purchase would be opened again at every
// launch.
TEST_F(InAppPacks, AnEnergyPackAmongTheGoldIsNotSoldAndAnOpenPurchaseOfItIsClosed) {
  MarketItem energy;
  energy.itemId = "energy-for-money";
  energy.rewardType = RewardType::Energy;
  hub.goldMarketItemDataList.itemList.push_back(energy);
  Purchases::Initialise({{energy.itemId, "5 Energy", "$1"}});
  Object& listener = NewObject("listener");
  online::PurchaseSandbox::onPurchaseAsked.Add(&listener, [](const Purchases::Product&) {});
  Purchases::Begin(energy.itemId);
  // Confirmed before an InAppPurchase exists, so the purchase is still open when that component
  // starts and has to deal with it.
  online::PurchaseSandbox::Confirm();

  NewObject().Add<InAppPurchase>();
  Frames(1);
  EXPECT_FALSE(Purchases::IsAvailable(energy.itemId));
  EXPECT_TRUE(Purchases::IsAvailable(hub.goldMarketItemDataList.itemList.front().itemId));
  int replayed = 0;
  Purchases::onPurchased.Add(&listener, [&](const Purchases::Transaction&) { ++replayed; });
  // Stands for the next launch, when open purchases are announced again. The counter must be
  // listening before this call, or a replay would go unnoticed.
  Purchases::Initialise({});
  EXPECT_EQ(replayed, 0);
}

// Each open purchase is remembered in the profile until the service has a profile that lists it, however
// many are open while the service refuses profiles.
TEST_F(MarketPanel, ManyPurchasesOpenWhileProfilesFailAreEachGrantedOnce) {
  constexpr int kOpen = 33;
  // Atomic because the service's handler reads it and may run on another thread.
  std::atomic<bool> isAvailable = false;
  const support::ScriptedWebServer service([&](const support::ScriptedWebServer::Request&) {
    if (!isAvailable) return support::ScriptedWebServer::Reply{503, ""};
    return support::ScriptedWebServer::Reply{200, EngineUtility::EncryptData(R"({"error":""})")};
  });
  WebSettings::base = service.Base();
  NewObject().Add<InAppPurchase>();
  Frames(1);
  const MarketItem& pack = hub.goldMarketItemDataList.itemList.front();
  Object& listener = NewObject("listener");
  online::PurchaseSandbox::onPurchaseAsked.Add(&listener, [](const Purchases::Product&) {});
  const int before = profile.gold;
  for (int bought = 0; bought < kOpen; ++bought) {
    Purchases::Begin(pack.itemId);
    online::PurchaseSandbox::Confirm();
    // Lets each purchase be handled before the next is begun, while the service refuses every
    // request.
    Frames(1);
  }
  const int due = before + kOpen * pack.rewardValue;
  // Waits for at least the amount due, so that a double grant ends the wait too and is caught by
  // the exact comparison below.
  ASSERT_TRUE(RunUntil([&] { return profile.gold >= due; }));
  // Long enough for every delivery to ask again whether its purchase was granted.
  const auto askedAgain = std::chrono::steady_clock::now() + std::chrono::seconds(6);
  // Waits by running the game, since the deliveries that might grant again need frames to do so.
  ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() > askedAgain; }));
  EXPECT_EQ(profile.gold, due);
  // None may be forgotten yet, as no profile that lists them has been accepted.
  EXPECT_EQ(profile.grantedPurchases.size(), size_t{kOpen});

  isAvailable = true;
  // The list empties only once the service accepts profiles, and dropping the entries must not
  // grant anything again.
  ASSERT_TRUE(RunUntil([&] { return profile.grantedPurchases.empty(); }));
  EXPECT_EQ(profile.gold, due);
}

TEST_F(MarketPanel, ALinkOpensItsTabAloneAndBackClosesThemAll) {
  const auto market = Find<MarketManager>(Among::All);
  // Gives the names of all open pages, so a second page left open fails the comparison as surely
  // as a wrong one.
  const auto openPages = [&] {
    std::vector<std::string> names;
    for (const auto& page : market->popUpManager->gameObjects) {
      if (page->IsActive()) names.push_back(page->name);
    }
    return names;
  };
  const std::pair<ButtonAction, std::string> links[] = {{ButtonAction::Cash, "market-cash-page"},
                                                        {ButtonAction::Bundles, "market-bundles-page"},
                                                        {ButtonAction::Energy, "market-energy-page"}};
  for (const auto& [action, page] : links) {
    Find<ToggleScreen>()->Enable(action);
    Frames(1);
    EXPECT_TRUE(market->IsLive());
    EXPECT_EQ(openPages(), std::vector{page});
    // Each round has to end with no page open, otherwise the next link would not be tested from a
    // closed market.
    PressBack();
    EXPECT_TRUE(openPages().empty());
  }
}

TEST_F(MarketPanel, TheRailLightsTheMarketForAnOfferTabEnteredFromEnergy) {
  const auto market = Find<MarketManager>(Among::All);
  screens->SetScreen(ScreenPanel::MARKET_SCREEN, MarketType::ENERGY);
  market->tabs[static_cast<size_t>(MarketType::BUNDLES)]->SetOn(true);
  // The gold toggle of the rail stands for the offer tabs as a whole. Lighting it must not switch
  // the market to its gold tab, which the last two checks make sure of.
  EXPECT_TRUE(screens->goldToggle->IsOn());
  EXPECT_FALSE(screens->energyToggle->IsOn());
  EXPECT_TRUE(market->tabs[static_cast<size_t>(MarketType::BUNDLES)]->IsOn());
  EXPECT_FALSE(market->tabs[static_cast<size_t>(MarketType::GOLD)]->IsOn());
}

TEST_F(MarketPanel, ShowsWhatThereIsOfPacksAndEnergy) {
  DataManager& data = *DataManager::instance();
  data.energyMarketItemDataList.energyList.resize(3);
  data.goldMarketItemDataList.itemList.resize(2);
  EnterMenu();
  // Changed after the menu is entered to tell when each list is read: the gold packs stay at the 2
  // from before, while energy shows the 1 set here.
  data.energyMarketItemDataList.energyList.resize(1);
  data.goldMarketItemDataList.itemList.resize(9);

  screens->SetScreen(ScreenPanel::MARKET_SCREEN, MarketType::GOLD);
  EXPECT_EQ(FindAll<MarketItemUI>().size(), 2u);
  screens->SetScreen(ScreenPanel::MARKET_SCREEN, MarketType::ENERGY);
  EXPECT_EQ(FindAll<EnergyItemUI>().size(), 1u);

  const auto tab = Find<PlayerEnergyScreen>();
  // With 14 energy the last toggle of the row is lit and the mark for full energy appears.
  tab->energyManager->SetData({.energy = 14});
  EXPECT_TRUE(tab->energyToggle.back()->IsOn());
  EXPECT_TRUE(tab->energyFull->IsActive());
}

}  // namespace
}  // namespace Tamrick
