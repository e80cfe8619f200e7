/*
 * Turns the packets of a link into an inbox of messages, and queued messages into packets. Receive
 * polls the candidates in order and greets the first that is open, which drops the rest. Flush
 * sends nothing before that greeting; afterwards it also sends the pings whose pongs keep the
 * clock right.
 */
#include "online/rooms/connection.h"

#include <algorithm>

namespace online {
namespace {

using protocol::SteadySeconds;

constexpr std::size_t kClockSamples = 24;
constexpr std::size_t kPingSamples = 5;
// Pings come quickly at first, so that the clock is right by the time a match needs it.
constexpr double kEagerFor = 2;
constexpr double kEagerPingInterval = 0.1;
constexpr double kPingInterval = 1;
constexpr std::size_t kMaxInbox = 100'000;

}  // namespace

void SharedClock::AddSample(double sentAt, double serverTime, double arrivedAt) {
  // A negative round trip would win the minimum below for as long as the sample is kept.
  if (sentAt > arrivedAt) return;
  // Now may have run on local time until here, so the first sample may set it back once.
  if (samples_.empty()) latest_ = 0;
  // Takes the server to have read its clock halfway. Sent at 10.0, arrived at 10.2 and stamped
  // 50.1 gives a round trip of 0.2 and an offset of 40.
  samples_.push_back({arrivedAt - sentAt, serverTime - (sentAt + arrivedAt) / 2});
  if (samples_.size() > kClockSamples) samples_.pop_front();
  offset_ = std::ranges::min(samples_, {}, &Sample::roundTrip).offset;
}

double SharedClock::Now() const { return latest_ = std::max(latest_, SteadySeconds() + offset_); }

double SharedClock::RoundTrip() const {
  std::vector<double> recent;
  for (auto i = samples_.rbegin(); i != samples_.rend() && recent.size() < kPingSamples; ++i) {
    recent.push_back(i->roundTrip);
  }
  // The median keeps one slow ping from showing: 40, 41, 300, 39 and 42 ms give 41.
  std::ranges::sort(recent);
  return recent.empty() ? 0 : recent[recent.size() / 2];
}

void Connection::Receive(Link::Traffic& counters) {
  for (auto candidate = candidates_.begin(); candidate != candidates_.end();) {
    const Link::News news = candidate->link->Poll();
    counters.bytesIn += news.traffic.bytesIn;
    counters.bytesOut += news.traffic.bytesOut;
    // Greet empties the vector that this loop walks, so the loop must end here.
    if (news.status == Link::Status::Open && greetedAt_ == 0) return Greet(std::move(*candidate));
    // A packet that does not parse, or an inbox grown past its limit, costs the candidate its
    // place. When that was the last one, the connection is closed.
    const bool sound = std::ranges::all_of(news.packets, [&](const auto& packet) { return Unpack(packet); });
    candidate = sound && news.status != Link::Status::Closed ? candidate + 1 : candidates_.erase(candidate);
  }
}

void Connection::Greet(Candidate chosen) {
  greeting_ = chosen.hello;
  greeting_.set_protocol_version(protocol::kRoomProtocolVersion);
  candidates_.clear();
  candidates_.push_back(std::move(chosen));
  greetedAt_ = SteadySeconds();
  wire::ClientMessage message;
  *message.mutable_hello() = greeting_;
  Send(message);
}

bool Connection::Unpack(const Link::Packet& packet) {
  wire::ServerPacket unpacked;
  if (!protocol::Parse(packet.bytes, unpacked)) return false;
  for (wire::ServerMessage& message : *unpacked.mutable_messages()) {
    if (message.has_pong()) {
      clock_.AddSample(message.pong().ping() / 1e3, message.pong().time_ms() / 1e3, packet.arrivedAt);
      continue;
    }
    if (message.has_welcome_time_ms()) {
      // The greeting serves as a first ping, so the clock has an offset before any pong.
      clock_.AddSample(greetedAt_, message.welcome_time_ms() / 1e3, packet.arrivedAt);
    }
    inbox.push_back(std::move(message));
  }
  return inbox.size() <= kMaxInbox;
}

void Connection::Send(const wire::ClientMessage& message, protocol::Delivery delivery) {
  outbox_.Add(protocol::Pack(message), delivery);
}

void Connection::Flush() {
  if (greetedAt_ == 0 || IsClosed()) return;
  const double now = SteadySeconds();
  // Without a region in its greeting, as in chat, a connection never pings.
  if (greeting_.has_region() && now >= nextPingAt_) {
    nextPingAt_ = now + (now < greetedAt_ + kEagerFor ? kEagerPingInterval : kPingInterval);
    wire::ClientMessage ping;
    ping.set_ping(static_cast<std::uint64_t>(now * 1e3));
    Send(ping, protocol::Delivery::Unreliable);
  }
  Link& link = *candidates_.front().link;
  outbox_.Drain([&](std::string_view bytes, protocol::Delivery delivery) { link.Send(bytes, delivery); });
  link.Flush();
}

void Connection::CloseAt(double time) {
  for (Candidate& candidate : candidates_) candidate.link->CloseAt(time);
}

}  // namespace online
