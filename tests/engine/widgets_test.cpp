/*
 * Builds small trees of widgets and checks where they land, how text fits, and what pointers, the
 * wheel and time do to them. Rectangles are compared in screen pixels, with y running up from the
 * bottom. Input is pushed into RawInput and handled when a frame runs, so a gesture is a series of
 * events with a frame after each. The figure test at the end stands apart and needs no world.
 */
#include "engine/widgets/widgets.h"

#include <gmock/gmock.h>

#include "engine/app/display.h"
#include "engine/input/raw_input.h"
#include "engine/widgets/font.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/stage.h"
#include "engine/world_test.h"

namespace engine {

// Googletest finds this by argument-dependent lookup, which does not look into the unnamed
// namespace below, so it has to stay outside.
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ": " << rect.width << " x " << rect.height;
}

namespace {

using testing::ElementsAre;

class Widgets : public WorldTest {
 protected:
  // The size is global and would otherwise carry over into the next test.
  ~Widgets() override { Display::size = Canvas::kLeastSize; }

  static Rect RectOf(Object& object) { return WidgetOf(object).ScreenRect(); }

  static void Finger(PointerEvent::Phase phase, Vec2 position, int id = 0) {
    RawInput::Push(PointerEvent{id, phase, position});
    Frames(1);
  }

  static void Tap(Vec2 position) {
    Finger(PointerEvent::Down, position);
    Finger(PointerEvent::Up, position);
  }

  static Text& AddText(Object& parent, const Place& place, std::string words, Overflow overflow) {
    static const auto font = std::make_shared<Font>("/usr/share/fonts/truetype/play/Play-Regular.ttf");
    Text& text = Area(parent, "text", place).Add<Text>();
    text.text = std::move(words);
    text.style = {.font = font, .overflow = overflow};
    return text;
  }

  ScrollView& AddList(int rows) {
    Object& window = Area(canvas, "list", At(kBottomLeft, {0, 0}, {200, 300}));
    WidgetOf(window).clips = true;
    ScrollView& list = window.Add<ScrollView>();
    // The column starts with no height and grows with its rows: eight make 800 in a window of 300.
    list.content = Column(window, {}, TopBand(0));
    while (rows-- > 0)
      Area(*list.content, "row", Sized(0, 100)).Add<Button>().onClick.Add([this] { ++clicks; });
    Frames(1);
    return list;
  }

