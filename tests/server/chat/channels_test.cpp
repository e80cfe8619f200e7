#include "server/chat/channels.h"

#include <gmock/gmock.h>

#include <list>

namespace server {
namespace {

// What a client has been sent since the last look: the lines, and their bytes.
struct Mail {
  std::vector<std::string> lines;
  std::size_t bytes = 0;
};

Mail Read(Client& client) {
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
  Client& Greet() {
    Client& client = clients.emplace_back();
    client.chatScope = "game\n1";
    return client;
  }

  Client& Join() {
    Client& client = Greet();
    wire::ClientMessage message;
    message.mutable_subscribe()->set_channel("lobby");
    message.mutable_subscribe()->set_history(protocol::kChatHistory);
    channels.Handle(client, message, now);
    return client;
  }

  void Say(Client& client, const std::string& line) {
    wire::ClientMessage message;
    message.mutable_publish()->set_channel("lobby");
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

}  // namespace
}  // namespace server
