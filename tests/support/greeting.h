#pragma once

#include <string>

#include "protocol/room_rules.h"
#include "protocol/wire.h"

namespace support {

// The hello of a player of that game version in a region, as a test's own connection says it.
inline protocol::wire::ClientMessage PlayerHello(const std::string& version, const std::string& region) {
  protocol::wire::ClientMessage message;
  protocol::wire::Hello& hello = *message.mutable_hello();
  hello.set_protocol_version(protocol::kRoomProtocolVersion);
  hello.set_version(version);
  hello.set_region(region);
  return message;
}

// A join of the open room `name`, which it makes when there is none.
inline protocol::wire::ClientMessage OpenRoomJoin(const std::string& name) {
  protocol::wire::ClientMessage message;
  protocol::wire::Join& join = *message.mutable_join();
  join.set_way(protocol::wire::Join::OR_CREATE);
  join.mutable_room()->set_name(name);
  join.mutable_room()->set_open(true);
  return message;
}

}  // namespace support
