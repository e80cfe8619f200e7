#include "engine/render/drawing.h"

#include <array>
#include <list>
#include <optional>
#include <span>

#include "engine/app/display.h"
#include "engine/render/off_screen.h"
#include "engine/render/shaders.h"
#include "engine/render/view.h"

namespace engine {
namespace {

// Of the cameras' targets, and of the world on its way to the window.
std::list<OffScreen> targets;
std::optional<OffScreen> stage;
bool stageWasUsed = false;

// A software renderer lets go of a picture that it drew into when it next uses the same bins. With frames in
// hand it spreads over many more bins than it needs later, so that a large picture, once deleted, could stay
// for good: frames that draw a smoothed stage, and the first few after, are finished one by one.
constexpr int kFramesAfterSmoothing = 8;

// Painting ahead, the thread that works out a frame would wait once a frame, until the world's picture is
// painted, before it could enlarge it over the window. Instead the window shows the picture of two frames
// before, which the software renderer is sure to have let go of (it holds on to the last frame's for as
// long as it keeps that frame's bins), while three take turns. A frame that is to be finished, and the first
// of another camera, show their own.
class LateWorld {
 public:
  bool WasUsed() const { return used_; }

  // Where this frame's world is drawn.
  OffScreen& Begin(const Camera& camera, Vec2 size) {
    if (&camera != camera_) Reset();
    camera_ = &camera;
    used_ = true;
    auto& now = pictures_[next_];
    if (!now || now->picture->Size() != size) now.emplace(Texture::Blank(size.x, size.y), 0);
    return *now;
  }

  // Which picture the window shows.
  const OffScreen& End(bool ownPicture) {
    const OffScreen& now = *pictures_[next_];
    next_ = (next_ + 1) % kPictures;
    drawn_ = std::min(drawn_ + 1, kPictures);
    if (ownPicture) return now;
    for (int back = kPictures - 1; back > 0; --back) {
      const auto& before = pictures_[(next_ + kPictures - 1 - back) % kPictures];
      if (back < drawn_ && before->picture->Size() == now.picture->Size()) return *before;
    }
    return now;
  }

  void Reset() {
    for (auto& picture : pictures_) picture.reset();
    camera_ = nullptr;
    drawn_ = 0;
  }

  // A frame that does not use it lets it go.
  void StartFrame() {
    if (!std::exchange(used_, false)) Reset();
  }

 private:
  static constexpr int kPictures = 3;

  std::array<std::optional<OffScreen>, kPictures> pictures_;
  const Camera* camera_ = nullptr;
  int next_ = 0, drawn_ = 0;
  bool used_ = false;
};

LateWorld late;

void BindWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Display::size.x, Display::size.y);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) glDisable(feature);
}

void ClearTo(float alpha) {
  glClearColor(0, 0, 0, alpha);
  glClear(GL_COLOR_BUFFER_BIT);
}

const Quality& CurrentQuality() { return kQualities[Display::Quality()]; }

void Look(const Camera& camera, const DrawList& list) {
  const Vec2 size = camera.PixelSize();
  const Object& owner = camera.Owner();
  DrawView(list, View(camera, owner.Position(), owner.Rotation(), size.x / size.y, CurrentQuality()));
}

void DrawTarget(const Camera& camera, const DrawList& list) {
  auto buffer = std::ranges::find(targets, camera.target, &OffScreen::picture);
  if (buffer == targets.end()) buffer = targets.emplace(buffer, camera.target, 0);
  buffer->Bind();
  Look(camera, list);
}

// Cameras with no overlay between them share one picture, which may be smaller than the window or smoothed.
void DrawToWindow(std::span<Camera* const> cameras, const DrawList& list) {
  if (cameras.empty()) return;
  const bool isPreview = cameras.front()->backdrop == Backdrop::Earlier;
  const Quality& quality = CurrentQuality();
  const int samples = isPreview ? quality.previewSamples : quality.samples;
  const Vec2 size = glm::max(glm::round(Display::size * (isPreview ? 1 : quality.resolution)), Vec2(1));
  BindWindow();
  if (!samples && size == Display::size) {
    for (const Camera* camera : cameras) Look(*camera, list);
    return;
  }

  const bool isLate = Display::paintsAhead && !samples && !isPreview && !late.WasUsed();
  OffScreen* target = nullptr;
  if (isLate) {
    target = &late.Begin(*cameras.front(), size);
  } else {
    if (!stage || stage->picture->Size() != size || stage->samples != samples)
      stage.emplace(Texture::Blank(size.x, size.y), samples);
    stageWasUsed = true;
    target = &*stage;
  }
  if (samples) Display::framesToFinish = std::max(Display::framesToFinish, kFramesAfterSmoothing);
  target->Bind();
  if (isPreview) ClearTo(0);
  for (const Camera* camera : cameras) Look(*camera, list);
  target->Finish();
  const OffScreen& shown = isLate ? late.End(Display::framesToFinish > 0) : *target;

  BindWindow();
  if (isPreview) glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shown.picture->Bind();
  Program& copy = CopyProgram(Display::size == size * glm::round(Display::size / size));
  copy.Use();
  copy.Set("shrink", size / Display::size);
  CoverViewport();
}

}  // namespace

void Drawing::DrawFrame(std::vector<Overlay> overlays) {
  counts = {};
  if (!std::exchange(stageWasUsed, false)) stage.reset();  // Smoothed, it takes 40 MB.
  late.StartFrame();
  std::erase_if(targets, [](const OffScreen& buffer) { return buffer.picture.use_count() == 1; });
  const DrawList list(Drawable::AllLive());
  std::vector<Camera*> cameras = Camera::AllLive();
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  std::ranges::stable_sort(overlays, {}, &Overlay::depth);

  for (Camera* camera : cameras) {
    if (camera->target && camera->TakeRefresh()) DrawTarget(*camera, list);
  }
  std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });

  BindWindow();
  // A camera that draws its own backdrop covers the window, unless an overlay comes first.
  const bool covered = !cameras.empty() && cameras.front()->backdrop != Backdrop::Earlier &&
                       (overlays.empty() || overlays.front().depth >= cameras.front()->depth);
  if (!covered) ClearTo(1);
  auto next = cameras.begin();
  for (const Overlay& overlay : overlays) {
    const auto above = std::ranges::upper_bound(next, cameras.end(), overlay.depth, {}, &Camera::depth);
    DrawToWindow({std::exchange(next, above), above}, list);
    BindWindow();
    overlay.paint();
  }
  DrawToWindow({next, cameras.end()}, list);
  BindWindow();
}

Bitmap Drawing::ReadWindow() {
  Bitmap bitmap(Display::size.x, Display::size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace engine
