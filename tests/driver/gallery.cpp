/*
 * Fills a scene with one canvas that shows the theme's widgets on two tabbed pages, with a bar
 * above them and a popup that starts hidden. BuildGallery makes the containers first and their
 * contents last, since a button needs the popup and the tabs need the pages. The handlers report
 * through Say into one shared text, which TopBar creates, so TopBar must have run before anything
 * is operated.
 */
#include "driver/gallery.h"

#include <fmt/format.h>

#include "content/theme/theme.h"

namespace driver {
namespace {

using namespace engine;
namespace theme = content::theme;

// Whatever is operated says so in the text "said".
Ref<Text> said;

void Say(std::string what) { said->text = std::move(what); }

void Reports(Button& button) {
  // The capture refers to the button itself, not to the parameter, so it stays valid after this
  // call. The name is read at the press, not now.
  button.onClick.Add([&button] { Say(button.Owner().name); });
}

// Shows how far the finger on it has dragged.
class Pad : public Component, public PointerReceiver {
 public:
  Ref<Text> readout;

  void OnDrag(const Pointer& pointer) override {
    // Measured from the press, not from the last event: pressed at (100, 50) and now at (130, 40),
    // the readout says 30 -10.
    const Vec2 way = pointer.position - pointer.pressedAt;
    readout->text = fmt::format("{:.0f} {:.0f}", way.x, way.y);
  }
};

Object& Section(Object& page, const std::string& title) {
  Object& panel = AsColumn(theme::Panel(page, "section", Grow()), {.gap = 12, .padding = Inset(20)});
  theme::Title(panel, "section-title", title, {.size = 30});
  return panel;
}

void Buttons(Object& panel, Object& popup) {
  Reports(theme::MainButton(panel, "main", "QUICK MATCH", {.place = Sized(0, 72), .icon = "play"}));
  // The handler outlives this call and keeps a reference to the popup, so the popup must live as
  // long as the button.
  theme::Button(panel, "open", "FEEDBACK", {.icon = "message-text"}).onClick.Add([&popup] {
    popup.SetActive(true);
  });
  Object& pair = Row(panel, {.gap = 8});
  Reports(theme::Button(pair, "buy", "BUY", {.place = Grow(), .color = theme::kCash.Scaled(0.75f)}));
  Button& locked = theme::MainButton(pair, "locked", "LOCKED", {.place = Grow(), .icon = "lock"});
  locked.interactable = false;
  // Wired although it is not interactable: a press that got through would show itself as "locked".
  Reports(locked);
  Object& icons = Row(panel, {.gap = 8});
  for (const char* icon : {"settings", "plus", "pause"}) Reports(theme::IconButton(icons, icon, icon));
  Reports(theme::IconButton(icons, "jump", "jump", {}, theme::Look::Touch));
  theme::Spinner(icons, "spinner");
  theme::Divider(panel);
  // The second name contains what looks like a tag. Escaping makes it show as written, while the
  // bold opened before Grim runs on to the end of that name.
  theme::Paragraph(panel, "feed",
                   "<b>Grim<color=red> Killed </color>" + EscapeMarkup("<b>Zoë") +
                       "</b> with a sentence that is long enough to wrap.",
                   {.markup = true});
  theme::Label(panel, "long", "A name that is far too long for the line it stands on");
}

void Values(Object& panel) {
  theme::Caption(panel, "caption", "LOOK SENSITIVITY");
  Slider& slider = theme::Slider(panel, "slider", {.min = 2, .max = 12, .value = 8});
  Slider& bar = theme::Bar(panel, "bar", {.min = 2, .max = 12, .value = 8, .color = theme::kEnergy});
  // Both ranges run from 2 to 12, so the value passes over unconverted; 8 stands at 60 percent on
  // each. This handler links one way, from the slider to the bar.
  slider.onChanged.Add([&bar](float value) {
    bar.SetValue(value);
    Say(fmt::format("{:.1f}", value));
  });
  theme::Switch(panel, "music", "Music").SetOn(true);
  theme::Switch(panel, "invert", "Invert look");
  // The stepper's members are references, so setting a text through this const value changes the
  // widget itself.
  const auto mode = theme::Stepper(panel, "mode");
  mode.value.text = "DEATH MATCH";
  Reports(mode.previous);
  Reports(mode.next);
  theme::Field(panel, "name", {.hint = "Your name", .limit = 12}).onSubmit.Add(Say);
  Pad& pad = theme::Panel(panel, "pad", Grow(), theme::Surface::Well).Add<Pad>();
  pad.readout = theme::Caption(pad.Owner(), "pad-way", "DRAG HERE");
}

void Rooms(Object& panel) {
  ScrollView& list = theme::ScrollList(panel, "rooms");
  ToggleSet& set = panel.Add<ToggleSet>();
  for (int i = 1; i <= 30; ++i) {
    Object& row = theme::Card<Toggle>(*list.content, fmt::format("room-{}", i), {.set = set}).Owner();
    AsRow(row, {.gap = 12, .padding = Inset(16, 0)});
    theme::Label(row, "room-name", fmt::format("Night shift {}", i), {.place = Grow()});
    // Marks rooms 2, 6, 10 and so on up to 30, eight in all. The player count below is the last
    // digit of the number, so room 10 shows 0/10.
    if (i % 4 == 2) theme::Badge(row, "room-new", "NEW");
    theme::Heading(row, "room-players", fmt::format("{}/10", i % 10), {.size = 24, .color = theme::kMuted});
  }
}

void Pictures(Object& page) {
  ScrollView& grid = theme::ScrollList(Section(page, "ICONS"), "icons", {.cell = {0, 88}, .columns = 4});
  for (const char* icon :
       {"gold",    "cash",    "energy", "skull",  "headshot",  "medal",  "rank",  "bullet",
        "bullets", "grenade", "knife",  "pistol", "rifle",     "crouch", "stand", "jump",
        "aim",     "scope",   "armour", "health", "explosion", "trophy", "flag",  "earth"}) {
    theme::Icon(theme::Panel(*grid.content, "tile", {}, theme::Surface::Card), icon, icon, Fill(Inset(12)));
  }
  Object& shapes = Section(page, "SHAPES");
  Object& dials = Row(shapes, {.gap = 16});
  for (const float amount : {0.2f, 0.65f, 1.f}) {
    // A corner of 36 on a side of 72 makes a disc. The amounts 0.2, 0.65 and 1 then show a fifth,
    // about two thirds and the whole of it.
    Image& dial = theme::Block(dials, "dial", Sized(72, 72), theme::kEnergy, {36, Corners::kAll, true});
    dial.sweep = Image::Sweep::Clockwise;
    dial.amount = amount;
  }
  theme::Icon(dials, "turned", "navigation", Sized(56, 56), theme::kGold).Owner().SetLocalEuler({0, 0, 30});
  theme::Amount(theme::Row(shapes, "price"), "price-gold", theme::Currency::Gold).text = "120";
  ScrollView& strip = theme::ScrollList(shapes, "strip", {.place = Sized(0, 88), .horizontal = true});
  for (int i = 0; i < 10; ++i) {
    Reports(theme::Button(*strip.content, fmt::format("item-{}", i), "PISTOL",
                          {.place = Sized(110), .icon = "pistol", .stacked = true}));
  }
  theme::EmptyNote(theme::Panel(shapes, "well", Grow(), theme::Surface::Well), "empty", "No rooms are open.");
}

Object& Feedback(Object& canvas) {
  Object& popup = theme::Popup(canvas, "feedback", {.title = "FEEDBACK"});
  theme::DismissButton(popup);
  theme::Paragraph(popup, "feedback-note",
                   "Tell us what you like, and what gets in your way. We read it all.");
  theme::TextArea(popup, "feedback-text", {.hint = "Write here"});
  Reports(theme::MainButton(popup, "feedback-send", "SEND"));
  popup.SetActive(false);
  return popup;
}

void TopBar(Object& canvas) {
  Object& bar = AsRow(theme::Panel(canvas, "top", TopBand(64), theme::Surface::Strip),
                      {.gap = 32, .padding = Inset(theme::kMargin, 0)});
  theme::Heading(bar, "title", "GALLERY", {.size = 40});
  said = theme::Label(bar, "said", "", {.place = Grow(), .color = theme::kMuted});
  theme::Amount(bar, "energy", theme::Currency::Energy).text = "10";
  theme::Amount(bar, "gold", theme::Currency::Gold).text = "250";
  theme::Amount(bar, "cash", theme::Currency::Cash).text = "6000";
}

}  // namespace

void BuildGallery(Object& scene) {
  Object& canvas = AddCanvas(scene, "gallery");
  theme::Backdrop(canvas);
  TopBar(canvas);
  Object& tabs = Row(canvas, {.gap = 4}, TopBand(theme::kThumb, {24, 80, 24, 0}));
  // Both pages take the same rectangle, so they would cover each other if the tabs did not choose
  // between them.
  Object& controls = Row(canvas, {.gap = 16}, Fill({24, 152, 24, 24}));
  Object& pictures = Row(canvas, {.gap = 16}, Fill({24, 152, 24, 24}));
  Object& popup = Feedback(canvas);

  Toggle& first = theme::Tab(tabs, "tab-controls", "CONTROLS", {.place = Sized(200), .icon = "tune"});
  // Linking comes before switching on, so that the tab has a page to act on when its state
  // changes.
  first.Shows(controls);
  first.SetOn(true);
  theme::Tab(tabs, "tab-pictures", "PICTURES", {.place = Sized(200), .icon = "medal"}).Shows(pictures);
  theme::Tab(tabs, "tab-locked", "LOCKED", {.place = Sized(200)}).interactable = false;

  Buttons(Section(controls, "BUTTONS"), popup);
  Values(Section(controls, "VALUES"));
  Rooms(Section(controls, "ROOMS"));
  Pictures(pictures);
}

}  // namespace driver
