#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "server/rooms/client.h"

namespace server {

// Chat channels, each with its last lines. A line says nothing of who sent it.
class Channels {
 public:
  void Handle(Client& client, const wire::ClientMessage& message, double now);
  void Remove(Client& client);

 private:
  static constexpr double kWholeHistory = protocol::kChatHistory * protocol::kMaxChatLine;
  // As many as may be connected, so that no address that speaks within its part loses it to a newcomer. Each
  // takes some 50 B. At a thousand, a part holds 8 B/s and 61 B: a full one still says a line of the game's.
  static constexpr std::size_t kAddressesWithParts = kMaxConnections;
  // A new line goes to a subscriber while less than this waits for the connections of its address: a whole
  // history twice, a burst of each of two channels. Beyond that they miss lines, so that what an address does
  // not take in never piles up, however many channels its connections are in.
  static constexpr std::size_t kLinesAhead = 2 * static_cast<std::size_t>(kWholeHistory);
  // Of a line, what one datagram carries.
  static constexpr std::size_t kDatagram = 1200;

  struct Channel {
    std::set<Client*> subscribers;
    std::map<std::uint32_t, int> addresses;  // of the subscribers, with how many of each
    std::deque<std::string> history;
    // In bytes to each subscriber: a second's worth of a slow phone line, and a whole history at once. It
    // is split between the senders' addresses, grouped as the rooms group them, so that no flood from some
    // takes the part of another.
    SharedAllowance sent{8 * 1024, kWholeHistory, kAddressesWithParts};
  };

  // How many channels the subscribers of the address are in.
  std::size_t HeldBy(std::uint32_t address) const;
  // Null when the name is too long or every channel that the server can hold is in use.
  Channel* Open(const Client& client, const std::string& name);
  void Subscribe(Client& client, const wire::Subscribe& request, double now);
  void Publish(Client& client, const wire::Lines& lines, double now);

  std::map<std::pair<std::string, std::string>, Channel> channels_;  // by scope and name
};

}  // namespace server
