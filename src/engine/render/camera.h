#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {

// What shows where a camera sees nothing.
enum class Backdrop {
  Sky,
  Color,
  // What was drawn before, and everything of this camera's in front of it: first-person hands, a preview.
  Earlier,
};

// How a camera sees, apart from where it stands.
struct Lens {
  float fieldOfView = 60;  // vertical
  bool orthographic = false;
  float orthographicSize = 5;  // half the height of the view, in metres
  float nearest = 0.1f, farthest = 400;
  LayerMask layers = kAllLayers;
  Backdrop backdrop = Backdrop::Sky;
  Color background{0, 0, 0};
  // Lamps that go with the camera, in place of the scene's light. So it is wherever there is no scenery.
  bool studioLight = false;

  Mat4 Projection(float aspect) const;
};

struct ViewRay {
  Vec3 origin, direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Looks along its object's forward, and fills the window or its target.
class Camera : public Component, public Lens {
 public:
  // Cameras and canvases are drawn from the lowest depth up; cameras with a target before all of them.
  float depth = 0;
  // From Texture::Blank.
  std::shared_ptr<Texture> target;
  // The least time between two drawings of the target.
  float refreshSeconds = 0;

  // The first live camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();
  static const std::vector<Camera*>& AllLive();

  Vec2 PixelSize() const;
  // The viewport runs from (0, 0) at the bottom left to (1, 1), the screen likewise in pixels. z is the
  // distance in front of the camera: negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  // From the near plane.
  ViewRay RayThroughViewport(Vec2 point) const;
  ViewRay RayThroughScreen(Vec2 pixel) const { return RayThroughViewport(pixel / PixelSize()); }

  void Enabled() override;
  void Disabled() override;

  // For the frame's drawing: whether the target's time has come, which starts the next wait.
  bool TakeRefresh();

 private:
  Vec2 HalfViewAt(float distance) const;

  double nextRefresh_ = 0;
};

}  // namespace engine
