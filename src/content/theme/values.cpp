/*
 * Builds the controls that show or change a value. Each builder makes an area under the parent,
 * adds a component to it, draws the images and labels and hands them to that component. Toggles,
 * sliders with a handle and text fields also get a `restyle` callback that turns a `ControlState`
 * into colours and opacity. These callbacks hold references to the control and its pieces, so the
 * pieces must live as long as the control does.
 */
#include "content/theme/parts.h"

namespace content::theme {
namespace {

constexpr float kLength = 280;  // of a control that nothing stretches

float OpacityOf(ControlState state) { return state.disabled ? 0.4f : 1; }

// Outside a column an anchored control has no line to take its width from.
Place Long(const Place& place, float height) {
  return WithSize(place, {place.anchored ? kLength : 0, height});
}

engine::Slider& AddRange(Object& object, Object& track, const RangeOptions& options) {
  auto& slider = object.Add<engine::Slider>();
  slider.min = options.min;
  slider.max = options.max;
  slider.SetValueSilently(options.value);
  // Without `options.track` no face is drawn and `slider.face` is left alone. The fill is a child
  // of the track either way, so its size and place are relative to it.
  if (options.track) slider.face = AddImage(track, {kLine.Scaled(0.8f), Shade(1.25f)});
  slider.fill = AddImage(Area(track, object.name + "-fill"), {options.color, Shade(0.78f)});
  return slider;
}

TextField& AddField(Object& parent, const std::string& name, const FieldOptions& options, bool multiline) {
  Object& object = Area(parent, name, Long(options.place, multiline ? 160 : kThumb));
  TextField& field = object.Add<TextField>();
  field.multiline = multiline;
  // A limit of zero or less means that the caller set none: 1000 then applies to a text area and
  // 200 to a single line.
  field.limit = options.limit > 0 ? options.limit : multiline ? 1000 : 200;
  field.face = AddImage(object, {kInk, Shade(1.3f), {10, Corners::kBottomRight}, kSteel});

  // The hint and the typed value share this inset area. It clips, so long text is cut off before
  // it reaches the frame.
  Object& inside = Area(object, name + "-inside", Fill(Inset(16, multiline ? 12 : 2)));
  WidgetOf(inside).clips = true;
  TextOptions text{
      .place = Fill(), .size = 22, .color = kMuted.WithAlpha(0.7f), .align = multiline ? kTopLeft : kLeft};
  field.hint = Paragraph(inside, name + "-hint", options.hint, text);
  // The options are reused, so these changes must come after the hint is made, or the hint would
  // lose its muted colour.
  text.color = kText;
  text.overflow = multiline ? Overflow::Wrap : Overflow::Ellipsis;
  field.label = Label(inside, name + "-value", "", text);
  field.restyle = [&field](ControlState state) {
    // `on` wins over `pressed`, so pressing a field that is already on doesn't take away its
    // accent edge.
    field.face->edgeColor = state.on ? kAccent : state.pressed ? kMuted : kSteel;
    field.face->edgeWidth = state.on ? 2 : 1;
    field.Box().opacity = OpacityOf(state);
  };
  return field;
}

}  // namespace

Toggle& Switch(Object& parent, const std::string& name, std::string label, const Place& place) {
  constexpr Corners kCut{7, Corners::kTopLeft | Corners::kBottomRight};
  Object& object = AsRow(Area(parent, name, WithSize(place, {0, kThumb})), {.gap = 16});
  Toggle& toggle = object.Add<Toggle>();
  toggle.label = Label(object, name + "-label", std::move(label), {.place = Grow()});
  toggle.face = AddImage(Area(object, name + "-track", Sized(68, 32)), {kInk, Shade(0.85f), kCut, kSteel});
  // The knob is 28 wide and its centre moves 16 either way, so its edge stops 30 from the middle
  // of a track that reaches 34. That leaves a margin of 4 at the ends, the same as above and
  // below.
  Image& knob =
      Block(toggle.face->Owner(), name + "-knob", At(kCentre, {0, 0}, {28, 24}), kText, {5, kCut.which});
  Tween& slide = knob.Owner().Add<Tween>();
  slide.position = {{-16, 0}, {16, 0}};
  slide.seconds = 0.12f;
  slide.pace = Tween::Pace::Smooth;

  toggle.restyle = [&toggle, &knob, &slide, shown = false](ControlState state) mutable {
    // `shown` lives in the callback and is false just for the first call. That call puts the knob
    // straight at its place, so a switch that starts on doesn't slide there when it appears; later
    // changes do slide.
    if (!std::exchange(shown, true)) slide.SetOpen(state.on);
    state.on ? slide.Open() : slide.Close();
    toggle.face->color = state.on ? kAccent : kInk;
    toggle.face->edgeColor = state.pressed ? kText : state.on ? kAccent.Scaled(1.2f) : kSteel;
    knob.color = state.on ? kText : kMuted;
    toggle.Box().opacity = OpacityOf(state);
  };
  SoundClicks(toggle);
  return toggle;
}

engine::Slider& Slider(Object& parent, const std::string& name, const RangeOptions& options) {
  Object& object = Area(parent, name, Long(options.place, kThumb));
  // The track is 20 narrower than the control, which is the width of the handle. On a control 280
  // wide the track is 260, and a handle centred on either end still stays within the 280.
  Object& track =
      Area(object, name + "-track", {.anchorMin = kLeft, .anchorMax = kMidRight, .size = {-20, 8}});
  engine::Slider& slider = AddRange(object, track, options);
  Image& handle = AddImage(Area(track, name + "-handle", Sized(20, 32)),
                           {kText, Shade(0.78f), {6, Corners::kTopLeft | Corners::kBottomRight}});
  slider.handle = handle.Box();
  slider.restyle = [&slider, &handle](ControlState state) {
    handle.color = state.pressed ? Lerp(kAccent, kWhite, 0.45f) : kText;
    slider.Box().opacity = OpacityOf(state);
  };
  return slider;
}

// The area is its own track here, and there is neither handle nor `restyle`. `AddRange` names the
// fill after the object, so moving `name` away first does no harm.
engine::Slider& Bar(Object& parent, std::string name, const RangeOptions& options) {
  Object& object = Area(parent, std::move(name), Long(options.place, 12));
  engine::Slider& bar = AddRange(object, object, options);
  bar.interactable = false;
  return bar;
}

// The plain `name` goes to the value's text, while the row, well and buttons get suffixes. Nothing
// here changes the value: the caller gets both buttons and the text and has to connect them.
StepperParts Stepper(Object& parent, const std::string& name, const Place& place) {
  Object& row = AsRow(Area(parent, name + "-holder", Long(place, kThumb)), {.gap = 4});
  engine::Button& previous = IconButton(row, name + "-previous", "chevron-left");
  Object& well = AsRow(Panel(row, name + "-well", Grow(), Surface::Well), {.padding = Inset(12, 0)});
  Text& value = Heading(well, name, "", {.place = Grow(), .size = 28, .align = kCentre});
  engine::Button& next = IconButton(row, name + "-next", "chevron-right");
  // Just the outer corners are cut, so that the three pieces read as one shape.
  previous.face->corners.which = Corners::kTopLeft;
  next.face->corners.which = Corners::kBottomRight;
  return {previous, value, next};
}

TextField& Field(Object& parent, const std::string& name, const FieldOptions& options) {
  return AddField(parent, name, options, false);
}

TextField& TextArea(Object& parent, const std::string& name, const FieldOptions& options) {
  return AddField(parent, name, options, true);
}

}  // namespace content::theme
