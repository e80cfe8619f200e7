#pragma once

#include "online/rooms/room_types.h"
#include "protocol/wire.h"

// Between the client's types and the messages. Only source files include this.
namespace online {

void ToWire(const glm::vec3& vector, protocol::wire::Vector& out);
void ToWire(const glm::quat& rotation, protocol::wire::Rotation& out);
void ToWire(const Values& values, protocol::Repeated<protocol::wire::Value>& out);
void ToWire(const Properties& properties, protocol::Repeated<protocol::wire::Property>& out);

glm::vec3 FromWire(const protocol::wire::Vector& vector);
glm::quat FromWire(const protocol::wire::Rotation& rotation);
Values FromWire(const protocol::Repeated<protocol::wire::Value>& values);
// Leaves out what is not sound.
Properties FromWire(const protocol::Repeated<protocol::wire::Property>& properties);
RoomPlayer FromWire(const protocol::wire::Player& player);
RoomInfo FromWire(const protocol::wire::Room& room);

}  // namespace online
