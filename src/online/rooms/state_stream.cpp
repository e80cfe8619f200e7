/*
 * Turns values into bytes and back, with the same Sync call going either way by `writing_`. Whole
 * numbers pass through Write and Read, a float is rounded to steps and sent as an int, and a
 * rotation takes four fixed bytes. The bytes carry no types or names, so a call too many or too
 * few on one side shifts what the later calls read.
 */
#include "online/rooms/state_stream.h"

#include <algorithm>
#include <cmath>

namespace online {
namespace {

// Up to 2^24 a float holds every whole number exactly, so a count of steps survives the
// conversion.
constexpr float kMostSteps = 1 << 24;

// A unit quaternion is its three smallest parts, which lie within 1/sqrt(2) of zero, and which one is
// left out.
constexpr int kPartBits = 10;
constexpr int kPartZero = 511;
constexpr float kPartScale = kPartZero * 1.41421356f;

std::uint32_t PackRotation(const glm::quat& rotation) {
  int largest = 0;
  for (int i = 1; i < 4; ++i) {
    if (std::abs(rotation[i]) > std::abs(rotation[largest])) largest = i;
  }
  std::uint32_t packed = largest;
  for (int i = 0; i < 4; ++i) {
    if (i == largest) continue;
    // q and -q are the same rotation, so the signs are turned to make the left-out part positive,
    // as the root in UnpackRotation gives it. Beside a positive largest part, 0.5 becomes 0.5 *
    // 722.66 = 361 and is stored as 872. The clamp keeps each part within its ten bits.
    const long part = std::lround(rotation[i] * std::copysign(kPartScale, rotation[largest]));
    packed = packed << kPartBits | (std::clamp<long>(part, -kPartZero, kPartZero) + kPartZero);
  }
  return packed;
}

glm::quat UnpackRotation(std::uint32_t packed) {
  const int largest = static_cast<int>(packed >> 3 * kPartBits);
  glm::quat rotation(0, 0, 0, 0);
  for (int i = 3; i >= 0; --i) {
    if (i == largest) continue;
    rotation[i] = static_cast<float>(static_cast<int>(packed % (1 << kPartBits)) - kPartZero) / kPartScale;
    packed >>= kPartBits;
  }
  // The squares of received parts can add up to more than 1, and without the max the root would be
  // NaN.
  rotation[largest] = std::sqrt(std::max(0.0f, 1 - glm::dot(rotation, rotation)));
  return glm::normalize(rotation);
}

}  // namespace

void StateStream::Sync(bool& value) {
  if (writing_) return Write(value);
  value = Read().value_or(value) != 0;
}

void StateStream::Sync(int& value) {
  // The sign goes into the lowest bit, so that small numbers of either sign are short.
  if (writing_) return Write(static_cast<std::uint32_t>(value) << 1 ^ (value < 0 ? ~0u : 0u));
  // -3 travels as 5, and 5 comes back as 2 ^ ~0 = -3.
  if (const auto number = Read()) value = static_cast<int>(*number >> 1 ^ (*number & 1 ? ~0u : 0u));
}

void StateStream::Sync(float& value, float step) {
  int steps = std::isnan(value) ? 0 : std::lround(std::clamp(value / step, -kMostSteps, kMostSteps));
  // Asked before Sync uses up the bytes. It is false when writing, so the owner's own value is not
  // rounded.
  const bool present = !unread_.empty();
  Sync(steps);
  if (present) value = std::clamp(static_cast<float>(steps), -kMostSteps, kMostSteps) * step;
}

void StateStream::Sync(glm::vec3& value, float step) {
  for (int i = 0; i < 3; ++i) Sync(value[i], step);
}

void StateStream::Sync(glm::quat& value) {
  std::uint32_t packed = writing_ ? PackRotation(value) : 0;
  if (writing_) {
    for (int shift = 24; shift >= 0; shift -= 8) written_ += static_cast<char>(packed >> shift);
  } else if (unread_.size() >= 4) {
    for (const unsigned char byte : unread_.substr(0, 4)) packed = packed << 8 | byte;
    unread_.remove_prefix(4);
    value = UnpackRotation(packed);
  }
}

// Seven bits to a byte, lowest first, with the top bit set on all but the last: 300 becomes AC 02.
void StateStream::Write(std::uint32_t number) {
  for (; number >= 0x80; number >>= 7) written_ += static_cast<char>(number | 0x80);
  written_ += static_cast<char>(number);
}

// Empty when the bytes run out or five in a row have the top bit set. Bytes taken by then stay
// taken.
std::optional<std::uint32_t> StateStream::Read() {
  std::uint32_t number = 0;
  for (int shift = 0; shift < 32 && !unread_.empty(); shift += 7) {
    const unsigned char byte = unread_.front();
    unread_.remove_prefix(1);
    number |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
    if (byte < 0x80) return number;
  }
  return std::nullopt;
}

}  // namespace online
