#include "content/input/touch_controls.h"
#include "content/settings/settings_pages.h"
#include "game/data/data_manager.h"
#include "game/ui/settings/hud_setting.h"

namespace content {
namespace {

// As much as the match keeps free for its clock and mini-map.
constexpr float kToolbarHeight = 88;
// The lower end of the opacity slider, above zero so that it cannot fade a control out completely.
constexpr float kFaintest = 0.2f;

void AddGuides(Object& root) {
  const Color line = theme::kMuted.WithAlpha(0.12f);
  // Offsets count from the middle of the window, so the grid stays symmetrical at any size: 21
  // lines each way, with the one at 0 through the centre. The anchors stretch a line, hence the 0
  // in its size.
  for (float offset = -800; offset <= 800; offset += 80) {
    theme::Block(root, "guide",
                 {.anchorMin = kBottom, .anchorMax = kTop, .position = {offset, 0}, .size = {1, 0}}, line);
    theme::Block(root, "guide",
                 {.anchorMin = kLeft, .anchorMax = kMidRight, .position = {0, offset}, .size = {0, 1}}, line);
  }
  theme::Icon(root, "layout-sight", "aim", Sized(40, 40), theme::kMuted);
  theme::Label(root, "layout-hint", "Drag each control to where your thumbs want it",
               {.place = At(kCentre, {0, 72})});
}

void AddToolbar(Object& root, HUDSetting& editor) {
  Object& bar = AsRow(theme::Panel(root, "layout-bar", TopBand(kToolbarHeight), theme::Surface::Strip),
                      {.gap = 12, .padding = Inset(theme::kMargin, 0)});
  theme::Title(bar, "layout-title", "CONTROL LAYOUT");
  Spacer(bar);
  theme::Caption(bar, "layout-opacity-caption", "OPACITY");
  editor.opacitySlider = theme::Slider(bar, "layout-opacity", {.place = Sized(260), .min = kFaintest});
  editor.opacitySlider->onChanged.Add(&editor, &HUDSetting::OnOpacityChange);
  Spacer(bar);
  theme::Button(bar, "layout-reset", "RESET", {.place = Sized(136)}).onClick.Add(&editor, &HUDSetting::Reset);
  theme::Button(bar, "layout-cancel", "CANCEL", {.place = Sized(136)})
      .onClick.Add(&editor, &HUDSetting::Cancel);
  theme::MainButton(bar, "layout-save", "SAVE", {.place = Sized(160)})
      .onClick.Add(&editor, &HUDSetting::Save);
}

}  // namespace

Object& AddLayoutEditor(SettingsPanel& panel) {
  Object& root = AddCanvas(panel.Owner(), "layout-editor", kSettingsCoverDepth);
  root.SetActive(false);
  auto& editor = root.Add<HUDSetting>();
  // AddPages must have set settingObject by now.
  editor.settingPanel = panel.settingObject;
  // This is the address of DataManager's own member and not a copy. The draggers below receive the
  // same pointer, so DataManager has to exist before the editor is built.
  editor.currentHUDPosition = &DataManager::instance()->currentHUDPosition;
  // Light enough for the controls' dark plates to show.
  Image& ground = theme::Block(root, "layout-ground", Fill(), theme::kSteel);
  ground.fade = theme::kWhite.Scaled(0.75f);
  ground.Box().solid = true;
  AddGuides(root);

  // The controls are anchored to the bottom edge, so the toolbar does not shift them.
  Object& field = Area(root, "layout-field", Fill({.top = kToolbarHeight}));
  using enum UIEnum;
  for (const UIEnum control : {JOYSTICK, GUN, FIRE, ZOOM, JUMP, CROUCH, GRENADE}) {
    Object& standIn = AddControlStandIn(field, control);
    standIn.name = "layout-" + standIn.name;
    auto& drager = standIn.Add<UIDrager>();
    drager.uIType = control;
    drager.hUDCurrentPosition = editor.currentHUDPosition;
  }
  // What a match would show, so that no plate reads as empty or out of grenades.
  for (const auto& text : field.GetAllInChildren<Text>(Among::All)) {
    // Texts are found by the names that AddControlStandIn gives them; renaming them there would
    // silently leave the sample numbers out.
    if (text->Owner().name == "ammo") text->text = "30\n90";
    if (text->Owner().name == "grenade-count") text->text = "2";
  }
  editor.listOfImages = field.GetAllInChildren<Image>(Among::All);
  AddToolbar(root, editor);
  return root;
}

}  // namespace content
