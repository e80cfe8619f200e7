/*
 * Turns SDL's window, GL context and event queue into the engine's own state. Each Poll first
 * carries out what the game asked for through Display, then refreshes the drawable size, then
 * drains the queue, showing each event to four takers that pass over what is not theirs. Input
 * leaves as RawInput pushes, pauses and focus changes as events, and quitting as a call to
 * App::Quit. Present ends a frame, and off screen it also paces the frames with a GL fence.
 */
#include "engine/app/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/display.h"
#include "engine/input/raw_input.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The order matters: SDL picks its driver during SDL_InitSubSystem, so the hints come before it,
// and the GL attributes count only for windows created after them.
void StartVideo(bool offScreen) {
  if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise SDL catches SIGINT and SIGTERM itself and turns them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without this a finger would arrive twice, once as a touch and once as an imitated mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Matches awake_, which starts false: the screen saver stays allowed until FollowWishes sees
  // keepAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  // Left to itself, SDL falls back to drawing where nobody can see it.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("there is no display; --headless runs without one");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Null for further buttons, for which TakeMouse then pushes no key.
const char* ButtonName(int button) {
  if (button == SDL_BUTTON_LEFT) return "Mouse Left";
  if (button == SDL_BUTTON_RIGHT) return "Mouse Right";
  return button == SDL_BUTTON_MIDDLE ? "Mouse Middle" : nullptr;
}

}  // namespace

Window::Window(const WindowOptions& options) : offScreen_(options.offScreen) {
  StartVideo(offScreen_);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen && !offScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) Fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("cannot draw with OpenGL ES 3.0");
  // SDL may begin with text input switched on, while takingText_ begins false; FollowWishes acts
  // on differences only, so the two must agree from the start.
  SDL_StopTextInput();
  Display::canDraw = true;
  Display::paintsAhead = offScreen_;
  // Gives Display::size a real value before the first frame. Nobody can have subscribed to onPause
  // or onFocus yet, so a focus change drained here reaches Display::hasFocus but no handler.
  Poll();
}

