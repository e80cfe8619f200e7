/*
 * Draws the on-screen controls and wires them to the input bridge. ControlArtist makes the look of
 * one control at a time and collects the parts that change later, such as icons, counts and
 * selection marks; AddTouchControls adds behaviour to what was drawn and returns those parts.
 * Because drawing is separate from behaviour, AddControlStandIn can reuse it for a control that
 * does nothing. The buttons' widget names double as element names in the touch map, so they can't
 * be changed here alone.
 */
#include "content/input/touch_controls.h"

#include "content/input/action_maps.h"
#include "content/theme/theme.h"
#include "engine/widgets/figure.h"
#include "game/gameplay_ui/ui_item.h"

// The layout's opacity replaces the alpha of every image's colour. What is see-through by design is therefore
// so in its sprite or its tint.
namespace content {
namespace {

using theme::kAccent, theme::kInk, theme::kWhite;

struct ControlShape {
  const char* name;
  Vec2 anchor, size;
  const char* icon;
};

// In the order of UIEnum.
constexpr ControlShape kShapes[] = {
    {"stick", kBottomLeft, {184, 184}, "cursor-move"},
    {"zoom", kBottomRight, {84, 84}, "aim"},
    {"jump", kBottomRight, {84, 84}, "jump"},
    {"crouch", kBottomRight, {84, 84}, "crouch"},
    {"weapons", kBottom, {512, 60}, ""},
    {"fire", kBottomRight, {140, 140}, "bullet"},
    {"grenade", kBottomRight, {80, 80}, "grenade"},
};

// The index is shared with `weapons` and `weaponSelected`, which hold three entries each, so a
// fourth slot means larger arrays too.
constexpr struct {
  const char *name, *icon;
} kSlots[] = {{"slot-gun", "rifle"}, {"slot-pistol", "pistol"}, {"slot-knife", "knife"}};

Sprite Disc(Color fill, Color rim, float rimWidth) {
  // A stroke straddles its outline, so the radius gives up half the rim: a rim of 6 puts the
  // outline at 46 and the outer edge at 49, one unit inside the figure.
  const Path outline = Path::Circle({50, 50}, 49 - rimWidth / 2);
  return Figure({100, 100}).Fill(outline, fill).Stroke(outline, rimWidth, rim).ToSprite();
}

Sprite StickBase() {
  const Path outline = Path::Circle({50, 50}, 48.5f);
  Figure base({100, 100});
  base.Fill(outline, kInk.WithAlpha(0.35f)).Stroke(outline, 1.2f, kWhite.WithAlpha(0.55f));
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    // One arrowhead near the rim, turned about the centre for each of the four directions.
    base.Fill(Path("M50 7 L56 14 H44 Z").Turned(turn, {50, 50}), kWhite.WithAlpha(0.7f));
  }
  return base.ToSprite();
}

Image& Paint(Object& object, Sprite sprite) {
  auto& image = object.Add<Image>();
  image.sprite = std::move(sprite);
  return image;
}

Image& AddIcon(Object& parent, std::string_view icon, float size, Vec2 offset = Vec2(0)) {
  return theme::Icon(parent, parent.name + "-icon", icon, At(kCentre, offset, Vec2(size)));
}

Object& AddPlate(Object& bar, std::string name, float width) {
  Object& plate = Area(bar, std::move(name), Sized(width));
  auto& face = plate.Add<Image>();
  face.tint = kInk.WithAlpha(0.6f);
  face.corners = {.size = 10, .which = Corners::kBottomRight};
  return plate;
}

// Draws the controls, and notes the parts that change.
class ControlArtist {
 public:
  TouchControls parts;
  // Kept outside `parts` because just the joystick needs it, once, after the drawing is done.
  Ref<Widget> thumb;

  Object& Draw(Object& parent, UIEnum control) {
    // The enum's value is the index, so a row moved in kShapes would give a control another one's
    // name, size and icon.
    const ControlShape& shape = kShapes[static_cast<int>(control)];
    Place place = At(shape.anchor, kDefaultControlLayout.*HUDPosition::FieldOf(control), shape.size);
    // The layout stores centres, so the pivot is the middle whichever corner or edge the control
    // is anchored to.
    place.pivot = kCentre;
    Object& object = Area(parent, shape.name, place);
    if (control == UIEnum::JOYSTICK) {
      DrawStick(object, shape);
    } else if (control == UIEnum::GUN) {
      DrawWeaponBar(object);
    } else {
      DrawDisc(object, shape, control);
    }
    return object;
  }

 private:
  void DrawStick(Object& stick, const ControlShape& shape) {
    static const Sprite base = StickBase(),
                        knob = Disc(theme::kPanel.WithAlpha(0.8f), kWhite.WithAlpha(0.85f), 3.5f);
    Paint(stick, base);
    Object& knobObject = Area(stick, "stick-thumb", At(kCentre, {0, 0}, {80, 80}));
    Paint(knobObject, knob);
    AddIcon(knobObject, shape.icon, 36);
    thumb = WidgetOf(knobObject);
  }

