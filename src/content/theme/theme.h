#pragma once

#include <string>
#include <string_view>

#include "content/theme/icons.h"
#include "content/theme/palette.h"
#include "engine/widgets/widgets.h"

// The game's look. Each function adds a named child to `parent` and returns what a screen's fields refer
// to; Owner() leads from a component to its object. A size left at 0 in a place gets the theme's.
//
//   Object& popup = theme::Popup(canvas, "feedback", {.title = "FEEDBACK"});
//   theme::Paragraph(popup, "feedback-note", "Tell us what you think.");
//   Object& buttons = Row(popup, {.gap = 16});
//   theme::MainButton(buttons, "feedback-send", "SEND", {.place = Grow()}).onClick.Add(...);
namespace content::theme {

using namespace engine;

// Raised by every tap on a control that is not silent.
inline Event<> onClickSound;

// Text

struct TextOptions {
  Place place;
  float size = 0;
  Color color = kText;
  Vec2 align = kLeft;
  std::optional<Overflow> overflow;
  bool markup = false;
  bool shadow = false;
};

// Condensed capitals, 32 units, shrinking to fit. For numbers too.
Text& Heading(Object& parent, std::string name, std::string text = "", const TextOptions& options = {});
// One plain line, 20 units, ending in an ellipsis.
Text& Label(Object& parent, std::string name, std::string text = "", const TextOptions& options = {});
// Plain, 20 units, wrapping.
Text& Paragraph(Object& parent, std::string name, std::string text = "", const TextOptions& options = {});
// Small muted capitals, as over a column or a value.
Text& Caption(Object& parent, std::string name, std::string text = "", const TextOptions& options = {});
// A heading behind an accent mark.
Text& Title(Object& parent, std::string name, std::string text, const TextOptions& options = {});

// Pictures

// 32 units square.
Image& Icon(Object& parent, std::string name, std::string_view icon, const Place& place = {},
            Color color = kWhite);
// Keeps its proportions, and is blank until it has a sprite.
Image& Picture(Object& parent, std::string name, const Place& place = Fill(), Sprite sprite = {});
// A plain shape.
Image& Block(Object& parent, std::string name, const Place& place, Color color, Corners corners = {});
// A thin line across a column.
Image& Divider(Object& parent);
Object& Spinner(Object& parent, std::string name, const Place& place = {});

enum class Currency { Gold, Cash, Energy };
Color ColorOf(Currency currency);
Sprite IconOf(Currency currency);
// The icon and then the number, which is returned and has the name. Its object's parent holds both.
Text& Amount(Object& parent, std::string name, Currency currency, const TextOptions& options = {});
// A short word on a coloured tag, such as "NEW". Its object's parent is the tag.
Text& Badge(Object& parent, std::string name, std::string text, const Place& place = {},
            Color color = kAccent);

// Surfaces. AsColumn or AsRow makes one line up its children.

enum class Surface {
  Panel,  // with a cut corner; stops presses
  Card,   // lighter, on a panel
  Well,   // darker, sunk into a panel
  Glass,  // see-through, over the world
  Strip,  // square, for bars along the screen's edge; stops presses
};
// Gives the object itself, such as a template's root, that background.
Image& Coat(Object& object, Surface surface);
Object& Panel(Object& parent, std::string name, const Place& place = {}, Surface surface = Surface::Panel);
// One entry of a list: a card 56 units high that lines its children up from the left.
Object& Row(Object& parent, std::string name, const Place& place = {});
// Makes the object itself such an entry.
Object& AsListRow(Object& object, const Place& place = {});
// Both cover the canvas and stop presses. The backdrop is opaque, which is much cheaper to draw.
Object& Backdrop(Object& parent, std::string name = "backdrop");
Object& Dimmer(Object& parent, std::string name = "dimmer");

struct PopupOptions {
  std::string title;  // its text is the child "<name>-title"; without one there is no header
  float width = 640;
  float height = 0;  // as its content needs
  bool dims = true;  // otherwise what lies around it stays usable
};
// A centred column over a dimmer, which pops up whenever it is activated; it is built active. A pointer
// receiver on the returned object gets the presses beside the popup.
Object& Popup(Object& parent, const std::string& name, const PopupOptions& options = {});
// The cross in a popup's corner. The second one also deactivates the popup.
engine::Button& CloseButton(Object& popup, std::string name = "popup-close");
engine::Button& DismissButton(Object& popup, std::string name = "popup-close");

struct ListOptions {
  Place place = Grow();  // in a row or column; elsewhere it fills the parent
  bool horizontal = false;
  float gap = kGap;
  Insets padding;
  Vec2 cell{0};  // with a height, a grid that scrolls vertically; see Flow
  int columns = 0;
};
// Entries go under its `content`.
ScrollView& ScrollList(Object& parent, const std::string& name, const ListOptions& options = {});
// Says, over the middle of its parent, why a list is empty.
Object& EmptyNote(Object& parent, std::string name, std::string text, std::string_view icon = "magnify");

// Buttons and toggles. A class derived from the toolkit's goes in angle brackets: Tab<CustomToogle>(...).

enum class Look {
  Plain,
  Main,   // the one accent button of a screen
  Quiet,  // no background until pressed or on
  Card,   // a row or tile that the caller fills
  Touch,  // a see-through disc over the world
  Tab,
};

struct ControlOptions {
  Place place;
  std::string icon;      // before the label
  bool stacked = false;  // the icon above the label
  float textSize = 0;
  Align align = Align::Centre;
  std::optional<Color> color;  // of the background, in place of the look's
  bool silent = false;
  Ref<ToggleSet> set;  // for toggles
};

// Gives a control on any object, such as a template's root, its look, its label and its place.
void Dress(Control& control, Look look, std::string label = "", const ControlOptions& options = {});
// A stretching background for `Control::face`, where a rule swaps sprites to recolour a button or a bar.
// The image's own colour should be white then.
Sprite Swatch(Color color);

template <class T>
T& Dressed(Object& parent, std::string name, Look look, std::string label, const ControlOptions& options) {
  T& control = Area(parent, std::move(name)).Add<T>();
  Dress(control, look, std::move(label), options);
  return control;
}

template <class T = engine::Button>
T& Button(Object& parent, std::string name, std::string label, const ControlOptions& options = {}) {
  return Dressed<T>(parent, std::move(name), Look::Plain, std::move(label), options);
}

template <class T = engine::Button>
T& MainButton(Object& parent, std::string name, std::string label, const ControlOptions& options = {}) {
  return Dressed<T>(parent, std::move(name), Look::Main, std::move(label), options);
}

// `icon` is moved: clang-tidy 16 misses a move in a call that depends on T.
template <class T = engine::Button>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
T& IconButton(Object& parent, std::string name, std::string icon, const Place& place = {},
              Look look = Look::Plain) {
  return Dressed<T>(parent, std::move(name), look, "", {.place = place, .icon = std::move(icon)});
}

// The tabs that share a parent are one set, unless the options name another.
template <class T = Toggle>
T& Tab(Object& parent, std::string name, std::string label, const ControlOptions& options = {}) {
  return Dressed<T>(parent, std::move(name), Look::Tab, std::move(label), options);
}

// An empty tile to fill: a Button, or a Toggle that is outlined while it is on.
template <class T = engine::Button>
T& Card(Object& parent, std::string name, const ControlOptions& options = {}) {
  return Dressed<T>(parent, std::move(name), Look::Card, "", options);
}

// Values

Toggle& Switch(Object& parent, const std::string& name, std::string label, const Place& place = {});

struct RangeOptions {
  Place place;
  float min = 0, max = 1, value = 0;
  Color color = kAccent;
  bool track = true;  // off for a bar that lies over another
};
engine::Slider& Slider(Object& parent, const std::string& name, const RangeOptions& options = {});
// Only shows its value. 12 units high.
engine::Slider& Bar(Object& parent, std::string name, const RangeOptions& options = {});

// A value between two arrows: "<name>-previous", "<name>" and "<name>-next".
struct StepperParts {
  engine::Button& previous;
  Text& value;
  engine::Button& next;
};
StepperParts Stepper(Object& parent, const std::string& name, const Place& place = {});

struct FieldOptions {
  Place place;
  std::string hint;
  int limit = 0;  // characters; 0 leaves 200 for a field and 1000 for an area
};
TextField& Field(Object& parent, const std::string& name, const FieldOptions& options = {});
TextField& TextArea(Object& parent, const std::string& name, const FieldOptions& options = {});

// Makes the object grow and fade in whenever it is activated.
Tween& PopIn(Object& object);

}  // namespace content::theme
