/*
 * Builds what the other widgets lie on: panels, list rows, canvas covers, popups and scrolling
 * lists. Panel, Coat and AsListRow draw their finishes from a table indexed by Surface, which has
 * to keep that enum's order. Popup puts a dimmer, a plate and an optional header under one object,
 * to which the caller then adds the content. ScrollList nests the content in a clipping window and
 * returns the view that links the two.
 */
#include "content/theme/parts.h"
#include "engine/widgets/figure.h"

namespace content::theme {
namespace {

// Popup adds this to its top padding, so under a header the content starts at 24 + 68 = 92 units.
constexpr float kHeader = 68;
constexpr float kThumbGutter = 10;

// By Surface.
constexpr Finish kSurfaces[] = {
    {kPanel.Scaled(1.12f).WithAlpha(0.92f), Shade(0.8f), {18, Corners::kBottomRight}, kLine},
    {kRaised, Shade(0.88f), {10, Corners::kBottomRight}},
    {kInk.WithAlpha(0.75f), {}, {}, kLine.WithAlpha(0.7f)},
    {kInk.WithAlpha(0.55f), {}, {10, Corners::kBottomRight}},
    {kPanel.WithAlpha(0.96f), Shade(0.72f)},
};

// Keeps presses on a popup from the receivers of the popup's own object.
class PressStop : public Component, public PointerReceiver {};

Object& Cover(Object& parent, std::string name, const Finish& finish) {
  Image& image = AddImage(Area(parent, std::move(name)), finish);
  // Solid is what stops presses from reaching the things behind the cover.
  image.Box().coversCanvas = image.Box().solid = true;
  return image.Owner();
}

const Sprite& Stripes() {
  static const Sprite sprite = [] {
    Figure figure({132, 24});
    for (int i = 0; i < 6; ++i) {
      // Six slanted bars 21 units apart, rising from a sixth of full opacity to all of it. The
      // last one ends at 5 * 21 + 24 = 129, inside the width of 132.
      figure.Fill(Path("M0 24 L14 0 H24 L10 24 Z").Moved({i * 21.f, 0}), kWhite.WithAlpha((i + 1) / 6.f));
    }
    return figure.ToSprite();
  }();
  return sprite;
}

void AddHeader(Object& popup, const std::string& name, const std::string& title) {
  // Set in by 1 unit, so that the edge line of the plate beneath stays visible around it.
  Object& header = Area(popup, name + "-header", TopBand(kHeader - 1, Inset(1)));
  AddImage(header, {kLine, Shade(0.72f)});
  Picture(header, name + "-stripes", At(kMidRight, {-76, 0}, {132, 24}), Stripes()).color =
      kSteel.WithAlpha(0.5f);
  Image& rule = Block(header, name + "-rule", BottomBand(2), kAccent);
  rule.fade = kWhite.WithAlpha(0);
  rule.fadesRightward = true;
  // The right inset of 72 keeps a long title clear of the close button, which takes up 56 units
  // plus an offset of 6.
  Heading(header, name + "-title", title, {.place = Fill({.left = kMargin, .right = 72}), .size = 36});
}

}  // namespace

Image& Coat(Object& object, Surface surface) {
  // Cards, wells and glass are not made solid here, so they do not stop presses by themselves.
  if (surface == Surface::Panel || surface == Surface::Strip) WidgetOf(object).solid = true;
  return AddImage(object, kSurfaces[static_cast<int>(surface)]);
}

Object& Panel(Object& parent, std::string name, const Place& place, Surface surface) {
  return Coat(Area(parent, std::move(name), place), surface).Owner();
}

Object& AsListRow(Object& object, const Place& place) {
  // The 56 units are used only when the place names no height and does not stretch vertically.
  Coat(Put(object, WithSize(place, {0, kThumb})), Surface::Card);
  return AsRow(object, {.gap = 16, .padding = Inset(16, 0)});
}

Object& Row(Object& parent, std::string name, const Place& place) {
  return AsListRow(parent.AddChild(std::move(name)), place);
}

Object& Backdrop(Object& parent, std::string name) {
  return Cover(parent, std::move(name), {Rgb(0x1B2530), Shade(0.42f)});
}

Object& Dimmer(Object& parent, std::string name) {
  return Cover(parent, std::move(name), {kInk.WithAlpha(0.7f)});
}

Tween& PopIn(Object& object) {
  WidgetOf(object);
  Tween& tween = object.Add<Tween>();
  tween.scale = {0.94f, 1};
  tween.opacity = {0.2f, 1};
  tween.seconds = 0.16f;
  // Plays on each activation, so a popup that is hidden and shown again pops in again.
  tween.opensWhenEnabled = true;
  return tween;
}

Object& Popup(Object& parent, const std::string& name, const PopupOptions& options) {
  const float top = kMargin + (options.title.empty() ? 0 : kHeader);
  Object& popup = Area(parent, name, At(kCentre, {0, 0}, {options.width, options.height}));
  AsColumn(popup, {.gap = 16, .padding = {kMargin, top, kMargin, kMargin}});
  // A child of the popup, so it comes and goes with it. It is added before the plate, to lie
  // behind it.
  if (options.dims) Dimmer(popup, name + "-dimmer");
  Object& plate = Area(popup, name);
  AddImage(plate, {kPanel.Scaled(1.1f), Shade(0.8f), {22, Corners::kBottomRight}, kSteel});
  // A press on the plate ends here, so a receiver on the popup hears only those that land beside
  // the plate.
  plate.Add<PressStop>();
  if (!options.title.empty()) AddHeader(plate, name, options.title);
  PopIn(popup);
  return popup;
}

// Only places the cross; what a click does is up to the caller.
engine::Button& CloseButton(Object& popup, std::string name) {
  return IconButton(popup, std::move(name), "close", At(kTopRight, {-6, -6}), Look::Quiet);
}

engine::Button& DismissButton(Object& popup, std::string name) {
  engine::Button& button = CloseButton(popup, std::move(name));
  // Hides the popup without destroying it, so it can be activated again.
  button.onClick.Add(&popup, [&popup] { popup.SetActive(false); });
  return button;
}

ScrollView& ScrollList(Object& parent, const std::string& name, const ListOptions& options) {
  Place place = options.place;
  // A growing place has no effect outside a row or column, so each axis without a size is also
  // stretched over the parent. In a line these anchors are ignored.
  if (place.grow > 0) {
    // Anchors count only outside a line.
    for (const int axis : {0, 1}) {
      if (place.size[axis] != 0) continue;
      place.anchorMin[axis] = 0;
      place.anchorMax[axis] = 1;
    }
  }
  Object& window = Area(parent, name, place);
  WidgetOf(window).clips = true;
  ScrollView& view = window.Add<ScrollView>();
  view.horizontal = options.horizontal;

  // The band starts with no thickness, since the length of the content comes from its entries.
  Object& content = Area(window, name + "-content", options.horizontal ? LeftBand(0) : TopBand(0));
  Flow flow{.gap = options.gap, .padding = options.padding, .cell = options.cell, .columns = options.columns};
  // Keeps entries from running under the thumb, which is 4 units wide: a right padding of 0
  // becomes 10, and one of 16 stays.
  if (!options.horizontal) flow.padding.right = std::max(flow.padding.right, kThumbGutter);
  // A cell height is checked first and makes a grid, whatever `horizontal` says.
  view.content = options.cell.y > 0   ? AsGrid(content, flow)
                 : options.horizontal ? AsRow(content, flow)
                                      : AsColumn(content, flow);
  const Place thumb = options.horizontal ? BottomBand(4) : RightBand(4);
  // Belongs to the window and not to the content, so it does not scroll away with the entries.
  view.thumb = Block(window, name + "-thumb", thumb, kMuted.WithAlpha(0.55f)).Box();
  return view;
}

Object& EmptyNote(Object& parent, std::string name, std::string text, std::string_view icon) {
  // The holder is what is returned, so hiding it hides the icon and the text together.
  Object& note =
      AsColumn(Area(parent, name + "-holder", Fill(Inset(kMargin, 0))), {.gap = 8, .along = Align::Centre});
  Icon(note, name + "-icon", icon, Sized(56, 56), kSteel);
  Paragraph(note, std::move(name), std::move(text), {.color = kMuted, .align = kCentre});
  return note;
}

}  // namespace content::theme
