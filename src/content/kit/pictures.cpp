/*
 * Builds a template under a sleeping holder, measures its points along the camera's axes and
 * photographs it with an orthographic camera that just fits it. For a sprite all this waits inside
 * a lazy texture, so the closure owns its template and framing. A place is taken at once, in
 * perspective and from a given spot. What is built lasts only until the frame ends, so the
 * photograph follows straight on the building.
 */
#include "content/kit/pictures.h"

#include "engine/render/photograph.h"

namespace content {
namespace {

// It never wakes, and is gone at the end of the frame.
Object& BuildAsleep(const Template& build) {
  // The holder has to be inactive before anything is built under it, or the child would wake.
  Object& holder = Instantiate([](Object& object) { object.SetActive(false); });
  holder.Destroy();
  return Instantiate(build, holder);
}

Shot Framed(const Object& subject, const ModelFraming& framing) {
  const Quat rotation = Euler(framing.view), back = glm::inverse(rotation);
  Extent seen, whole;
  VisitModelPoints(subject, [&](Vec3 point) { whole.Include(back * point); });
  for (int corner = 0; framing.focus && corner < 8; ++corner)
    seen.Include(back * framing.focus->Corner(corner));
  if (whole.IsEmpty()) whole = {Vec3(-1), Vec3(1)};
  if (seen.IsEmpty()) seen = whole;

  // The tighter side decides. With a picture of 256 by 128 and a subject 4 wide and 1 high, the
  // width asks for 4 * 128 / 256 = 2; a margin of 0.05 then gives a half height of 1 / 0.9, about
  // 1.11.
  const float height = std::max(seen.Size().y, seen.Size().x * framing.height / framing.width);
  // Depth comes from the whole model, not the focus, with one unit to spare at either end, so that
  // parts outside the focus are not cut off.
  return {framing.width,
          framing.height,
          {.orthographic = true,
           .orthographicSize = height / 2 / (1 - 2 * framing.margin),
           .farthest = whole.Size().z + 2,
           .backdrop = Backdrop::Color,
           .background = {0, 0, 0, 0},
           .studioLight = true},
          rotation * Vec3(Vec2(seen.Centre()), whole.min.z - 1),
          rotation};
}

// All three channels by one factor, which keeps the hue.
Bitmap Lifted(Bitmap picture) {
  for (Pixel& pixel : picture.pixels) {
    // The floor of 1 keeps black from an infinite gain. The brightest channel goes to its square
    // root: 64 becomes 127, and 255 stays.
    const float brightest = std::max<float>({1.f * pixel.r, 1.f * pixel.g, 1.f * pixel.b, 1}) / 255;
    const float gain = std::pow(brightest, -0.5f);
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = static_cast<uint8_t>(*channel * gain);
  }
  return picture;
}

// Laid over a black copy of itself that is a little larger.
Bitmap Outlined(Bitmap picture) {
  const int reach = std::max(picture.width / 128, 1);
  Bitmap outlined = picture;
  for (int y = reach; y < picture.height - reach; ++y) {
    for (int x = reach; x < picture.width - reach; ++x) {
      Pixel& pixel = outlined.At(x, y);
      // This needs the old alpha, so it comes before alpha grows. The growth reads the untouched
      // picture, or it would spread from pixel to pixel.
      for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
      for (const int up : {-reach, 0, reach}) {
        for (const int across : {-reach, 0, reach})
          pixel.a = std::max(pixel.a, picture.At(x + across, y + up).a);
      }
    }
  }
  return outlined;
}

}  // namespace

Sprite ModelPicture(Template model, ModelFraming framing) {
  const auto take = [model = std::move(model), framing] {
    const Object& subject = BuildAsleep(model);
    Bitmap picture = Photograph(subject, Framed(subject, framing));
    if (framing.silhouette) {
      for (Pixel& pixel : picture.pixels) pixel = {255, 255, 255, pixel.a};
    }
    if (framing.lifted) picture = Outlined(Lifted(std::move(picture)));
    return picture;
  };
  return {Texture::Lazy(framing.width, framing.height, take, {.mipmaps = true})};
}

Bitmap PhotographPlace(const Template& place, const PlaceFraming& framing) {
  return Photograph(BuildAsleep(place), {framing.width,
                                         framing.height,
                                         {.fieldOfView = framing.fieldOfView},
                                         framing.position,
                                         Facing(framing.lookAt - framing.position)});
}

}  // namespace content
