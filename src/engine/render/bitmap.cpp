/*
 * Decodes PNG and JPEG files into bitmaps, encodes bitmaps as PNG and shrinks them into mipmaps.
 * The image library puts the top row first and a Bitmap the bottom one, so rows are flipped on the
 * way in and out. Decoding checks the file's size, signature and stated dimensions before it
 * unpacks any pixels.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>

namespace engine {
namespace {

// 8 MiB, which also keeps the length within an int for the decoder.
constexpr size_t kLargestFile = 8 << 20;

// The decoder knows more formats, and is not safe for hostile files of those.
bool IsPngOrJpeg(std::string_view file) {
  return file.starts_with("\x89PNG\r\n\x1a\n") || file.starts_with("\xff\xd8\xff");
}

// Averages blocks of 2 by 2 pixels. A side of 1 stays 1 and reads its pixels twice; an odd larger
// side loses its last row or column.
Bitmap Halved(const Bitmap& large) {
  Bitmap small(std::max(large.width / 2, 1), std::max(large.height / 2, 1));
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      glm::ivec4 sum(0);
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel pixel = large.At(std::min(2 * x + corner % 2, large.width - 1),
                                     std::min(2 * y + corner / 2, large.height - 1));
        // Weighting by alpha + 1 keeps the sum above zero even if all four are transparent. Two
        // opaque and two clear pixels weigh 256 + 256 + 1 + 1 = 514, which gives an alpha of 514 /
        // 4 - 1 = 127.
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * (pixel.a + 1);
      }
      const glm::u8vec3 color((glm::ivec3(sum) + sum.a / 2) / sum.a);
      small.At(x, y) = {color.r, color.g, color.b, static_cast<uint8_t>(sum.a / 4 - 1)};
    }
  }
  return small;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  if (file.size() > kLargestFile || !IsPngOrJpeg(file)) return {};
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  const int length = static_cast<int>(file.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return {};
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestDecodedSide) return {};

  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(bytes, length, &width, &height, &channels, sizeof(Pixel)), stbi_image_free);
  if (!rows) return {};
  Bitmap bitmap(width, height);
  const auto* decoded = reinterpret_cast<const Pixel*>(rows.get());
  for (int y = 0; y < height; ++y) std::copy_n(decoded + y * width, width, &bitmap.At(0, height - 1 - y));
  return bitmap;
}

std::vector<Bitmap> Bitmap::Mipmaps() const {
  std::vector<Bitmap> levels{*this};
  while (levels.back().pixels.size() > 1) levels.push_back(Halved(levels.back()));
  return levels;
}

std::string Bitmap::EncodePng() const {
  std::string file;
  const auto append = [](void* target, void* bytes, int length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), length);
  };
  stbi_flip_vertically_on_write(1);
  // An empty bitmap is not encoded and yields an empty string, which WritePng reports as failure
  // without opening the file.
  if (!pixels.empty()) stbi_write_png_to_func(append, &file, width, height, sizeof(Pixel), pixels.data(), 0);
  return file;
}

bool Bitmap::WritePng(const std::filesystem::path& path) const {
  const std::string file = EncodePng();
  // The flush comes before the check, so that an error in writing out the buffer is noticed.
  return !file.empty() && (std::ofstream(path, std::ios::binary) << file << std::flush).good();
}

}  // namespace engine
