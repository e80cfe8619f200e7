/*
 * Checks decoded messages against size and number limits, and turns messages into packet bytes and
 * back. Parse settles only the encoding, so the IsSound overloads judge the values, the composite
 * ones through those for their parts. Pack frames one message so that Outbox can append it to
 * others of the same delivery.
 */
#include "protocol/wire.h"

#include <google/protobuf/stubs/logging.h>

#include <cmath>

namespace protocol {
namespace {

constexpr float kFarthest = 1e6f;
constexpr int kMostValues = 16;
// Fits one datagram: a longer packet would be split, and its parts sent reliably.
constexpr std::size_t kPacketSize = 1200;

bool InRange(std::initializer_list<float> numbers) {
  // NaN fails as well, since <= is false for it.
  return std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= kFarthest; });
}

bool InRange(const wire::Vector& v) { return InRange({v.x(), v.y(), v.z()}); }
bool InRange(const wire::Rotation& r) { return InRange({r.x(), r.y(), r.z(), r.w()}); }

}  // namespace

bool IsSound(const wire::Value& value) {
  return value.byte() <= 255 && std::isfinite(value.real()) && std::isfinite(value.wide_real()) &&
         InRange(value.vector()) && InRange(value.rotation());
}

bool IsSound(const wire::Property& property) {
  return property.key().size() <= kMaxName && IsSound(property.value());
}

bool IsSound(const wire::Object& object) {
  return object.ByteSizeLong() <= kMaxObject && InRange(object.position()) && InRange(object.rotation()) &&
         object.data_size() <= kMostValues && IsSound(object.data());
}

bool IsSound(const wire::Call& call) {
  return call.arguments_size() <= kMostValues && IsSound(call.arguments());
}

bool Parse(std::string_view bytes, google::protobuf::MessageLite& message) {
  // The library would otherwise let any peer write to our log.
  [[maybe_unused]] static auto* const silenced = google::protobuf::SetLogHandler(nullptr);
  return message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

std::string Pack(const google::protobuf::MessageLite& message) {
  constexpr char kFirstFieldWithLength = 0x0a;
  std::string packed(1, kFirstFieldWithLength);
  std::size_t size = message.ByteSizeLong();
  // The length goes as a varint, low seven bits first, with the high bit set while more follow:
  // 300 becomes 0xac 0x02.
  for (; size >= 0x80; size >>= 7) packed += static_cast<char>(size | 0x80);
  packed += static_cast<char>(size);
  message.AppendToString(&packed);
  return packed;
}

void Outbox::Add(std::string_view packed, Delivery delivery) {
  auto& packets = delivery == Delivery::Reliable ? reliable_ : unreliable_;
  // Only the last packet is tried, which keeps the order of adding: 700 bytes, then 600, make two
  // packets. A message beyond the limit still goes whole, in a packet of its own.
  if (packets.empty() || packets.back().size() + packed.size() > kPacketSize) packets.emplace_back();
  packets.back() += packed;
}

}  // namespace protocol