  Object& canvas = AddCanvas(NewObject(), "canvas");
  int clicks = 0;
};

TEST_F(Widgets, AnchorsFollowAWindowOfAnyShape) {
  Display::size = {2400, 1080};
  // The canvas is scaled by 1.5 at this size. In the first case 100 by 40 becomes 150 by 60 and
  // the margin of 20 becomes 30, so x = 2400 - 150 - 30 = 2220 and y = 1080 - 60 - 30 = 990.
  const std::pair<Place, Rect> cases[] = {
      {At(kTopRight, {-20, -20}, {100, 40}), {2220, 990, 150, 60}},
      {Fill({10, 20, 30, 40}), {15, 60, 2340, 990}},
      {TopBand(60, {.left = 100, .top = 20}), {150, 960, 2250, 90}},
      {RightBand(200, {.bottom = 20}), {2100, 30, 300, 1050}},
      {Sized(200, 100), {1050, 465, 300, 150}},
  };
  for (const auto& [place, expected] : cases) EXPECT_EQ(RectOf(Area(canvas, "box", place)), expected);
}

TEST_F(Widgets, LinesShareWhatIsLeftAndCloseUpOverHiddenChildren) {
  Object& row = Row(canvas, {.gap = 10, .padding = Inset(20)}, At(kBottomLeft, {0, 0}, {460, 100}));
  // The padding leaves 420 of 460. Less 100 and two gaps of 10, there remain 300, shared as 100
  // and 200. The filling child takes neither room nor a gap, and "one" takes part although its
  // parent has no widget.
  Object& fixed = Area(row, "fixed", Sized(100, 20));
  Area(row, "over", Fill());
  Object& one = Area(row.AddChild("no widget"), "one", Grow());
  Object& two = Area(row, "two", Grow(2));
  EXPECT_EQ(RectOf(fixed), (Rect{20, 40, 100, 20}));
  EXPECT_EQ(RectOf(one), (Rect{130, 20, 100, 60}));
  EXPECT_EQ(RectOf(two), (Rect{240, 20, 200, 60}));
  fixed.SetActive(false);
  two.SetActive(false);
  EXPECT_EQ(RectOf(one), (Rect{20, 20, 420, 60}));

  // Three cells and two gaps fill the 320, so five cells need two rows: 2 * 50 + 10 = 110.
  Object& grid = Grid(canvas, {.gap = 10, .cell = {100, 50}}, At(kBottomLeft, {0, 0}, {320, 0}));
  for (int i = 0; i < 5; ++i) Area(grid, "cell", {});
  EXPECT_EQ(RectOf(grid).height, 110);
  EXPECT_EQ(RectOf(grid.Child(4)), (Rect{110, 0, 100, 50}));
}

TEST_F(Widgets, TextWrapsShrinksOrEndsInAnEllipsis) {
  const std::string words = "one two three four five six";
  const std::tuple<Overflow, Vec2, bool> cases[] = {
      {Overflow::Ellipsis, {0, 0}, false},         {Overflow::Ellipsis, {200, 30}, true},
      {Overflow::Shrink, {200, 30}, false},        {Overflow::Shrink, {60, 30}, true},
      {Overflow::Wrap, {200, 50}, false},          {Overflow::Wrap, {5, 50}, true},
      {Overflow::WrapAndShrink, {110, 50}, false}, {Overflow::Spill, {60, 30}, false},
  };
  for (const auto& [overflow, box, cut] : cases) {
    EXPECT_EQ(AddText(canvas, Sized(box.x, box.y), words, overflow).IsCut(), cut)
        << static_cast<int>(overflow) << " in " << box.x;
  }

  Object& column = Column(canvas, {}, Sized(200));
  Text& text = AddText(column, {}, words, Overflow::Wrap);
  EXPECT_EQ(RectOf(column).height, 50);
  text.text = "one";
  Frames(1);
  EXPECT_EQ(RectOf(column).height, 25);
}

TEST_F(Widgets, MarkupIsReadOnlyWhenAskedForAndNeverInEscapedText) {
  Text& text = AddText(canvas, {}, "<b>a</b> <color=#DE5901FF>b</color> <i> 1 < 2", Overflow::Ellipsis);
  EXPECT_EQ(text.Plain(), text.text);
  text.style.markup = true;
  EXPECT_EQ(text.Plain(), "a b <i> 1 < 2");
  // Besides names that look like tags there are bytes that are not valid UTF-8. \xE2 opens a
  // sequence of three bytes, and taking it at its word would swallow the "<" after it.
  for (const std::string name : {"<b>", "</color>", "a<", "<<b>", "\xE2<b>", "\xFF\xC3"}) {
    text.text = Colored(EscapeMarkup(name), Rgb(0xFF0000));
    Frames(1);
    EXPECT_EQ(text.Plain(), name);
  }
}

TEST_F(Widgets, ATogglesSetReportsChangesByCodeAndKeepsOneOnAgainstTaps) {
  ToggleSet& set = canvas.Add<ToggleSet>();
  std::vector<std::string> reports;
  const auto add = [&](const std::string& name, const Place& place) -> Toggle& {
    Toggle& toggle = Area(canvas, name, place).Add<Toggle>();
    toggle.Join(set);
    toggle.onChanged.Add([&reports, name](bool on) { reports.push_back(name + (on ? "+" : "-")); });
    return toggle;
  };
  Toggle &a = add("a", LeftBand(100)), &b = add("b", RightBand(100));
  a.SetOn(true);
  a.SetOn(true);
  // The only toggle that is on ignores a tap. A tap on the other reports "a-" before "b+", and
  // switching off by code may leave none on.
  Tap({50, 50});
  Tap({1250, 50});
  b.SetOn(false);
  EXPECT_THAT(reports, ElementsAre("a+", "a-", "b+", "b-"));
}

TEST_F(Widgets, APressGoesToTheNearestReceiverAboveTheTopmostWidget) {
  Object& back = Area(canvas, "back");
  back.Add<Button>();
  // The panel receives nothing itself, but being solid it stops the press, which then goes to its
  // parent. The cover further down has no receiver above it, so a press there reaches nobody.
  WidgetOf(Area(back, "panel", LeftBand(100))).solid = true;
  // Turned upright, the strip takes the press at y = 540 and leaves x = 800 to back, although it
  // would cover that point lying flat.
  Object& turned = Area(back, "turned", Sized(400, 20)).SetLocalEuler({0, 0, 90});
  turned.Add<Button>();
  WidgetOf(Area(AddCanvas(canvas, "over", 200), "cover", RightBand(100))).solid = true;
  Area(canvas, "picture").Add<Image>();

  EXPECT_EQ(ReceiverAt({50, 50}).Get(), &back);
  EXPECT_EQ(ReceiverAt({640, 540}).Get(), &turned);
  EXPECT_EQ(ReceiverAt({800, 360}).Get(), &back);
  EXPECT_FALSE(ReceiverAt({1250, 50}));
}

TEST_F(Widgets, AButtonIsLetGoWithoutAClickWhenLeftHiddenOrDestroyed) {
  Object& object = Area(canvas, "button", LeftBand(100));
  Button& button = object.Add<Button>();
  button.onClick.Add([this] { ++clicks; });
  Finger(PointerEvent::Down, {50, 50});
  Finger(PointerEvent::Down, {50, 90}, 1);
  // Finger 0 lets go outside, which is no click, and finger 1 still holds the button.
  Finger(PointerEvent::Up, {500, 50});
  EXPECT_TRUE(button.IsPressed());

  object.SetActive(false);
  Frames(1);
  object.SetActive(true);
  EXPECT_FALSE(button.IsPressed());
  Finger(PointerEvent::Up, {50, 90}, 1);

  Finger(PointerEvent::Down, {50, 50});
  object.Destroy();
  Frames(1);
  Finger(PointerEvent::Up, {50, 50});
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AListIsFlungWheeledAndSetButComesToRestWithinItsEnds) {
  ScrollView& list = AddList(8);
  Finger(PointerEvent::Down, {50, 10});
  // The content starts at y = 300 - 800 = -500 and the drag brings it to about -250; the fling has
  // to do the rest.
  for (int y = 60; y <= 260; y += 50) Finger(PointerEvent::Move, {50, y});
  Finger(PointerEvent::Up, {50, 260});
  Pass(3);
  EXPECT_EQ(RectOf(*list.content).y, 0);
  EXPECT_EQ(clicks, 0);

  RawInput::Push(WheelEvent{{0, 100}, {50, 50}});
  Frames(1);
  EXPECT_EQ(list.Fraction(), 0);
  EXPECT_EQ(VisibleWidgets().size(), 4u);

  list.Reveal(list.content->Child(4));
  Frames(1);
  EXPECT_EQ(RectOf(list.content->Child(4)).y, 0);

  list.SetFraction(1);
  // A list at its end stays there as it grows. The new row fills y = 0 to 100 and has no button,
  // so the tap below lands on the row above it.
  Object& newest = Area(*list.content, "newest", Sized(0, 100));
  EXPECT_EQ(RectOf(newest).y, 0);
  Tap({50, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ATweenAlternatesAndPlaysAgainAfterClosingWhileHidden) {
  Object& object = Area(canvas, "box");
  Tween& tween = object.Add<Tween>();
  tween.opacity = {0, 1};
  tween.seconds = 1;
  tween.pace = Tween::Pace::Even;
  Clock::timeScale = 0;
  for (int round = 0; round < 2; ++round) {
    // Play is called twice a round, so the alternation is back where it began when the next round
    // starts, even though the second run falls while the object is hidden.
    tween.Play();
    object.SetActive(true);
    Pass(0.5f);
    EXPECT_NEAR(WidgetOf(object).opacity, 0.5f, 0.02f);
    object.SetActive(false);
    tween.Play();
  }
}

TEST(Figure, CoversWhatItsPathsEnclose) {
  const Bitmap bitmap = Figure({8, 8})
                            .Fill("M0 0 h6.5 v4 H0 z")
                            .Erase(Path::Box({1, 1}, {2, 2}))
                            .Stroke("M0 7 H8 M4 6 V8", 2)
                            .Rasterise(8, 8);
  // The bitmap counts its rows from the bottom, the paths from the top.
  const auto alpha = [&](int x, int yDown) { return bitmap.At(x, 7 - yDown).a; };
  EXPECT_EQ(alpha(0, 0), 255);
  // The fill ends at x = 6.5 and covers half of this pixel.
  EXPECT_EQ(alpha(6, 0), 128);
  EXPECT_EQ(alpha(1, 1), 0);
  EXPECT_EQ(alpha(0, 4), 0);
  // The two strokes, each 2 wide, overlap here and must not cancel each other.
  EXPECT_EQ(alpha(4, 6), 255);
  for (const char* broken : {"L1 1", "M1", "M1 1 A2 2", "M1 1 Z 3"}) EXPECT_ANY_THROW(Path{broken}) << broken;
}

}  // namespace
}  // namespace engine
