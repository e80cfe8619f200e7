#include "server/chat/channels.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <list>

namespace server {
namespace {

// What a client has been sent since the last look: the lines, and their bytes.
struct Mail {
  std::vector<std::string> lines;
  std::size_t bytes = 0;
};

// It takes them all in at once, so that nothing waits for it afterwards.
Mail Read(Client& client) {
  client.backlog = 0;
  if (client.purse) client.purse->backlog = 0;
  Mail mail;
  client.outbox.Drain([&](const std::string& bytes, protocol::Delivery) {
    mail.bytes += bytes.size();
    wire::ServerPacket packet;
    EXPECT_TRUE(protocol::Parse(bytes, packet));
    for (const wire::ServerMessage& message : packet.messages()) {
      mail.lines.insert(mail.lines.end(), message.lines().lines().begin(), message.lines().lines().end());
    }
  });
  return mail;
}

class Chat : public testing::Test {
 protected:
  Client& Greet(std::uint32_t address = 0) {
    Client& client = clients.emplace_back();
    client.address = address;
    client.chatScope = "game\n1";
    return client;
  }

  Client& Join(std::uint32_t address = 0, Purse* purse = nullptr) {
    Client& client = Greet(address);
    client.purse = purse;
    Subscribe(client, "lobby");
    return client;
  }

  void Subscribe(Client& client, const std::string& channel) {
    wire::ClientMessage message;
    message.mutable_subscribe()->set_channel(channel);
    message.mutable_subscribe()->set_history(protocol::kChatHistory);
    channels.Handle(client, message, now);
  }

  void Say(Client& client, const std::string& line, const std::string& channel = "lobby") {
    wire::ClientMessage message;
    message.mutable_publish()->set_channel(channel);
    message.mutable_publish()->add_lines(line);
    channels.Handle(client, message, now);
  }

