/*
 * Turns a bare control into a themed one. Dress places the object, paints its face, hangs the
 * state images over it, adds the label and icon, then joins toggles to a set and hooks up the
 * click sound. What differs between looks comes mostly from one table of styles indexed by Look.
 * After that the control calls its restyle function with a new state, which changes the overlays
 * and tints and leaves the face's own colour alone.
 */
#include "content/theme/parts.h"
#include "engine/widgets/figure.h"

namespace content::theme {
namespace {

constexpr Corners kButtonCut{10, Corners::kTopLeft | Corners::kBottomRight};
constexpr Corners kCardCut{10, Corners::kBottomRight};
constexpr Corners kDisc{1000, Corners::kAll, true};
constexpr Color kClear = kWhite.WithAlpha(0);

// One row of kStyles, which is indexed by the numeric value of Look, so its rows must stay in the
// order of that enum.
struct Style {
  Finish face;
  Finish chosen;  // over the face while it is on
  float textSize = 28;
  bool dimsWhenOff = false;
};

// By Look.
constexpr Style kStyles[] = {
    {{Rgb(0x364352), Shade(0.7f), kButtonCut, kSteel.Scaled(1.15f)},
     {kAccent.WithAlpha(0.3f), {}, kButtonCut, kAccent, 2}},
    {{Rgb(0xF7720F), {0.82f, 0.66f, 0.2f}, kButtonCut, Rgb(0xFF9A47)}, {kClear}, 32},
    {{kClear, {}, kCardCut}, {kAccent.WithAlpha(0.25f), {}, kCardCut}},
    {{kRaised, Shade(0.84f), kCardCut, kLine.Scaled(1.15f)},
     {kAccent.WithAlpha(0.16f), {}, kCardCut, kAccent, 2}},
    {{kInk.WithAlpha(0.4f), {}, kDisc, kWhite.WithAlpha(0.55f), 2}, {kAccent.WithAlpha(0.5f), {}, kDisc}},
    {{kRaised.WithAlpha(0.92f), Shade(0.8f)}, {kAccent.WithAlpha(0.06f), {1, 1, 1, 7}}, 26, true},
};

void AddContent(Control& control, Look look, std::string label, const ControlOptions& options) {
  Object& object = control.Owner();
  // A size from the caller wins, then 20 for stacked controls, then the look's own size.
  const float textSize = options.textSize > 0 ? options.textSize
                         : options.stacked    ? 20
                                              : kStyles[static_cast<int>(look)].textSize;
  // An icon alone needs no line layout: its anchors leave it the middle 58 percent of the control,
  // about 32 units of 56. The label stays unset, which is why restyle checks for it.
  if (label.empty() && !options.icon.empty()) {
    control.icon =
        Icon(object, object.name + "-icon", options.icon, Between(Vec2(0.21f), Vec2(0.79f)), kText);
    return;
  }
  if (options.stacked) {
    AsColumn(object, {.gap = 2, .padding = Inset(8, 6), .along = Align::Centre});
  } else {
    AsRow(object, {.gap = 10, .padding = Inset(18, 0), .along = options.align});
  }
  if (!options.icon.empty()) {
    const float side = options.stacked ? 32 : textSize;
    control.icon = Icon(object, object.name + "-icon", options.icon, Sized(side, side));
  }
  control.label = Heading(object, object.name + "-label", std::move(label),
                          {.size = textSize, .align = kCentre, .shadow = look == Look::Touch});
}

void JoinSet(Toggle& toggle, Look look, Ref<ToggleSet> set) {
  // The first tab under a parent adds the set to that parent and later ones find it there. Other
  // looks join only a set that they are given.
  if (const auto parent = toggle.Owner().Parent(); !set && parent && look == Look::Tab) {
    set = parent->Get<ToggleSet>();
    if (!set) set = parent->Add<ToggleSet>();
  }
  if (set) toggle.Join(set);
}

// States are laid over the face or go into tints, so that the colours stay free for the game to set.
void ShowStates(Control& control, Look look) {
  const Style& style = kStyles[static_cast<int>(look)];
  Object& object = control.Owner();
  Image& chosen = AddImage(object, style.chosen);
  Image& veil = AddImage(object, {.color = kClear, .corners = style.face.corners});
  Ref<Image> underline;
  if (look == Look::Tab) underline = Block(object, object.name + "-underline", BottomBand(3), kAccent);
  const Color cover = look == Look::Main ? kRaised : kPanel.WithAlpha(0.85f);
  // Only a face more than half opaque gets a cover when disabled. Quiet (alpha 0) and Touch (0.4)
  // just fade their label and icon.
  const Color greyed = style.face.color.a > 0.5f ? cover : kClear;

  // Label and icon are read at each call, since AddContent sets them only after this function has
  // run.
  control.restyle = [&control, &style, &chosen, &veil, underline, greyed](ControlState state) {
    chosen.SetEnabled(state.on);
    veil.color = state.disabled ? greyed : kWhite.WithAlpha(state.pressed ? 0.2f : 0);
    // Follows the face, whose corners may have been changed since.
    veil.corners = control.face->corners;
    veil.edgeColor = kLine;
    veil.edgeWidth = state.disabled && greyed.a > 0 ? 1 : 0;
    if (underline) underline->color = state.on ? kAccent : kLine;
    const bool dim = style.dimsWhenOff && !state.on && !state.pressed;
    const Color tint = state.disabled ? kWhite.WithAlpha(0.35f) : dim ? kMuted.Scaled(1.08f) : kWhite;
    if (control.label) control.label->tint = tint;
    if (control.icon) control.icon->tint = tint;
  };
}

}  // namespace

void Dress(Control& control, Look look, std::string label, const ControlOptions& options) {
  Object& object = control.Owner();
  // A lone icon that does not grow becomes 56 units wide; otherwise a width of 0 is left to the
  // layout.
  const bool square = label.empty() && !options.icon.empty() && options.place.grow == 0;
  const float height = options.stacked ? 76 : kThumb;
  Put(object, WithSize(options.place, {square ? kThumb : 0, height}));

  Finish face = kStyles[static_cast<int>(look)].face;
  if (options.color) face = {*options.color, Shade(0.72f), face.corners, Lerp(*options.color, kWhite, 0.3f)};
  // Must precede ShowStates, so that the chosen image and the veil come after the face; restyle
  // also reads face.
  control.face = AddImage(object, face);
  ShowStates(control, look);
  // A card's label and icon options are ignored.
  if (look != Look::Card) AddContent(control, look, std::move(label), options);
  if (auto* const toggle = dynamic_cast<Toggle*>(&control)) JoinSet(*toggle, look, options.set);
  if (!options.silent && look != Look::Touch) SoundClicks(control);
}

Sprite Swatch(Color color) { return Figure::Plain(color).ToSprite(); }

}  // namespace content::theme
