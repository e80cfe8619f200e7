#pragma once

#include "content/menu/menu_parts.h"
#include "content/theme/theme.h"
#include "game/ui/market/ads_show_manager.h"

// Each tab fills a page of the market.
namespace content {

void BuildCurrencyTab(Object& page, RewardType currency, AdsShowManager& ads);
void BuildEnergyTab(Object& page, EnergyManager& energy, AdsShowManager& ads);
void BuildBlackMarketTab(Object& page);
void BuildBundleTab(Object& page);

inline constexpr float kMarketCardHeight = 472;

// A list that shows cards side by side, and more of them below.
ScrollView& AddMarketShelf(Object& page, const std::string& name, int columns,
                           float cardHeight = kMarketCardHeight);
// Makes the object a column that starts with a picture on a glow, and returns the picture.
Image& AsMarketCard(Object& card, const std::string& name, Color glow);

struct PriceButton {
  Button& button;
  Image& currency;
  Text& price;
};
PriceButton AddPriceButton(Object& parent, const std::string& name, const Place& place = Sized(0, 64));
// Puts a line through a text as wide as `width`.
Object& StrikeOut(Text& text, float width);

}  // namespace content
