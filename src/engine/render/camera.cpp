/*
 * Keeps the list of enabled cameras and converts points between the world, a camera's viewport and
 * its pixels. Enabled and Disabled keep the list that Main and AllLive read, in the order of
 * enabling. The conversions build on HalfViewAt and on the owner's position and rotation, without
 * the projection matrix.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/display.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

std::vector<Camera*>& Live() {
  static auto& live = *new std::vector<Camera*>;  // Objects may outlast any static.
  return live;
}

}  // namespace

Mat4 Lens::Projection(float aspect) const {
  if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearest, farthest);
  const Vec2 half = Vec2(aspect, 1) * orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : Live()) {
    if (camera->Owner().tag == "MainCamera") return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::AllLive() { return Live(); }

void Camera::Enabled() {
  Live().push_back(this);
  // A camera that is switched on again does not sit out the rest of an old wait.
  nextRefresh_ = 0;
}

void Camera::Disabled() { std::erase(Live(), this); }

bool Camera::TakeRefresh() {
  if (Clock::RealNow() < nextRefresh_) return false;
  nextRefresh_ = Clock::RealNow() + refreshSeconds;
  return true;
}

// At least one pixel each way, since HalfViewAt and RayThroughScreen divide by it.
Vec2 Camera::PixelSize() const { return glm::max(target ? target->Size() : Display::size, Vec2(1)); }

Vec2 Camera::HalfViewAt(float distance) const {
  const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
  return {height * PixelSize().x / PixelSize().y, height};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
  // A point level with the camera would divide by zero. The z handed back stays exact. Behind the
  // camera the distance is negative, which mirrors x and y.
  const float distance = std::abs(seen.z) < 1e-6f ? 1e-6f : seen.z;
  return {Vec2(seen) / HalfViewAt(distance) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
  return Owner().Position() + Owner().Rotation() * seen;
}

ViewRay Camera::RayThroughViewport(Vec2 point) const {
  const Vec3 origin = ViewportToWorld({point, nearest});
  return {origin, Normalized(ViewportToWorld({point, nearest + 100}) - origin)};
}

}  // namespace engine
