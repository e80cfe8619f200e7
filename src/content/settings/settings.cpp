/*
 * Builds the settings panel for the menu and for a match out of one table of tabs. AddPages goes
 * through the entries, makes a tab and a hidden page for each, and lets the entry's function fill
 * the page. Those functions store their widgets in SettingsPanel's fields and connect them to its
 * handlers, so the panel works the same in both places. The menu also passes the toggles on to its
 * ToggleScreen, while a match adds buttons to go back and to resume.
 */
#include <span>

#include "content/input/controls_legend.h"
#include "content/menu/menu_parts.h"
#include "content/settings/settings_pages.h"
#include "content/sounds/sounds.h"
#include "game/input/custom_controller.h"

namespace content {
namespace {

// Writes a slider's position beside it.
class SliderReadout : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> text;
  bool inPercent = false;

  // Runs each frame instead of on a change, so a value set by code shows up too. Both references
  // must be set before the first frame. A slider halfway along reads 50% in percent mode;
  // otherwise its value is shown with one decimal.
  void Frame() override {
    text->text =
        inPercent ? fmt::format("{:.0f}%", slider->Fraction() * 100) : fmt::format("{:.1f}", slider->Value());
  }
};

struct SettingLine {
  const char *name, *label, *icon;
  // The two sliders on the controls page pass 60 instead.
  float height = 72;
};

Object& AddLine(Object& page, const SettingLine& line) {
  Object& row = theme::Row(page, fmt::format("{}-line", line.name), Sized(0, line.height));
  theme::Icon(row, "setting-icon", line.icon, Sized(32, 32), theme::kAccent);
  theme::Heading(row, "setting-label", line.label, {.place = Sized(240), .size = 30});
  return row;
}

// The panel sets the range.
Slider& AddSliderLine(Object& page, const SettingLine& line, bool inPercent) {
  Object& row = AddLine(page, line);
  auto& readout = row.Add<SliderReadout>();
  readout.inPercent = inPercent;
  readout.slider = theme::Slider(row, line.name, {.place = Grow()});
  readout.slider->face->color = theme::kInk;
  readout.text = theme::Heading(row, fmt::format("{}-value", line.name), "",
                                {.place = Sized(64), .size = 30, .align = kMidRight});
  return *readout.slider;
}

void AddNote(Object& page, const char* text) {
  theme::Paragraph(page, "setting-note", text, {.size = 18, .color = theme::kMuted});
}

// Nothing else sounds on the effects' mixer while the panel is open.
void SoundWhileDragged(Slider& slider) {
  // `nextAt` lives inside the handler, so each slider keeps its own limit of one sound per 0.15
  // seconds. Changes at 0, 0.05 and 0.16 seconds play the first and the third. The press test
  // keeps the slider quiet when code moves it. Capturing the slider by reference works because the
  // handler is stored in that same slider.
  slider.onChanged.Add([&slider, nextAt = 0.0]() mutable {
    if (!slider.IsPressed() || Clock::RealNow() < nextAt) return;
    nextAt = Clock::RealNow() + 0.15;
    Audio::Play(sounds::Get(sounds::Cue::HitMarker));
  });
}

void FillAudioPage(Object& page, SettingsPanel& panel) {
  panel.soundMixer = Audio::effects;
  panel.musicMixer = Audio::music;
  panel.soundSlider = AddSliderLine(page, {"sound-volume", "SOUND", "volume-high"}, true);
  panel.soundSlider->onChanged.Add(&panel, &SettingsPanel::OnSFXChange);
  SoundWhileDragged(*panel.soundSlider);
  panel.musicSlider = AddSliderLine(page, {"music-volume", "MUSIC", "music-note"}, true);
  panel.musicSlider->onChanged.Add(&panel, &SettingsPanel::OnMusicChange);
  const auto quality = theme::Stepper(AddLine(page, {"quality", "GRAPHICS", "monitor"}), "quality", Grow());
  quality.previous.onClick.Add(&panel, &SettingsPanel::OnPreviousPressed);
  quality.next.onClick.Add(&panel, &SettingsPanel::OnNextPressed);
  panel.gfxQuality = quality.value;
  AddNote(page, "Higher levels draw a match sharper and with finer shadows; lower ones run faster.");
}

void FillControlsPage(Object& page, SettingsPanel& panel) {
  panel.senstivity = AddSliderLine(page, {"look-sensitivity", "LOOK SENSITIVITY", "eye", 60}, false);
  panel.senstivity->onChanged.Add(&panel, &SettingsPanel::OnSenstivityChanged);
  panel.aimSenstivity = AddSliderLine(page, {"aim-sensitivity", "AIM SENSITIVITY", "scope", 60}, false);
  panel.aimSenstivity->onChanged.Add(&panel, &SettingsPanel::OnAimSenstivityChanged);
  Object& layout = AddLine(page, {"layout", "ON-SCREEN CONTROLS", "cursor-move"});
  Spacer(layout);
  theme::Button(layout, "edit-layout", "EDIT LAYOUT", {.place = Sized(240)})
      .onClick.Add(&panel, &SettingsPanel::OnHUDSettingClicked);
  // AddNote returns nothing, so the note gets a column of its own that can be handed to
  // AddControlsLegend as an object.
  Object& touchNote = Column(page);
  AddNote(touchNote,
          "Drag anywhere to look around. Aim sensitivity counts while you look through the sights.");
  AddControlsLegend(page, touchNote);
}

// The panel goes unused, but the signature has to match SettingsTab::fill. LanguageSetting handles
// the clicks instead.
void FillLanguagePage(Object& page, SettingsPanel&) {
  auto& picker = page.Add<LanguageSetting>();
  const auto language =
      theme::Stepper(AddLine(page, {"language", "LANGUAGE", "translate"}), "language", Grow());
  language.previous.onClick.Add(&picker, &LanguageSetting::OnPreviousPressed);
  language.next.onClick.Add(&picker, &LanguageSetting::OnNextPressed);
  picker.languageSelected = language.value;
  AddNote(page, "Your choice is kept with your account. The game's texts are in English for now.");
}

struct SettingsTab {
  const char *name, *label, *icon;
  void (*fill)(Object&, SettingsPanel&);
  // A pointer to a member, not to one panel's toggle, so the constant table serves any panel.
  Ref<CustomToogle> SettingsPanel::*toggle;
};

// The order sets the tabs' order and their page numbers. The account must stay last, because
// AddMatchSettings leaves out the last entry.
constexpr SettingsTab kTabs[] = {
    {"audio", "SOUND & GRAPHICS", "volume-high", FillAudioPage, &SettingsPanel::audioToggle},
    {"controls", "CONTROLS", "gamepad-variant", FillControlsPage, &SettingsPanel::controlToggle},
    {"language", "LANGUAGE", "translate", FillLanguagePage, &SettingsPanel::languageToggle},
    {"account", "ACCOUNT", "link-variant", FillAccountPage, &SettingsPanel::connectToggle}};

// `sheet` is a column.
void AddPages(SettingsPanel& panel, Object& sheet, std::span<const SettingsTab> entries) {
  // Has to be set before AddLayoutEditor, which copies it into the editor.
  panel.settingObject = sheet;
  Object& tabs = Row(sheet, {.gap = 4}, Sized(0, theme::kThumb));
  for (const SettingsTab& entry : entries) {
    auto& tab = theme::Tab<CustomToogle>(tabs, fmt::format("settings-{}", entry.name), entry.label,
                                         {.place = Grow(), .icon = entry.icon, .silent = true});
    tab.clickSound = sounds::Get(sounds::Cue::Tab);
    // Read before this entry's page is appended, so it equals the page's index: 0 for the first
    // tab, 1 for the second. Exactly one page must be added per entry to keep the two in step.
    tab.buttonNo = static_cast<int>(panel.pages.size());
    tab.onChanged.Add(&panel, [&panel, &tab] { panel.OnValueChange(tab); });
    panel.*entry.toggle = tab;
    Object& page = Column(sheet, {.gap = 8}, Grow());
    page.SetActive(false);
    entry.fill(page, panel);
    panel.pages.emplace_back(page);
  }
  // Waits until after the loop, when the pages are there to be picked by number. The entries must
  // include the audio tab, or this toggle is unset.
  panel.audioToggle->SetOn(true);
  panel.hUDSttingObject = AddLayoutEditor(panel);
}

}  // namespace

