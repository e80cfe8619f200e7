#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace online {

// The state of a networked object, as a few bytes. The owner's copy and the others make the same Sync
// calls in the same order: the one writes each value, the others have it overwritten. Whatever the
// bytes, a value read is finite, and one that is missing stays as it was.
class StateStream {
 public:
  StateStream() = default;
  explicit StateStream(std::string_view received) : writing_(false), unread_(received) {}

  bool IsWriting() const { return writing_; }
  bool IsReading() const { return !writing_; }

  void Sync(bool& value);
  void Sync(int& value);
  // Rounded to whole steps; numbers within 64 steps of zero take one byte, within 8192 two.
  void Sync(float& value, float step = 0.01f);
  void Sync(glm::vec3& value, float step = 0.01f);
  // To about a fifth of a degree, in four bytes.
  void Sync(glm::quat& value);

  const std::string& Written() const { return written_; }

 private:
  void Write(std::uint32_t number);
  std::optional<std::uint32_t> Read();

  bool writing_ = true;
  std::string written_;
  std::string_view unread_;
};

}  // namespace online
