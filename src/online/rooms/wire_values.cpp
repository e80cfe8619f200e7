/*
 * Converts rooms, players, properties and call arguments to messages and back. On the way out
 * std::visit hands what a Value holds to ValueWriter, which sets the matching field; on the way in
 * ValueFrom switches on the field that is set. The way in also bounds what arrives: ids and counts
 * are capped, rotations are normalised and unsound properties are dropped.
 */
#include "online/rooms/wire_values.h"

namespace online {
namespace {

namespace wire = protocol::wire;

struct ValueWriter {
  // Sets no field, so the message has no kind and ValueFrom turns it back into an empty Value.
  void operator()(std::monostate) const {}
  void operator()(bool flag) const { out.set_flag(flag); }
  void operator()(std::uint8_t byte) const { out.set_byte(byte); }
  void operator()(int integer) const { out.set_integer(integer); }
  void operator()(float real) const { out.set_real(real); }
  void operator()(double real) const { out.set_wide_real(real); }
  void operator()(const std::string& text) const { out.set_text(text); }
  void operator()(const glm::vec3& vector) const { ToWire(vector, *out.mutable_vector()); }
  void operator()(const glm::quat& rotation) const { ToWire(rotation, *out.mutable_rotation()); }

  wire::Value& out;
};

// The type has to survive the trip as well as the number, because Value::As matches the held type
// exactly: a float that came back as a double would read as absent.
Value ValueFrom(const wire::Value& value) {
  switch (value.kind_case()) {
    case wire::Value::kFlag:
      return value.flag();
    case wire::Value::kByte:
      return static_cast<std::uint8_t>(value.byte());
    case wire::Value::kInteger:
      return value.integer();
    case wire::Value::kReal:
      return value.real();
    case wire::Value::kWideReal:
      return value.wide_real();
    case wire::Value::kText:
      return value.text();
    case wire::Value::kVector:
      return FromWire(value.vector());
    case wire::Value::kRotation:
      return FromWire(value.rotation());
    // No kind set, or one that this switch does not know.
    default:
      return {};
  }
}

}  // namespace

void ToWire(const glm::vec3& vector, wire::Vector& out) {
  out.set_x(vector.x);
  out.set_y(vector.y);
  out.set_z(vector.z);
}

void ToWire(const glm::quat& rotation, wire::Rotation& out) {
  out.set_x(rotation.x);
  out.set_y(rotation.y);
  out.set_z(rotation.z);
  out.set_w(rotation.w);
}

void ToWire(const Values& values, protocol::Repeated<wire::Value>& out) {
  // Add comes before the visit, so even an empty Value takes up a place and the arguments after it
  // keep their positions. What `out` already holds stays in front.
  for (const Value& value : values) std::visit(ValueWriter{*out.Add()}, value.Held());
}

void ToWire(const Properties& properties, protocol::Repeated<wire::Property>& out) {
  for (const auto& [key, value] : properties) {
    wire::Property& property = *out.Add();
    property.set_key(key);
    std::visit(ValueWriter{*property.mutable_value()}, value.Held());
  }
}

glm::vec3 FromWire(const wire::Vector& vector) { return {vector.x(), vector.y(), vector.z()}; }

glm::quat FromWire(const wire::Rotation& rotation) {
  // The constructor takes w first, unlike the message. A peer can send a quaternion of any length;
  // GLM normalises one of length zero to the identity.
  return glm::normalize(glm::quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

Values FromWire(const protocol::Repeated<wire::Value>& values) {
  Values result;
  for (const wire::Value& value : values) result.push_back(ValueFrom(value));
  return result;
}

Properties FromWire(const protocol::Repeated<wire::Property>& properties) {
  Properties result;
  for (const wire::Property& property : properties) {
    // One unsound property does not cost the others. If a key comes twice, the later sound one
    // wins, since Set overwrites.
    if (protocol::IsSound(property)) result.Set(property.key(), ValueFrom(property.value()));
  }
  return result;
}

RoomPlayer FromWire(const wire::Player& player) {
  // Capped before the cast to int. Ids above the limit all come out as kMaxPlayerId.
  return {.id = static_cast<int>(std::min(player.id(), protocol::kMaxPlayerId)),
          .name = player.name(),
          .properties = FromWire(player.properties())};
}

RoomInfo FromWire(const wire::Room& room) {
  // std::min needs both arguments of one type, hence the limit as a std::uint32_t.
  constexpr std::uint32_t kMost = protocol::kMaxPlayersInRoom;
  return {.name = room.name(),
          .playerCount = static_cast<int>(std::min(room.player_count(), kMost)),
          .maxPlayers = static_cast<int>(std::min(room.max_players(), kMost)),
          .open = room.open(),
          .visible = room.visible(),
          .properties = FromWire(room.properties())};
}

}  // namespace online