  void DrawDisc(Object& disc, const ControlShape& shape, UIEnum control) {
    static const Sprite plain = Disc(kInk.WithAlpha(0.5f), kWhite.WithAlpha(0.6f), 2.6f),
                        fire = Disc(kAccent.WithAlpha(0.55f), kWhite.WithAlpha(0.8f), 2.4f);
    Paint(disc, control == UIEnum::FIRE ? fire : plain);
    // The icon takes 56 percent of the disc: about 47 units on a disc of 84, and 78 on the fire
    // button.
    Image& icon = AddIcon(disc, shape.icon, shape.size.x * 0.56f);
    if (control == UIEnum::CROUCH) {
      parts.crouch = icon;
      // Both sprites are handed out so that the icon can be swapped later; the control starts with
      // this one.
      parts.crouchDown = icon.sprite;
      parts.crouchUp = theme::IconSprite("stand");
    } else if (control == UIEnum::GRENADE) {
      static const Sprite tag = Disc(kAccent, kInk, 6);
      Object& badge = Area(disc, "grenade-badge", At(kBottomRight, {4, -2}, {32, 32}));
      Paint(badge, tag);
      parts.grenadeButton = disc;
      parts.grenadeCount =
          theme::Heading(badge, "grenade-count", "0", {.place = Fill(), .size = 24, .align = kCentre});
    }
  }

  // The plates fill the bar exactly: three of 80, one of 152 and one of 104 make 496, and four
  // gaps of 4 bring that to the 512 in kShapes. A width changed here has to be changed there too.
  void DrawWeaponBar(Object& bar) {
    AsRow(bar, {.gap = 4});
    for (size_t i = 0; i < std::size(kSlots); ++i) {
      Object& slot = AddPlate(bar, kSlots[i].name, 80);
      parts.weapons[i] =
          theme::Picture(slot, slot.name + "-picture", Fill(Inset(8)), theme::IconSprite(kSlots[i].icon));
      parts.weaponSelected[i] = theme::Block(slot, slot.name + "-selected", TopBand(4), kAccent).Owner();
      // The first slot starts out marked, in step with the next-weapon plate, which starts with
      // the first slot's picture.
      parts.weaponSelected[i]->SetActive(i == 0);
    }
    Object& next = AddPlate(bar, "next-weapon", 152);
    parts.selectedGun =
        theme::Picture(next, "selected-weapon", Fill({8, 4, 30, 4}), parts.weapons[0]->sprite);
    AddIcon(next, "swap-horizontal", 22, {58, 0});
    Object& reload = AddPlate(bar, "reload", 104);
    parts.ammoText = theme::Heading(
        reload, "ammo", "",
        {.place = Fill({8, 0, 48, 0}), .size = 25, .align = kMidRight, .overflow = Overflow::Spill});
    AddIcon(reload, "reload", 30, {28, 0});
  }
};

void ShowPressed(Object& control, bool pressed) { control.SetLocalScale(Vec3(pressed ? 0.9f : 1)); }

TRButton& AsButton(Object& object) {
  auto& button = object.Add<TRButton>();
  button.restyle = [&object](ControlState state) { ShowPressed(object, state.pressed); };
  return button;
}

// Fire is a mouse pad and not a TRButton, so the restyle set in AsButton doesn't reach it; this
// gives it the same pressed look from pointer events.
class PadPressLook : public Component, public PointerReceiver {
 public:
  void OnPointerDown(const Pointer&) override { ShowPressed(Owner(), true); }
  void OnPointerUp(const Pointer&) override { ShowPressed(Owner(), false); }
};

}  // namespace

// The artist and the parts it noted are dropped on return; the drawn object stays with its parent.
Object& AddControlStandIn(Object& parent, UIEnum control) { return ControlArtist().Draw(parent, control); }

TouchControls AddTouchControls(Object& panel, const HUDPosition& layout) {
  ControlArtist artist;
  const auto placed = [&](Object& parent, UIEnum control) -> Object& {
    Object& object = artist.Draw(parent, control);
    auto& item = object.Add<UIItem>();
    item.hUDCurrentPosition = &layout;
    item.uIType = control;
    return object;
  };
  // Holds the look area, stick, fire, zoom, jump and crouch. The grenade button and the weapon bar
  // go on the panel itself, so hiding this object leaves them and their counts on view.
  Object& touchOnly = Area(panel, "touch-controls");
  auto& bridge = panel.Add<TRCustomController>();
  bridge.controllerTag = kTouchControllerTag;
  bridge.uiButtons = touchOnly;
  bridge.lookStick = Area(touchOnly, "look", Fill({.top = 88})).Add<TRMousePad>();

  Object& stick = placed(touchOnly, UIEnum::JOYSTICK);
  // A thumb that lands beside the stick means to walk, not to look.
  WidgetOf(Area(stick, "stick-surround", Fill(Inset(-64)))).solid = true;
  bridge.movementJoyStick = artist.parts.joyStick = stick.Add<TRJoystick>();
  bridge.movementJoyStick->thumb = artist.thumb;

  bridge.lookStickAndFire = placed(touchOnly, UIEnum::FIRE).Add<TRMousePad>();
  bridge.lookStickAndFire->Owner().Add<PadPressLook>();
  for (const UIEnum control : {UIEnum::ZOOM, UIEnum::JUMP, UIEnum::CROUCH}) {
    bridge.buttons.emplace_back(AsButton(placed(touchOnly, control)));
  }
  bridge.buttons.emplace_back(AsButton(placed(panel, UIEnum::GRENADE)));
  // Each direct child of the bar becomes a button: the three slots, next-weapon and reload.
  // Anything else put straight into the bar would become one too.
  for (Object* plate : placed(panel, UIEnum::GUN).Children()) bridge.buttons.emplace_back(AsButton(*plate));

  panel.Add<MouseCapture>();
  artist.parts.pauseKey = panel.Add<PauseKey>();
  return artist.parts;
}

}  // namespace content
