#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/rooms/client.h"
#include "server/rooms/property_table.h"
#include "server/rooms/room_server.h"

namespace server {

// The players of one match and what they share. It relays, and remembers what a late joiner needs.
class Room {
 public:
  // `maker` is the IPv4 address of the creator's connection.
  Room(const wire::Join& request, PropertyTable properties, std::uint32_t maker);

  const std::string& Name() const { return name_; }
  std::uint32_t Maker() const { return maker_; }
  bool IsEmpty() const { return members_.empty(); }
  bool IsVisible() const { return visible_; }
  // Why nobody can join now.
  std::optional<wire::JoinFailure> Obstacle() const;
  // Only the properties that the lobby sees can match.
  bool Matches(const PropertyTable::Properties& filter) const;
  wire::Room Listing() const;
  // Whether the listing may have changed since the last call.
  bool TakeListingChange();
  // Whether watchers may hold its listing, so that its end has to be told.
  bool listed = false;

  // Joins from one address are limited in rate; `now` in seconds.
  bool Admits(std::uint32_t address, double now);
  // False, and nothing done, when the joiner cannot pay for showing itself to the members.
  bool Enter(Client& client, const std::string& name, PropertyTable properties, double now);
  void Leave(Client& client);
  // What a member may not do is dropped.
  void Handle(Client& client, wire::ClientMessage& message, double now);
  // Whether the write, if taken, would change what the lobby lists.
  bool WouldChangeListing(const wire::Write& write) const;
  void Refuse(Client& client, const wire::Write& write);

 private:
  struct Member {
    Client* client;
    std::uint32_t id;
    std::string name;
    PropertyTable properties;
    Allowance raises{1 / protocol::kShortestLife, protocol::kRaisesInHand};
  };

  Member& MemberOf(const Client& client);
  bool IsMaster(const Member& member) const { return &member == &members_.front(); }
  bool Exists(std::uint32_t view) const;
  bool Controls(const Member& member, std::uint32_t view) const;
  wire::Room Description() const;
  // The message packed for every member but `except`, once the payer, if any, has paid for it; empty when it
  // cannot, and then nothing of what the message would do may happen.
  std::optional<std::string> PaidFor(const wire::ServerMessage& message, const Member* except = nullptr);
  void Broadcast(const std::string& packed, const Member* except = nullptr,
                 protocol::Delivery delivery = protocol::Delivery::Reliable);
  void CatchUp(const Member& joiner);

  void Write(Member& writer, const wire::Write& write, double now);
  void Rename(Member& member, const std::string& name);
  void Create(const Member& creator, const wire::Object& object);
  void Remove(const Member& member, std::uint32_t view);
  void Forget(std::uint32_t view);
  void ClearCalls(std::uint32_t view);
  void Relay(const Member& sender, wire::Call& call);
  void Buffer(wire::Call call, std::uint32_t address);
  void Relay(const Member& sender, wire::State& state);

  std::string name_;
  std::uint32_t maker_;
  std::uint32_t maxPlayers_;
  bool open_;
  bool visible_;
  std::vector<std::string> lobbyKeys_;
  PropertyTable properties_;
  bool listingChanged_ = false;

  std::vector<Member> members_;  // longest present first
  std::uint32_t lastPlayerId_ = 0;
  std::vector<wire::Object> objects_;  // oldest first
  struct BufferedCall {
    wire::Call call;
    std::uint32_t address;  // of its sender
  };
  std::deque<BufferedCall> bufferedCalls_;
  std::map<std::uint32_t, wire::State> states_;
  std::map<std::uint32_t, Allowance> joinsByAddress_;
  // Whose message is being handled, and when: what goes out for it is charged to that client.
  Client* payer_ = nullptr;
  double now_ = 0;
};

}  // namespace server
