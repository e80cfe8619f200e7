#include "content/kit/pictures.h"

#include "engine/render/photograph.h"

namespace content {
namespace {

// Gone at the end of the frame.
Object& BuildAsleep(const Template& build) {
  Object& subject = Instantiate([&](Object& object) {
    build(object);
    object.SetActive(false);
  });
  subject.Destroy();
  return subject;
}

// Square on, and as close as the margin allows.
Shot Framed(const Object& subject, const ModelFraming& framing) {
  const Quat rotation = Euler(framing.view);
  Extent whole, seen;
  VisitModelPoints(subject, [&](Vec3 point) { whole.Include(glm::conjugate(rotation) * point); });
  if (whole.IsEmpty()) whole.Include(Vec3(0));
  for (int corner = 0; framing.focus && corner < 8; ++corner) {
    seen.Include(glm::conjugate(rotation) * framing.focus->Corner(corner));
  }
  if (!framing.focus) seen = whole;

  const float height = std::max({seen.Size().y, seen.Size().x * framing.height / framing.width, 0.01f});
  const float distance = 3 * height;
  return {framing.width,
          framing.height,
          {.orthographic = true,
           .orthographicSize = height / 2 / (1 - 2 * framing.margin),
           .nearest = distance / 2,
           .farthest = 2 * distance + whole.Size().z,
           .backdrop = Backdrop::Color,
           .background = {0, 0, 0, 0},
           .studioLight = true},
          rotation * Vec3(seen.Centre().x, seen.Centre().y, whole.min.z - distance),
          rotation};
}

}  // namespace

Sprite ModelPicture(Template model, ModelFraming framing) {
  const auto take = [model = std::move(model), framing] {
    const Object& subject = BuildAsleep(model);
    Bitmap picture = Photograph(subject, Framed(subject, framing));
    if (framing.silhouette) {
      for (Pixel& pixel : picture.pixels) pixel = {255, 255, 255, pixel.a};
    }
    return picture;
  };
  return {Texture::Lazy(framing.width, framing.height, take, {.mipmaps = true})};
}

Sprite PlacePicture(Template place, PlaceFraming framing) {
  return {Texture::Lazy(framing.width, framing.height, [place = std::move(place), framing] {
    return Photograph(BuildAsleep(place), {framing.width,
                                           framing.height,
                                           {.fieldOfView = framing.fieldOfView},
                                           framing.position,
                                           Facing(framing.lookAt - framing.position)});
  })};
}

}  // namespace content