Window::~Window() {
  Display::canDraw = false;
  Display::paintsAhead = false;
  // The fence belongs to the context, so it goes while the context still exists.
  if (frameInHand_) glDeleteSync(static_cast<GLsync>(frameInHand_));
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Poll() {
  FollowWishes();
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  // At least 1 each way, so that a ratio of the two stays finite.
  Display::size = Vec2(std::max(width, 1), std::max(height, 1));
  for (SDL_Event event; SDL_PollEvent(&event);) {
    TakeWindowEvent(event);
    TakeKey(event);
    TakeMouse(event);
    TakeFinger(event);
  }
}

void Window::Present(bool synchronised) {
  // synchronised_ is empty at first, so the first call always sets the interval; later ones do so
  // only on a change.
  if (std::exchange(synchronised_, synchronised) != synchronised) SDL_GL_SetSwapInterval(synchronised);
  SDL_GL_SwapWindow(window_);
  if (!offScreen_) return;
  // Off screen, a swap waits for nothing, and unfinished frames would pile up unless each waits for the one
  // before. A frame in hand is painted while the next is worked out.
  if (const auto before = static_cast<GLsync>(std::exchange(frameInHand_, nullptr))) {
    // Presenting frame 5 waits here for the fence of frame 4 and then leaves one for frame 5, so
    // the GPU is at most one frame behind.
    glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(before);
  }
  // Such a frame is painted to its end before Present returns, and leaves no fence. With
  // framesToFinish at 2, two frames go this way and the third is fenced again.
  if (Display::framesToFinish > 0) {
    --Display::framesToFinish;
    glFinish();
    return;
  }
  frameInHand_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

// Each wish is compared with what was last applied, so SDL is called on changes only. Capture
// depends on focus too: losing the focus frees the mouse at the next Poll, and regaining it
// captures again.
void Window::FollowWishes() {
  const bool capture = Display::captureMouse && Display::hasFocus && !offScreen_;
  if (std::exchange(captured_, capture) != capture) SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
  if (std::exchange(takingText_, Display::takeText) != Display::takeText) {
    takingText_ ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (std::exchange(awake_, Display::keepAwake) != Display::keepAwake) {
    awake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void Window::TakeWindowEvent(const SDL_Event& event) {
  // A phone that ends the program says so; it ends at the end of the frame, as any quit.
  if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) App::Quit();
  if (event.type == SDL_APP_WILLENTERBACKGROUND) onPause(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) onPause(false);
  if (event.type != SDL_WINDOWEVENT || offScreen_) return;
  const bool gained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
  if (!gained && event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
  // Keys let go while another window has the focus are never reported here, and would otherwise
  // stay down.
  if (!gained) RawInput::ReleaseAllKeys();
  // Display::hasFocus is already up to date when the handlers run, and a repeated report calls
  // none.
  if (std::exchange(Display::hasFocus, gained) != gained) onFocus(gained);
}

void Window::TakeKey(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) RawInput::Push(TextEvent{event.text.text});
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  const SDL_Keysym& key = event.key.keysym;
  const bool down = event.type == SDL_KEYDOWN;
  // The paste arrives as if typed; the V key itself is still pushed below.
  if (down && takingText_ && key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    RawInput::Push(TextEvent{text.get()});
  }
  // A phone's back key does what Escape does.
  const auto place = key.scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key.scancode;
  // A scancode names the key's place and not its letter: on an AZERTY keyboard the key printed A
  // arrives as "Q".
  RawInput::Push(KeyEvent{SDL_GetScancodeName(place), down, event.key.repeat != 0});
}

void Window::TakeMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    const SDL_MouseMotionEvent& motion = event.motion;
    // SDL counts y downwards and the engine upwards, so a yrel of 5 becomes -5.
    RawInput::Push(MouseMotionEvent{Vec2(motion.xrel, -motion.yrel)});
    if (mouseHeld_)
      RawInput::Push(PointerEvent{kMousePointer, PointerEvent::Move, ToPixels(motion.x, motion.y)});
  } else if (event.type == SDL_MOUSEWHEEL) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    RawInput::Push(WheelEvent{{wheel.preciseX, wheel.preciseY}, ToPixels(wheel.mouseX, wheel.mouseY)});
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (const char* name = ButtonName(event.button.button)) RawInput::Push(KeyEvent{name, down});
    // A captured mouse presses keys but starts no pointer. If capture begins while the left button
    // is held, its release still sends the Up that the earlier Down needs.
    const bool held = down && !captured_;
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(mouseHeld_, held) == held) return;
    RawInput::Push(PointerEvent{kMousePointer, held ? PointerEvent::Down : PointerEvent::Up,
                                ToPixels(event.button.x, event.button.y)});
  }
}

void Window::TakeFinger(const SDL_Event& event) {
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
  Display::hasTouch = true;
  const auto phase = event.type == SDL_FINGERDOWN ? PointerEvent::Down
                     : event.type == SDL_FINGERUP ? PointerEvent::Up
                                                  : PointerEvent::Move;
  // The mask keeps the low 31 bits of SDL's 64-bit id, so the result is never negative. Finger
  // places run from 0 to 1 from the top: a y of 0.25 becomes 0.75 of the height.
  RawInput::Push(PointerEvent{static_cast<int>(finger.fingerId & INT32_MAX), phase,
                              Vec2(finger.x, 1 - finger.y) * Display::size});
}

// On a dense display the mouse moves in points, which are larger than pixels.
Vec2 Window::ToPixels(int x, int y) const {
  // The half aims at the middle of a point. In a window of 1280 by 720 points drawn at 2560 by
  // 1440, the point (0, 0) becomes the pixel place (1, 1439).
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return Vec2((x + 0.5f) / std::max(width, 1), 1 - (y + 0.5f) / std::max(height, 1)) * Display::size;
}

}  // namespace engine