  Channels channels;
  std::list<Client> clients;
  double now = 0;  // seconds
};

// A thousand chatters publish as fast as each may: a burst of 40 lines of 2 kB, then two a second. One
// subscriber is enough to see what each is sent.
TEST_F(Chat, AFloodIsCutToWhatOneLineCanTakeAndTheRestIsNobodys) {
  Client& reader = Join();
  std::vector<Client*> flooders(1000);
  for (Client*& flooder : flooders) flooder = &Greet();
  int sent = 0;
  const auto flood = [&] {
    std::string line = std::to_string(++sent);
    line.resize(protocol::kMaxChatLine, 'x');
    return line;
  };
  std::size_t bytes = 0;
  std::vector<std::string> read;
  for (int tick = 0; tick < 1000; ++tick, now += 0.01) {
    for (Client* flooder : flooders) {
      for (int line = 0; line < (tick == 0 ? 40 : 1); ++line) Say(*flooder, flood());
    }
    if (tick % 50 == 0) Say(reader, "honest");
    const Mail mail = Read(reader);
    bytes += mail.bytes;
    read.insert(read.end(), mail.lines.begin(), mail.lines.end());
    // A burst of a whole history, then 8 kB a second, give or take a line's framing.
    ASSERT_LE(bytes, protocol::kChatHistory * protocol::kMaxChatLine + now * 8 * 1024);
  }
  EXPECT_GE(bytes, 100'000);
  EXPECT_GE(std::ranges::count(read, "honest"), 15);

  // The history holds what was sent, and nothing that was dropped.
  const Mail history = Read(Join());
  EXPECT_EQ(history.lines, std::vector(read.end() - protocol::kChatHistory, read.end()));
}

// Thirty-two connections of one address are in a channel where strangers on fifty addresses each say a small
// line twice a second, spread over the second. Each line sent costs a datagram: the
// address hears at most 128 lines a second beyond a whole history for each of sixteen, shared by its
// connections, while a reader on an address of its own hears every line.
TEST_F(Chat, AnAddressHearsItsLinesASecondHoweverManyOfItsConnectionsListen) {
  constexpr double kTick = 0.01;  // seconds
  Purse household, own;
  std::vector<Client*> members(32);
  for (Client*& member : members) member = &Join(1, &household);
  Client& reader = Join(2, &own);
  std::vector<Client*> strangers(50);
  for (std::size_t n = 0; n < strangers.size(); ++n) strangers[n] = &Greet(static_cast<std::uint32_t>(3 + n));
  std::size_t said = 0, heard = 0, read = 0;
  for (int tick = 1; tick <= 1000; ++tick) {
    now = tick * kTick;
    for (std::size_t n = 0; n < strangers.size(); ++n) {
      // Each in its turn of 0.5 s.
      if (tick % 50 == static_cast<int>(n % 50)) {
        Say(*strangers[n], "a line of the game's");
        ++said;
      }
    }
    read += Read(reader).lines.size();
    for (Client* member : members) heard += Read(*member).lines.size();
  }
  EXPECT_EQ(read, said);
  EXPECT_LE(heard, 16 * protocol::kChatHistory + now * 8 * 16);
  EXPECT_GT(heard, now * 8 * 16 / 2);
}

// The same, with lines of 2 kB in eight channels, which all the connections are in: a line that fills two
// datagrams counts as two, so the address hears half as many.
TEST_F(Chat, AnAddressHearsALongLineAsTheDatagramsThatItFills) {
  constexpr double kTick = 0.01;  // seconds
  constexpr int kChannels = 8;
  Purse household;
  std::vector<Client*> members(32);
  for (Client*& member : members) {
    member = &Join(1, &household);
    for (int channel = 0; channel < kChannels; ++channel) Subscribe(*member, fmt::format("c{}", channel));
  }
  for (Client* member : members) Read(*member);
  std::vector<Client*> strangers(50);
  for (std::size_t n = 0; n < strangers.size(); ++n) strangers[n] = &Greet(static_cast<std::uint32_t>(3 + n));
  const std::string line(protocol::kMaxChatLine, '.');
  const double start = now;
  std::size_t heard = 0;
  for (int tick = 1; tick <= 1000; ++tick) {
    now = start + tick * kTick;
    for (std::size_t n = 0; n < strangers.size(); ++n) {
      if (tick % 50 == static_cast<int>(n % 50)) Say(*strangers[n], line, fmt::format("c{}", n % kChannels));
    }
    for (Client* member : members) heard += Read(*member).lines.size();
  }
  const double seconds = now - start;
  EXPECT_LE(heard, (16 * protocol::kChatHistory + seconds * 8 * 16) / 2);
  EXPECT_GT(heard, seconds * 8 * 16 / 2 / 2);
}

struct Flood {
  int addresses;
  int perAddress;    // connections
  std::size_t line;  // bytes
};

class ChatFlood : public Chat, public testing::WithParamInterface<Flood> {};

// A line of `bytes` that starts with `tag` and a number, so that each is told apart.
std::string Numbered(const std::string& tag, int number, std::size_t bytes) {
  std::string line = tag + ' ' + std::to_string(number) + ' ';
  line.resize(bytes, '.');
  return line;
}

int Count(const std::vector<std::string>& lines, const std::string& tag) {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(tag); }));
}

