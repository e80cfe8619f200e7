#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool offScreen = false;  // draws without a display
};

// The window and its GL context. It keeps Display true and feeds RawInput.
class Window {
 public:
  // Throws std::runtime_error when there is no display or no OpenGL ES 3.0.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Poll();
  // Shows the frame. With `synchronised`, the display's refresh may hold it back.
  void Present(bool synchronised);

  Event<bool> onPause;
  Event<bool> onFocus;

 private:
  void FollowWishes();
  void TakeWindowEvent(const SDL_Event& event);
  void TakeKey(const SDL_Event& event);
  void TakeMouse(const SDL_Event& event);
  void TakeFinger(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  void* frameInHand_ = nullptr;  // off screen, the fence at the end of the frame before
  bool offScreen_ = false;
  bool captured_ = false, takingText_ = false, awake_ = false, mouseHeld_ = false;
  std::optional<bool> synchronised_;
};

}  // namespace engine
