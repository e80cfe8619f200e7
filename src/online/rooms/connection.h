#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "online/rooms/link.h"
#include "protocol/wire.h"

namespace online {

namespace wire = protocol::wire;

// The server's time, from the ping that had the quickest round trip lately. It never runs backwards.
class SharedClock {
 public:
  void AddSample(double sentAt, double serverTime, double arrivedAt);
  double Now() const;
  double RoundTrip() const;

 private:
  struct Sample {
    double roundTrip;
    double offset;
  };

  std::deque<Sample> samples_;
  double offset_ = 0;
  mutable double latest_ = 0;
};

// A greeted link that carries messages: what the room and chat clients have in common.
// Only source files include this.
class Connection {
 public:
  // One way to the service. Of several, the first to answer is taken, and of equals the first listed.
  struct Candidate {
    std::unique_ptr<Link> link;
    wire::Hello hello;
  };

  explicit Connection(std::vector<Candidate> candidates) : candidates_(std::move(candidates)) {}
  ~Connection() { Flush(); }

  // Moves what has arrived into the inbox, and adds to the counters.
  void Receive(Link::Traffic& counters);
  void Send(const wire::ClientMessage& message, protocol::Delivery delivery = protocol::Delivery::Reliable);
  void Flush();
  void CloseAt(double time);

  bool IsClosed() const { return candidates_.empty(); }
  const wire::Hello& Greeting() const { return greeting_; }
  const SharedClock& Clock() const { return clock_; }

  std::deque<wire::ServerMessage> inbox;

 private:
  void Greet(Candidate chosen);
  bool Unpack(const Link::Packet& packet);

  std::vector<Candidate> candidates_;  // after the greeting, only the one in use
  wire::Hello greeting_;
  double greetedAt_ = 0;  // 0 until then
  double nextPingAt_ = 0;
  protocol::Outbox outbox_;
  SharedClock clock_;
};

}  // namespace online
