/*
 * Pushes raw touch, key, mouse and gamepad events and checks the axes and buttons that player 0
 * gets from them. Start registers the action maps, sets whether there is a touch screen and builds
 * the controls on a panel. Pushed events take effect in the next frame, so the tests push, run a
 * frame and then read. The panel's being active also stands for the player's being in control, and
 * hiding it lets go of what its controls and the mouse held. The last test reads the legend of
 * bindings instead.
 */
#include "content/input/action_maps.h"
#include "content/input/controls_legend.h"
#include "content/input/touch_controls.h"
#include "engine/app/display.h"
#include "engine/input/raw_input.h"
#include "engine/world_test.h"
#include "game/input/controls_legend.h"
#include "game/virtual_gamepad.h"

namespace content {
namespace {

class ControlsTest : public WorldTest {
 protected:
  // The flag is static and would carry over into the next test.
  ~ControlsTest() override { Display::hasTouch = false; }

  // The controls are built from the layout here, so a test that changes the layout does so before
  // this call.
  void Start(bool hasTouch) {
    RegisterActionMaps();
    Display::hasTouch = hasTouch;
    Instantiate([&](Object& root) {
      panel = Area(AddCanvas(root, "hud"), "input");
      controls = AddTouchControls(*panel, layout);
    });
    EXPECT_EQ(IsShown("stick"), hasTouch);
    Frames(1);
  }

  Widget& Named(std::string_view name) { return *panel->FindChild(name)->Get<Widget>(); }
  Vec2 CentreOf(std::string_view name) { return Named(name).ScreenRect().Centre(); }
  bool IsShown(std::string_view name) { return Named(name).Owner().IsActiveInTree(); }
  // This only queues the event, and several pushed before a frame are handled in it together, in
  // order.
  static void Finger(int id, PointerEvent::Phase phase, Vec2 at) {
    RawInput::Push(PointerEvent{id, phase, at});
  }
  static void Key(std::string name, bool down = true) { RawInput::Push(KeyEvent{std::move(name), down}); }

