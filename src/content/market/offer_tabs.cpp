/*
 * Builds the black market and bundle tabs, which share one layout. DressTab gives a tab its shelf,
 * its empty note and its spinner, but no cards. Instead the tab gets a card builder in
 * rowTemplate: a function that adds the row component to the object it is given and links the
 * card's widgets to the row's fields. A bundle card is an offer card with an old price and a level
 * lock added.
 */
#include "content/market/market_tabs.h"
#include "game/ui/market/item_offers.h"

namespace content {
namespace {

// Its parts are named "<name>-...".
void DressOffer(OfferRow& row, const std::string& name, float descriptionHeight) {
  Object& card = row.Owner();
  row.itemIcon = AsMarketCard(card, name, theme::kMuted);
  row.itemName = theme::Heading(card, name + "-name", "", {.place = Sized(0, 36)});
  row.itemDescription = theme::Paragraph(
      card, name + "-description", "",
      {.place = Sized(0, descriptionHeight), .size = 18, .color = theme::kMuted, .align = kTopLeft});
  const PriceButton buy = AddPriceButton(card, name + "-buy");
  buy.button.onClick.Add(&row, &OfferRow::OnBuyButtonClick);
  row.buyButton = buy.button.Owner();
  row.buyPriceTypeIcon = buy.currency;
  row.buyPrice = buy.price;

  // As high as the buy button's default of 64, so that one can stand in for the other without
  // changing the height of the card.
  Object& owned = AsRow(theme::Panel(card, name + "-bought", Sized(0, 64), theme::Surface::Well),
                        {.gap = 8, .along = Align::Centre});
  theme::Icon(owned, name + "-tick", "check", {}, theme::kGood);
  theme::Heading(owned, name + "-purchased", "PURCHASED", {.size = 28, .color = theme::kGood});
  row.purchased = owned;
}

void BuildOffer(Object& card) { DressOffer(card.Add<BlackMarketItemUI>(), "offer", 140); }

void BuildBundle(Object& card) {
  auto& row = card.Add<BundleMarketUI>();
  // Must come first: the code below finds its places through buyPrice and itemIcon, which this
  // call sets.
  DressOffer(row, "bundle", 96);
  row.oldPrice = theme::Heading(*row.buyPrice->Owner().Parent(), "bundle-old-price", "",
                                {.place = Sized(48, 28), .size = 22, .align = kCentre});
  StrikeOut(*row.oldPrice, 40);

  // Put in the well after the picture, so that it covers the picture's lower 36 units.
  Object& lock = theme::Block(*row.itemIcon->Owner().Parent(), "bundle-locked", BottomBand(36),
                              theme::kInk.WithAlpha(0.85f))
                     .Owner();
  AsRow(lock, {.gap = 6, .along = Align::Centre});
  theme::Icon(lock, "bundle-lock", "lock", Sized(22, 22), theme::kGold);
  row.unLockAtLevel = theme::Heading(lock, "bundle-level", "", {.size = 24});
  row.Locked = lock;
}

void DressTab(OfferTab& tab, const std::string& name, int columns, std::string emptyText) {
  Object& page = tab.Owner();
  ScrollView& shelf = AddMarketShelf(page, name, columns);
  tab.scrollView = shelf.Owner();
  // Rows belong in the shelf's content, while scrollView is the whole shelf.
  tab.rowParent = shelf.content;
  tab.itemNotFoundPopup = theme::EmptyNote(page, name + "-empty", std::move(emptyText), "cart-off");
  tab.loadingImg = theme::Spinner(page, name + "-loading");
}

}  // namespace

void BuildBlackMarketTab(Object& page) {
  auto& tab = page.Add<BlackMarketScreen>();
  tab.screenType = ScreenType::BlackMarket;
  tab.rowTemplate = BuildOffer;
  DressTab(tab, "offers", 5, "The black market has no offers right now. Come back later.");
}

void BuildBundleTab(Object& page) {
  auto& tab = page.Add<BundleMarketScreen>();
  tab.screenType = ScreenType::Bundle;
  tab.rowTemplate = BuildBundle;
  DressTab(tab, "bundles", 4, "No bundles are on sale right now. Come back later.");
}

}  // namespace content
