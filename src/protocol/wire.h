#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/room_rules.h"
#include "protocol/rooms.pb.h"

// Packing, unpacking and checking of room messages. Only source files include this.
namespace protocol {

template <class T>
using Repeated = google::protobuf::RepeatedPtrField<T>;

// Finite, and small enough to calculate with.
bool IsSound(const wire::Value& value);
bool IsSound(const wire::Property& property);
bool IsSound(const wire::Object& object);
bool IsSound(const wire::Call& call);

template <class T>
bool IsSound(const Repeated<T>& items) {
  return std::all_of(items.begin(), items.end(), [](const T& item) { return IsSound(item); });
}

// False for anything but a well-formed message whose texts are UTF-8.
bool Parse(std::string_view bytes, google::protobuf::MessageLite& message);

// The bytes of a packet with this one message. Such bytes can be joined into a packet of many.
std::string Pack(const google::protobuf::MessageLite& message);

// Bundles packed messages into as few packets as possible.
class Outbox {
 public:
  void Add(std::string_view packed, Delivery delivery);

  // Calls send(bytes, delivery) for each packet, and is empty afterwards.
  template <class Send>
  void Drain(Send&& send) {
    for (const std::string& packet : reliable_) send(packet, Delivery::Reliable);
    for (const std::string& packet : unreliable_) send(packet, Delivery::Unreliable);
    reliable_.clear();
    unreliable_.clear();
  }

 private:
  std::vector<std::string> reliable_;
  std::vector<std::string> unreliable_;
};

}  // namespace protocol