void AddMenuSettings(MenuParts& parts) {
  auto& panel = parts.settingsPanel->Add<SettingsPanel>();
  panel.topMenu = parts.topMenu;
  AddPages(panel, Column(panel.Owner(), {.gap = 12}, Fill(Inset(theme::kMargin, 16))), kTabs);
  ToggleScreen& links = *parts.toggleScreen;
  // AddPages fills these fields, so the copying has to come after it.
  links.audioToggle = panel.audioToggle;
  links.controlToggle = panel.controlToggle;
  links.languageToggle = panel.languageToggle;
  links.connectToggle = panel.connectToggle;
}

SettingsPanel& AddMatchSettings(Object& canvas) {
  Object& root = Area(canvas, "settings-panel");
  root.SetActive(false);
  auto& panel = root.Add<SettingsPanel>();
  root.Add<PauseKey>().onPressed.Add(&panel, &SettingsPanel::OnBackPressed);
  Object& sheet = AsColumn(theme::Panel(root, "settings-sheet", At(kCentre, {0, 0}, {1000, 664})),
                           {.gap = 12, .padding = Inset(24, 20)});
  theme::PopIn(sheet);
  // Three of the four entries. In a match, connectToggle and the fields that FillAccountPage sets
  // therefore stay empty, and code in SettingsPanel that serves both places must allow for that.
  AddPages(panel, sheet, std::span(kTabs).first(std::size(kTabs) - 1));
  Object& buttons = Row(sheet, {}, Sized(0, 60));
  theme::Button(buttons, "settings-back", "BACK", {.place = Sized(200, 60), .icon = "chevron-left"})
      .onClick.Add(&panel, &SettingsPanel::OnBackPressed);
  Spacer(buttons);
  theme::MainButton(buttons, "resume", "RESUME", {.place = Sized(280, 60)})
      .onClick.Add(&panel, &SettingsPanel::OnResumePressed);
  return panel;
}

}  // namespace content