  HUDPosition layout = kDefaultControlLayout;
  Ref<Object> panel;
  TouchControls controls;
  InputPlayer& player = *InputMapping::Player(0);
};

TEST_F(ControlsTest, TheStickHasADeadBandOnEachAxisAndStopsAtItsRim) {
  Start(true);
  // A size of 200 puts the rim 100 from the centre, so the offsets below read as hundredths. The
  // frame lets the new size take effect.
  Named("stick").place.size = {200, 200};
  Frames(1);
  // The thumb is held at the rim and rounded down to whole units, so -2.2 becomes -3. The first
  // tenth of each axis is dead and the rest is stretched over the full range: 55 gives (0.55 -
  // 0.1) / 0.9 = 0.5, and 10 gives 0.
  const struct {
    Vec2 finger, thumb, axes;
  } cases[] = {{{300, 0}, {100, 0}, {1, 0}},
               {{3.7f, -2.2f}, {3, -3}, {0, 0}},
               {{-55, 10}, {-55, 10}, {-0.5f, 0}},
               {{0, 100}, {0, 100}, {0, 1}}};
  const Vec2 centre = CentreOf("stick");
  Finger(0, PointerEvent::Down, centre);
  for (const auto& [finger, thumb, axes] : cases) {
    Finger(0, PointerEvent::Move, centre + finger);
    Frames(2);
    EXPECT_LT(glm::distance(controls.joyStick->thumb->place.position, thumb), 1e-3f);
    EXPECT_NEAR(player.Axis("Horizontal"), axes.x, 1e-4f);
    EXPECT_NEAR(player.Axis("Vertical"), axes.y, 1e-4f);
  }
  Finger(0, PointerEvent::Up, centre + Vec2(0, 100));
  Frames(1);
  EXPECT_EQ(player.Axis("Vertical"), 0);
}

TEST_F(ControlsTest, TwoFingersMoveLookAndFireUntilThePanelIsHidden) {
  Start(true);
  const Vec2 stick = CentreOf("stick") + Vec2(0, 92), fire = CentreOf("fire") + Vec2(40, -20);
  Finger(0, PointerEvent::Down, stick);
  Finger(1, PointerEvent::Down, CentreOf("fire"));
  Frames(1);
  EXPECT_TRUE(player.WentDown("Fire"));
  Finger(1, PointerEvent::Move, fire);
  Frames(1);
  const auto touch = player.CustomController(kTouchControllerTag);
  // Dragging on the fire button also turns the view: 40 and -20 units give 2 and -1.
  EXPECT_FLOAT_EQ(touch->Value("MoveX"), 2);
  EXPECT_FLOAT_EQ(touch->Value("MoveY"), -1);
  EXPECT_GT(player.Axis("MoveX"), 0);
  EXPECT_FLOAT_EQ(player.Axis("Vertical"), 1);
  Frames(1);
  // Looking follows the finger's movement, so a finger at rest turns nothing while it still holds
  // the trigger.
  EXPECT_EQ(player.Axis("MoveX"), 0);
  EXPECT_TRUE(player.IsHeld("Fire"));

  Finger(2, PointerEvent::Down, {640, 400});
  Finger(2, PointerEvent::Move, {680, 380});
  Frames(1);
  // The same 40 units in the middle of the screen give 4, twice as much as on the fire button.
  EXPECT_FLOAT_EQ(touch->Value("MoveX"), 4);

  // The fingers are still down, yet hiding the panel must release the trigger and centre the
  // stick.
  panel->SetActive(false);
  Frames(1);
  EXPECT_TRUE(player.WentUp("Fire"));
  EXPECT_EQ(player.Axis("Vertical"), 0);
  // Lifts the fingers so that none stays down in the input state that the tests share.
  for (const int id : {0, 1, 2}) Finger(id, PointerEvent::Up, {0, 0});
  Frames(1);
}

TEST_F(ControlsTest, EveryButtonLiesWhereTheLayoutSaysAndPressesItsAction) {
  layout.jumpPosition = {-600, 400, 7};
  layout.opacity = 0.5f;
  Start(true);
  // The layout's x counts from the right edge of a screen 1280 wide: 1280 - 600 = 680. The third
  // component does not move the button.
  EXPECT_EQ(CentreOf("jump"), Vec2(680, 400));
  EXPECT_EQ(controls.crouch->color.a, 0.5f);
  const std::pair<const char*, const char*> buttons[] = {{"zoom", "Zoom"},
                                                         {"jump", "Jump"},
                                                         {"crouch", "Crouch"},
                                                         {"grenade", "Grenade"},
                                                         {"reload", "Reload"},
                                                         {"next-weapon", "Next"},
                                                         {"slot-gun", "GunChange1"},
                                                         {"slot-pistol", "GunChange2"},
                                                         {"slot-knife", "GunChange3"}};
  for (const auto& [name, action] : buttons) {
    // Down and up fall within one frame. The press must still be seen in that frame and the
    // release in the next, or quick taps would be lost.
    Finger(0, PointerEvent::Down, CentreOf(name));
    Finger(0, PointerEvent::Up, CentreOf(name));
    Frames(1);
    EXPECT_TRUE(player.WentDown(action)) << name;
    Frames(1);
    EXPECT_TRUE(player.WentUp(action)) << name;
  }
}

TEST_F(ControlsTest, ASwipeNeedsHalfTheControlsWidth) {
  Start(true);
  // The control is 200 wide, so 99 either way is a tap and exactly 100 is already a swipe.
  auto& swipe = Area(*panel, "swipe", At(kCentre, {0, 0}, {200, 60})).Add<TRSwipe>();
  for (const float way : {99.f, -99.f, -100.f, 100.f}) {
    // The left flag is not cleared here, so the last swipe, to the right, shows that the control
    // resets it.
    swipe.isTap = swipe.isSwipe = false;
    Finger(0, PointerEvent::Down, {640, 360});
    Finger(0, PointerEvent::Move, {640 + way, 360});
    Finger(0, PointerEvent::Up, {640 + way, 360});
    Frames(2);
    EXPECT_EQ(swipe.isTap, std::abs(way) < 100);
    EXPECT_EQ(swipe.isSwipe, !swipe.isTap);
    EXPECT_EQ(swipe.isLeftSwipe, way == -100);
  }
}

TEST_F(ControlsTest, AGamepadReplacesTheTouchControlsWhileItIsPluggedIn) {
  Start(true);
  {
    // Unplugged at the end of this block, with the trigger still pulled.
    VirtualGamepad pad;
    int pauses = 0;
    controls.pauseKey->onPressed.Add([&] { ++pauses; });
    Frames(1);
    EXPECT_FALSE(IsShown("stick"));
    // These are read and not pressed, so they stay when the touch controls go.
    EXPECT_TRUE(IsShown("grenade-count") && IsShown("ammo"));
    // SDL reports a stick pushed up as negative, while the vertical axis counts up as positive.
    pad.Push(SDL_CONTROLLER_AXIS_LEFTY, -1);
    pad.Push(SDL_CONTROLLER_AXIS_RIGHTX, 1);
    pad.Push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    pad.Press(SDL_CONTROLLER_BUTTON_START);
    // One frame at 30 a second and one at 120. The stick sets a speed of turning, so the shorter
    // frame must turn a quarter as far.
    Frames(1, 30);
    const float turnAt30 = player.Axis("MoveX");
    Frames(1, 120);
    EXPECT_GT(turnAt30, 0);
    EXPECT_NEAR(player.Axis("MoveX") * 4, turnAt30, 1e-3f);
    EXPECT_NEAR(player.Axis("Vertical"), 1, 1e-3f);
    EXPECT_TRUE(player.IsHeld("Fire"));
    EXPECT_EQ(pauses, 1);
  }
  Frames(1);
  EXPECT_TRUE(IsShown("stick"));
  // The trigger was never let go, so unplugging has to release it.
  EXPECT_TRUE(player.WentUp("Fire"));
}

TEST_F(ControlsTest, TheMouseActsOnlyWhileThePlayerIsInControl) {
  Start(false);
  EXPECT_FALSE(IsShown("stick"));
  Key("A");
  Key("Mouse Left");
  for (const bool inControl : {true, false}) {
    panel->SetActive(inControl);
    // The two motions add up within the frame to 1000 and -100, hence the ratio of -10 between the
    // axes.
    RawInput::Push(MouseMotionEvent{{500, 0}});
    RawInput::Push(MouseMotionEvent{{500, -100}});
    RawInput::Push(WheelEvent{{0, -1}});
    Frames(1);
    EXPECT_EQ(Display::captureMouse, inControl);
    // Keys go on moving the player without control; the mouse's button, wheel and motion do not
    // act.
    EXPECT_EQ(player.Axis("Horizontal"), -1);
    EXPECT_EQ(player.IsHeld("Fire"), inControl);
    EXPECT_EQ(player.WentDown("Next"), inControl);
    EXPECT_EQ(player.Axis("MoveX") > 10, inControl) << "look axes are not clamped";
    EXPECT_NEAR(player.Axis("MoveY"), player.Axis("MoveX") / -10, 1e-3f);
  }
  RawInput::ReleaseAllKeys();
  Frames(1);
}

TEST_F(ControlsTest, KeysMoveAsAStickDoesSoThatADiagonalIsNoFaster) {
  Start(false);
  constexpr float kHalfway = 0.70710678f;
  // Two keys give a direction of length 1, so each axis has the square root of a half. Opposite
  // keys cancel, and the one left over counts in full.
  const std::pair<std::vector<std::string>, Vec2> cases[] = {{{"W"}, {0, 1}},
                                                             {{"W", "D"}, {kHalfway, kHalfway}},
                                                             {{"S", "A"}, {-kHalfway, -kHalfway}},
                                                             {{"W", "S", "D"}, {1, 0}}};
  for (const auto& [keys, axes] : cases) {
    for (const std::string& key : keys) Key(key);
    Frames(1);
    EXPECT_NEAR(player.Axis("Horizontal"), axes.x, 1e-4f) << keys.size();
    EXPECT_NEAR(player.Axis("Vertical"), axes.y, 1e-4f) << keys.size();
    RawInput::ReleaseAllKeys();
    Frames(1);
  }
}

TEST_F(ControlsTest, AHeldActionLastsAtLeastAFrame) {
  Start(false);
  // No action has this name, so the hold is refused.
  EXPECT_FALSE(player.Hold("Fly", 1));
  // Let go before any frame has run, the press must still show for one frame.
  player.Hold("Jump", 1);
  player.Hold("Jump", 0);
  Frames(1);
  EXPECT_TRUE(player.WentDown("Jump"));
  Frames(1);
  EXPECT_TRUE(player.WentUp("Jump"));
}

TEST_F(ControlsTest, TheLegendListsTheBindingsOfWhatIsAttached) {
  Start(true);
  Ref<Object> touchOnly;
  Object& page = Instantiate([&](Object& root) {
    touchOnly = Area(AddCanvas(root, "settings"), "touch-only");
    AddControlsLegend(*touchOnly->Parent(), *touchOnly);
  });
  // The legend is filled when its page opens, so the page is closed and reopened after a frame
  // that lets a change of devices be noticed.
  const auto reopened = [&] {
    Frames(1);
    page.SetActive(false);
    page.SetActive(true);
    std::map<std::string, std::string> actionOf;
    for (const auto& row : page.GetAllInChildren<ActionInfo>())
      actionOf[row->mapElementName->text] = row->actionName->text;
    return actionOf;
  };
  EXPECT_TRUE(reopened().empty());
  EXPECT_TRUE(touchOnly->IsActive());

  Display::hasTouch = false;
  const auto keyboard = reopened();
  EXPECT_FALSE(touchOnly->IsActive());
  EXPECT_EQ(keyboard.at("A"), "Move left");
  EXPECT_EQ(keyboard.at("D"), "Move right");
  EXPECT_EQ(keyboard.at("Escape"), "Pause");

  const VirtualGamepad pad;
  const auto gamepad = reopened();
  // "A" is now the pad's button and not the key. Escape is gone, so the pad's bindings replace the
  // keyboard's and do not join them.
  EXPECT_EQ(gamepad.at("A"), "Jump");
  EXPECT_FALSE(gamepad.contains("Escape"));
}

}  // namespace
}  // namespace content
