/*
 * Builds the pieces that the store's screens are put together from: item tiles, shelves and
 * details panels. The functions create widgets and leave references to them in the list, entry and
 * popup components; texts that depend on an item start empty. A details panel is a column, so the
 * order of the calls that fill it is the order from top to bottom. AddPurchaseRow has to come
 * before AddExtraButton, which finds its row through the price tag.
 */
#include "content/store/store_parts.h"

#include "game/data/tag.h"

namespace content {
namespace {

using theme::kMargin;

// Leaves kStoreEdge free above and below a tile on the shelf.
constexpr float kTileHeight = kShelfHeight - 2 * kStoreEdge;

// Follows the item's flags, which other entries and screens change too.
class OwnershipMark : public WidgetPart {
 public:
  Ref<ScrollableItem> entry;
  Ref<Image> mark;

  // Works everything out afresh, so a purchase or a change of equipment made elsewhere shows
  // without a message to this tile. The entry must have its itemData by then. Owned items show the
  // mark, green while in use, and items not yet unlocked have a paler picture.
  void Prepare() override {
    const StoreScriptableData& item = *entry->itemData;
    mark->SetEnabled(item.IsPurchased);
    mark->color = entry->IsInUse() ? theme::kGood : theme::kText.WithAlpha(0.7f);
    entry->img->color = item.IsUnlock ? theme::kWhite : theme::kWhite.WithAlpha(0.7f);
  }
};

// The tag is the caller's, because several screens have such a panel and each must be told apart.
Object& AddDetailsPanel(Object& screen, const char* tag) {
  Object& panel = theme::Panel(screen, "details", At(kTopRight, {-kMargin, -kStoreEdge}, {kDetailsWidth, 0}));
  panel.tag = tag;
  return AsColumn(panel, {.gap = 2, .padding = {20, 10, 20, 16}});
}

void AddDescription(ItemDescriptionPopup& popup) {
  Object& panel = popup.Owner();
  popup.nameText = theme::Heading(panel, "item-title", "", {.place = Sized(0, 48), .size = 46});
  popup.unlockText = theme::Label(panel, "item-level", "", {.size = 18, .color = theme::kAccent});
  popup.detailText = theme::Paragraph(panel, "item-description", "",
                                      {.place = Sized(0, 48),
                                       .size = 18,
                                       .color = theme::kMuted,
                                       .align = kTopLeft,
                                       .overflow = Overflow::WrapAndShrink});
  theme::Divider(panel);
}

// Prepares an image whose colour comes from a swatch sprite. Any tint but white would mix with the
// swatch's colour.
void TakeSwatches(Image& image) {
  image.color = theme::kWhite;
  image.fit = Image::Fit::Stretch;
}

// Makes one line of a details panel: label, bars, value and maximum. The name is the stem for the
// names of the widgets in it.
ItemFieldDetail AddStat(Object& panel, const std::string& name, const char* label) {
  Object& row = Row(panel, {.gap = 4}, Sized(0, 26));
  theme::Heading(row, name + "-label", label, {.place = Sized(92), .size = 22, .color = theme::kMuted});
  Object& bars = Area(row, name + "-bars", Grow(1, {0, 12}));
  const CustomeBar bar{.plusValueSlider = theme::Bar(bars, name + "-change", {.place = Fill()}),
                       .plusImg = theme::Swatch(theme::kGood),
                       .minusImg = theme::Swatch(theme::kBad)};
  TakeSwatches(*bar.plusValueSlider->fill);
  ItemFieldDetail field{.bar = bar};
  // Added after the change bar and without a track, so it lies on top and hides only what it
  // covers. With the change bar at 0.75 and this one at 0.6, the stretch between them shows in the
  // gain or loss colour.
  field.bar.exactValueSlider =
      theme::Bar(bars, name + "-bar", {.place = Fill(), .color = theme::kText, .track = false});
  field.baseValueText = theme::Heading(row, name, "", {.place = Sized(44), .size = 26, .align = kMidRight});
  theme::Heading(row, name + "-of", "/", {.size = 20, .color = theme::kMuted});
  field.totalValueText =
      theme::Heading(row, name + "-most", "", {.place = Sized(34), .size = 20, .color = theme::kMuted});
  return field;
}

void AddPurchaseRow(ItemDescriptionPopup& popup) {
  Spacer(popup.Owner(), Sized(0, 4));
  Object& row = Row(popup.Owner(), {.gap = 12}, Sized(0, 60));
  Object& price = AsRow(theme::Panel(row, "price-tag", Grow(1, {0, 60}), theme::Surface::Well),
                        {.gap = 8, .along = Align::Centre});
  // AddExtraButton also relies on this reference to reach the row.
  popup.price = price;
  popup.costimg = theme::Icon(price, "price-currency", "cash", Sized(36, 36));
  popup.costText = theme::Heading(price, "price", "", {.size = 38});
  popup.buyBtn = theme::MainButton(row, "buy", "BUY", {.place = Grow(1, {0, 60}), .textSize = 36});
  // The button's face switches between the two swatches below, so it must not keep a tint of its
  // own.
  TakeSwatches(*popup.buyBtn->face);
  popup.buyImg = theme::Swatch(theme::kAccent);
  popup.inUseImg = theme::Swatch(theme::kGood.Scaled(0.72f));
}

}  // namespace

void DressStoreEntry(Object& root, ScrollableItem& entry, float width) {
  root.name = "entry";
  Put(root, Sized(width, kTileHeight));
  Button& button = theme::Card(root, "item", {.place = Fill(), .color = theme::kSteel.Scaled(1.15f)});
  button.onClick.Add(&entry, &ScrollableItem::OnClick);
  Object& tile = button.Owner();

  // Covers the whole tile and takes over the card's corners, so that the frame follows its shape.
  // It stays hidden until the entry is selected.
  Image& outline =
      theme::Block(tile, "item-selected", Fill(), theme::kAccent.WithAlpha(0.2f), button.face->corners);
  outline.edgeWidth = 3;
  outline.edgeColor = theme::kAccent;
  entry.selectedImg = outline.Owner();
  entry.selectedImg->SetActive(false);

  entry.img = theme::Picture(tile, "item-picture", Fill({10, 8, 10, 32}));
  entry.nameText = button.label = theme::Heading(
      tile, "item-name", "", {.place = BottomBand(30, {8, 0, 8, 3}), .size = 24, .align = kCentre});
  // The lock and the ownership mark share this corner, so they are not meant to show together.
  const Place corner = At(kTopRight, {-8, -8}, {24, 24});
  entry.lockImg = theme::Icon(tile, "item-lock", "lock", corner, theme::kGold).Owner();
  auto& ownership = tile.Add<OwnershipMark>();
  ownership.entry = entry;
  ownership.mark = theme::Icon(tile, "item-owned", "check-circle", corner);
}

// Returns the shelf inactive; whoever opens it must switch on the list's owner.
ScrollableList& AddShelf(Object& screen, Template entry) {
  Object& page = theme::Panel(screen, "shelf", BottomBand(kShelfHeight), theme::Surface::Strip);
  // An ad banner lifts the shelf, and a preview must not show in the gap.
  theme::Block(page, "shelf-ground", BottomBand(kShelfHeight, {.bottom = -kShelfHeight}), theme::kInk);
  auto& list = page.Add<ScrollableList>();
  list.entryTemplate = std::move(entry);
  // The right inset is twice the left one to make room for the arrow, which takes up the last 44
  // units.
  list.scroll = theme::ScrollList(
      page, "items", {.place = Fill({kMargin, 0, 2 * kMargin, 0}), .horizontal = true, .gap = 12});
  list.screenNextImg =
      theme::Icon(page, "items-next", "chevron-right", At(kMidRight, {-4, 0}, {40, 40})).Owner();
  list.emptyNote = theme::EmptyNote(page, "items-empty", "Nothing of this kind is on sale.");
  page.SetActive(false);
  return list;
}

// Used for both the weapon and the accessory screen, which is why the tag is passed in.
GunDescriptionPop& AddGunDetails(Object& screen, const char* tag) {
  Object& panel = AddDetailsPanel(screen, tag);
  auto& popup = panel.Add<GunDescriptionPop>();
  AddDescription(popup);
  popup.damage = AddStat(panel, "damage", "DAMAGE");
  popup.rof = AddStat(panel, "fire-rate", "FIRE RATE");
  popup.accuracy = AddStat(panel, "accuracy", "ACCURACY");
  popup.range = AddStat(panel, "range", "RANGE");
  popup.magazine = AddStat(panel, "magazine", "MAGAZINE");
  popup.mobility = AddStat(panel, "mobility", "MOBILITY");
  popup.recoil = AddStat(panel, "recoil", "RECOIL");
  // Less recoil is the gain.
  std::swap(popup.recoil.bar.plusImg, popup.recoil.bar.minusImg);
  AddPurchaseRow(popup);
  return popup;
}

GrenadeDescriptionPop& AddGrenadeDetails(Object& screen) {
  Object& panel = AddDetailsPanel(screen, Tag::GRENADE_DETAILS);
  auto& popup = panel.Add<GrenadeDescriptionPop>();
  AddDescription(popup);
  popup.damage = AddStat(panel, "damage", "DAMAGE");
  popup.range = AddStat(panel, "range", "RADIUS");
  popup.explositionTime = AddStat(panel, "fuse", "FUSE");
  AddPurchaseRow(popup);
  return popup;
}

// Characters, jackets and masks have no stats, so the plain popup with description and price will
// do.
ItemDescriptionPopup& AddWearableDetails(Object& screen, const char* tag) {
  auto& popup = AddDetailsPanel(screen, tag).Add<ItemDescriptionPopup>();
  AddDescription(popup);
  AddPurchaseRow(popup);
  return popup;
}

// Shares the purchase row with the price and the buy button, all three growing alike. UpgradeBtn
// holds a single button, whatever its label, so a second call on the same popup would replace the
// reference to the first.
Button& AddExtraButton(ItemDescriptionPopup& popup, const char* name, const char* label, const char* icon) {
  Button& button = theme::Button(*popup.price->Parent(), name, label,
                                 {.place = Grow(1, {0, 60}), .icon = icon, .textSize = 32});
  popup.UpgradeBtn = button.Owner();
  return button;
}

}  // namespace content