// A stranger spends a burst of 40 lines of 2 kB; then connections from other addresses each say a line twice
// a second, spread over the second. An honest chatter on an address of its own says a line of 115 bytes every
// 2 s, and a subscriber on yet another reads them all.
TEST_P(ChatFlood, LeavesAnAddressWithinItsPartHeard) {
  constexpr std::uint32_t kHonest = 1, kStranger = 2, kReader = 3, kFirstFlooder = 4;
  constexpr double kTick = 0.008;  // seconds, as the switchboard's
  constexpr int kHonestLines = 17;
  Client& reader = Join(kReader);
  Client& honest = Greet(kHonest);
  Client& stranger = Greet(kStranger);
  std::vector<Client*> flooders;
  for (int address = 0; address < GetParam().addresses; ++address) {
    for (int n = 0; n < GetParam().perAddress; ++n) flooders.push_back(&Greet(kFirstFlooder + address));
  }
  for (int line = 0; line < 40; ++line) Say(stranger, Numbered("stranger", line, protocol::kMaxChatLine));

  int flooded = 0, said = 0;
  std::size_t bytes = 0;
  std::vector<std::string> read;
  for (int tick = 1; now < 2 * kHonestLines; ++tick) {
    now = tick * kTick;
    const auto comes = [&](double every, double at) {
      return std::floor((now - at) / every) != std::floor((now - kTick - at) / every);
    };
    for (std::size_t n = 0; n < flooders.size(); ++n) {
      const double at = 0.5 * static_cast<double>(n) / static_cast<double>(flooders.size());
      if (comes(0.5, at)) Say(*flooders[n], Numbered("flood", ++flooded, GetParam().line));
    }
    if (comes(2, 1)) Say(honest, Numbered("honest", ++said, 115));
    const Mail mail = Read(reader);
    bytes += mail.bytes;
    read.insert(read.end(), mail.lines.begin(), mail.lines.end());
    ASSERT_LE(bytes, protocol::kChatHistory * protocol::kMaxChatLine + now * 8 * 1024);
  }
  EXPECT_EQ(said, kHonestLines);
  EXPECT_EQ(Count(read, "honest"), said);
  EXPECT_LT(Count(read, "stranger"), 40);
  EXPECT_GT(Count(read, "flood"), 0);
}

// The first as it was found: it left the honest chatter 4 of 17 lines.
INSTANTIATE_TEST_SUITE_P(, ChatFlood,
                         testing::Values(Flood{2, 32, 52}, Flood{16, 4, 52}, Flood{64, 1, 52},
                                         Flood{2, 32, protocol::kMaxChatLine}));

struct Crowd {
  int addresses;       // of strangers
  double honestEvery;  // seconds between the honest chatter's lines, within an even share of the channel
};

class ChatCrowd : public Chat, public testing::WithParamInterface<Crowd> {};

// Strangers on many addresses, each a connection of its own, say small lines twice a second, spread over the
// second. An honest chatter on an address of its own says a line of 115 bytes at a pace within an even share
// of the channel, where a part holds less than a line, and is heard.
TEST_P(ChatCrowd, HearsAnAddressWithinAnEvenShare) {
  constexpr std::uint32_t kHonest = 1, kReader = 2, kFirstStranger = 3;
  constexpr double kTick = 0.008;  // seconds, as the switchboard's
  constexpr int kHonestLines = 10;
  const double share = 8 * 1024.0 / (GetParam().addresses + 1);
  ASSERT_LT(115 / GetParam().honestEvery, share);
  Client& reader = Join(kReader);
  Client& honest = Greet(kHonest);
  std::vector<Client*> strangers;
  strangers.reserve(GetParam().addresses);
  for (int address = 0; address < GetParam().addresses; ++address)
    strangers.push_back(&Greet(kFirstStranger + address));

  int said = 0, stranger = 0;
  std::vector<std::string> read;
  for (int tick = 1; said < kHonestLines || now < said * GetParam().honestEvery + 5; ++tick) {
    now = tick * kTick;
    const auto comes = [&](double every, double at) {
      return std::floor((now - at) / every) != std::floor((now - kTick - at) / every);
    };
    for (std::size_t n = 0; n < strangers.size(); ++n) {
      const double at = 0.5 * static_cast<double>(n) / static_cast<double>(strangers.size());
      if (comes(0.5, at)) Say(*strangers[n], Numbered("stranger", ++stranger, 40));
    }
    if (said < kHonestLines && comes(GetParam().honestEvery, 5)) Say(honest, Numbered("honest", ++said, 115));
    const Mail mail = Read(reader);
    read.insert(read.end(), mail.lines.begin(), mail.lines.end());
  }
  EXPECT_GE(Count(read, "honest") * 10, kHonestLines * 9) << Count(read, "honest") << " of " << kHonestLines;
  EXPECT_GT(Count(read, "stranger"), 0);
}

// Beyond 127 addresses a newcomer used to take an idle part, the honest chatter's: it was heard 0 times.
INSTANTIATE_TEST_SUITE_P(, ChatCrowd, testing::Values(Crowd{200, 4}, Crowd{1000, 20}));

}  // namespace
}  // namespace server
