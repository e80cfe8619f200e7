#pragma once

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// sRGB with straight alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
  const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

inline Color ToColor(Pixel pixel) {
  return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

// A picture in memory. As on screen, row 0 is the bottom one.
struct Bitmap {
  static constexpr int kLargestDecodedSide = 2048;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  // Empty for anything but a PNG or JPEG file of bounded size.
  static std::optional<Bitmap> Decode(std::string_view file);
  std::string EncodePng() const;
  bool WritePng(const std::filesystem::path& path) const;

  // This one and ever smaller halves, down to one pixel. What is transparent lends no colour to them.
  std::vector<Bitmap> Mipmaps() const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine
