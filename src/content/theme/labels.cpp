/*
 * Builds the theme's texts, pictures and small marks. The text functions pass AddText a style with
 * their own defaults, over which it lays the caller's options. Title and Amount first make a row
 * that takes over the caller's place, then put a mark or icon and a heading in it. The pictures
 * all end in an Image on a new child, with or without a sprite.
 */
#include "content/theme/fonts.h"
#include "content/theme/parts.h"

namespace content::theme {
namespace {

// `style` brings the defaults of the kind of text. A size of 0 or an absent overflow keeps them,
// while the alignment, colour, markup and shadow always come from the options: a Heading is 32
// units unless options.size is above 0.
Text& AddText(Object& parent, std::string name, std::string text, const TextOptions& options,
              TextStyle style) {
  Text& added = Area(parent, std::move(name), options.place).Add<Text>();
  if (options.size > 0) style.size = options.size;
  style.align = options.align;
  style.overflow = options.overflow.value_or(style.overflow);
  style.markup = options.markup;
  added.text = std::move(text);
  added.style = std::move(style);
  added.color = options.color;
  added.shadow = options.shadow;
  return added;
}

// A row that takes the place and the alignment of a text that follows a mark.
Object& Holder(Object& parent, const std::string& name, float gap, TextOptions& options) {
  // A row knows only three alignments, so the text's x is rounded to the nearest: 0.2 gives Start,
  // 0.5 Centre and 0.8 End.
  const Align along = options.align.x < 0.25f   ? Align::Start
                      : options.align.x > 0.75f ? Align::End
                                                : Align::Centre;
  // Takes the place out of the options, so that the text made from them next does not apply it
  // again inside the row. Callers therefore pass a copy.
  return AsRow(Area(parent, name + "-holder", std::exchange(options.place, {})),
               {.gap = gap, .along = along});
}

}  // namespace

Text& Heading(Object& parent, std::string name, std::string text, const TextOptions& options) {
  return AddText(parent, std::move(name), std::move(text), options,
                 {.font = CondensedFont(), .size = 32, .overflow = Overflow::Shrink, .spacing = 0.035f});
}

Text& Label(Object& parent, std::string name, std::string text, const TextOptions& options) {
  return AddText(parent, std::move(name), std::move(text), options, {.font = PlainFont()});
}

Text& Paragraph(Object& parent, std::string name, std::string text, const TextOptions& options) {
  return AddText(parent, std::move(name), std::move(text), options,
                 {.font = PlainFont(), .overflow = Overflow::WrapAndShrink});
}

Text& Caption(Object& parent, std::string name, std::string text, const TextOptions& options) {
  Text& caption = AddText(parent, std::move(name), std::move(text), options,
                          {.font = CondensedFont(), .overflow = Overflow::Shrink, .spacing = 0.07f});
  // kText is the default and counts as "no colour chosen", so passing it explicitly gives the
  // muted colour too.
  if (options.color == kText) caption.color = kMuted;
  return caption;
}

Text& Title(Object& parent, std::string name, std::string text, const TextOptions& options) {
  TextOptions inner = options;
  // Settled here and not left to Heading, because the mark's height depends on it: 36 * 0.72 is
  // about 26 units.
  if (inner.size <= 0) inner.size = 36;
  Object& holder = Holder(parent, name, 12, inner);
  Block(holder, name + "-mark", Sized(5, inner.size * 0.72f), kAccent);
  return Heading(holder, std::move(name), std::move(text), inner);
}

// The array follows the order of Currency, as does the one in IconOf.
Color ColorOf(Currency currency) { return std::array{kGold, kCash, kEnergy}[static_cast<int>(currency)]; }

Sprite IconOf(Currency currency) {
  return IconSprite(std::array{"gold", "cash", "energy"}[static_cast<int>(currency)]);
}

Text& Amount(Object& parent, std::string name, Currency currency, const TextOptions& options) {
  TextOptions inner = options;
  if (inner.size <= 0) inner.size = 28;
  // As in Caption, the default text colour means that none was chosen.
  if (inner.color == kText) inner.color = ColorOf(currency);
  Object& holder = Holder(parent, name, 6, inner);
  Picture(holder, name + "-icon", Sized(inner.size, inner.size), IconOf(currency));
  // Shows "0" until the caller sets the returned text.
  return Heading(holder, std::move(name), "0", inner);
}

Text& Badge(Object& parent, std::string name, std::string text, const Place& place, Color color) {
  Object& tag =
      Block(parent, name + "-tag", WithSize(place, {0, 26}), color, {6, Corners::kBottomRight}).Owner();
  AsRow(tag, {.padding = Inset(8, 0), .along = Align::Centre});
  // A weighted brightness picks the lettering: the accent colour comes to about 0.47 and gets
  // white, gold to about 0.76 and gets ink.
  const bool light = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.58f;
  return Heading(tag, std::move(name), std::move(text), {.size = 20, .color = light ? kInk : kWhite});
}

Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite) {
  Image& image = Area(parent, std::move(name), place).Add<Image>();
  image.sprite = std::move(sprite);
  // An Image without a sprite is otherwise a plain shape, as in Block, and would show as a filled
  // box.
  image.needsSprite = true;
  return image;
}

Image& Icon(Object& parent, std::string name, std::string_view icon, const Place& place, Color color) {
  // The 32 units apply only to an axis that has no size and does not stretch, so Fill() still
  // fills.
  Image& image = Picture(parent, std::move(name), WithSize(place, Vec2(32)), IconSprite(icon));
  image.color = color;
  return image;
}

Image& Block(Object& parent, std::string name, const Place& place, Color color, Corners corners) {
  return AddImage(Area(parent, std::move(name), place), {.color = color, .corners = corners});
}

Image& Divider(Object& parent) { return Block(parent, "divider", Sized(0, 1.3f), kLine); }

Object& Spinner(Object& parent, std::string name, const Place& place) {
  // The picture turns within a frame that stays still, so that any pivot will do for the place.
  Object& frame = Area(parent, name + "-holder", WithSize(place, Vec2(48)));
  // The name goes to the turning picture, while the caller gets the frame.
  Icon(frame, std::move(name), "spinner", Fill(), kAccent).Owner().Add<Spin>();
  return frame;
}

}  // namespace content::theme
