#include "server/chat/channels.h"

namespace server {
namespace {

constexpr std::size_t kMaxChannels = 512;
constexpr int kMaxSubscriptions = 8;
// An address is in as many channels as one of its connections may be, so that it takes sixty-four to hold
// every channel.
constexpr std::size_t kChannelsPerAddress = kMaxSubscriptions;

}  // namespace

void Channels::Handle(Client& client, const wire::ClientMessage& message, double now) {
  if (!client.chatLines.Spend(1, now)) return;
  if (message.has_subscribe()) Subscribe(client, message.subscribe(), now);
  if (message.has_publish()) Publish(client, message.publish(), now);
}

void Channels::Remove(Client& client) {
  for (auto& [key, channel] : channels_) {
    if (channel.subscribers.erase(&client) == 0) continue;
    const auto address = channel.addresses.find(client.address);
    if (--address->second == 0) channel.addresses.erase(address);
  }
}

std::size_t Channels::HeldBy(std::uint32_t address) const {
  return static_cast<std::size_t>(std::ranges::count_if(
      channels_, [&](const auto& entry) { return entry.second.addresses.contains(address); }));
}

Channels::Channel* Channels::Open(const Client& client, const std::string& name) {
  if (name.size() > protocol::kMaxName) return nullptr;
  const std::pair key(client.chatScope, name);
  if (!channels_.contains(key) && channels_.size() >= kMaxChannels) {
    const auto idle =
        std::ranges::find_if(channels_, [](const auto& entry) { return entry.second.subscribers.empty(); });
    if (idle == channels_.end()) return nullptr;
    channels_.erase(idle);
  }
  return &channels_[key];
}

void Channels::Subscribe(Client& client, const wire::Subscribe& request, double now) {
  const auto subscribed = [&](const auto& entry) { return entry.second.subscribers.contains(&client); };
  if (std::ranges::count_if(channels_, subscribed) >= kMaxSubscriptions) return;
  const auto found = channels_.find({client.chatScope, request.channel()});
  const bool held = found != channels_.end() && found->second.addresses.contains(client.address);
  if (!held && HeldBy(client.address) >= kChannelsPerAddress) return;
  Channel* channel = Open(client, request.channel());
  if (!channel || !channel->subscribers.insert(&client).second) return;
  ++channel->addresses[client.address];

  // The history is charged to the subscriber's address, and left out while it owes for what it drew.
  const std::size_t count = std::min<std::size_t>(request.history(), channel->history.size());
  if (count == 0 || !client.MayDraw(now)) return;
  wire::ServerMessage message;
  message.mutable_lines()->set_channel(request.channel());
  message.mutable_lines()->mutable_lines()->Add(channel->history.end() - count, channel->history.end());
  client.Send(message);
}

void Channels::Publish(Client& client, const wire::Lines& lines, double now) {
  if (lines.lines_size() != 1 || lines.lines(0).size() > protocol::kMaxChatLine) return;
  Channel* channel = Open(client, lines.channel());
  if (!channel) return;
  wire::ServerMessage message;
  message.mutable_lines()->set_channel(lines.channel());
  message.mutable_lines()->add_lines(lines.lines(0));
  const std::string packed = protocol::Pack(message);
  // Every subscriber may get every line, so a line beyond what one of them can take is nobody's. One whose
  // address has too much waiting, or has heard its lines for now, misses it.
  if (!channel->sent.Spend(client.address, static_cast<double>(packed.size()), now)) return;

  channel->history.push_back(lines.lines(0));
  if (channel->history.size() > protocol::kChatHistory) channel->history.pop_front();
  // Each datagram that it fills costs a send and an acknowledgement.
  const std::size_t datagrams = 1 + packed.size() / kDatagram;
  for (Client* subscriber : channel->subscribers) {
    std::size_t& waiting = subscriber->purse ? subscriber->purse->backlog : subscriber->backlog;
    if (waiting >= kLinesAhead ||
        (subscriber->purse && !subscriber->purse->linesHeard.Spend(static_cast<double>(datagrams), now)))
      continue;
    subscriber->outbox.Add(packed, protocol::Delivery::Reliable);
    waiting += packed.size();
  }
}

}  // namespace server
