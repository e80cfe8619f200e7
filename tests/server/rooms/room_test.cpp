#include "server/rooms/room.h"

#include <gmock/gmock.h>

#include <list>

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

wire::Value Integer(int number) {
  wire::Value value;
  value.set_integer(number);
  return value;
}

wire::Value Byte(std::uint32_t number) {
  wire::Value value;
  value.set_byte(number);
  return value;
}

wire::Value WideReal(double number) {
  wire::Value value;
  value.set_wide_real(number);
  return value;
}

wire::Value Text(const std::string& text) {
  wire::Value value;
  value.set_text(text);
  return value;
}

using Entries = std::vector<std::pair<std::string, wire::Value>>;

void Fill(PropertyTable::Properties& properties, const Entries& entries) {
  for (const auto& [key, value] : entries) {
    wire::Property& property = *properties.Add();
    property.set_key(key);
    *property.mutable_value() = value;
  }
}

// "key=value" for each, in the order of the table, so that a failure shows what the room holds.
std::vector<std::string> Shown(const PropertyTable::Properties& properties) {
  std::vector<std::string> shown;
  for (const wire::Property& property : properties) {
    const wire::Value& value = property.value();
    std::string held = "absent";
    if (value.has_text()) held = value.text();
    if (value.has_wide_real()) held = std::to_string(value.wide_real());
    if (value.has_byte()) held = "byte " + std::to_string(value.byte());
    if (value.has_integer()) held = std::to_string(value.integer());
    shown.push_back(property.key() + "=" + held);
  }
  return shown;
}

// A room whose creator gave it a round and a score. Its players' mail is read back from their outboxes.
class RoomWrites : public testing::Test {
 protected:
  RoomWrites() { Open(); }

  void Open() {
    room.reset();
    clients.clear();
    wire::Join request;
    request.mutable_room()->set_name("Dockside");
    PropertyTable::Properties initial;
    Fill(initial, {{"GT", Byte(1)}, {"GTS", Integer(3)}, {"RS", WideReal(100)}});
    PropertyTable properties;
    properties.Apply(initial);
    room.emplace(request, std::move(properties));
  }

  Client& Enter() {
    Client& client = clients.emplace_back();
    room->Enter(client, "player", {});
    for (Client& present : clients) Mail(present);
    return client;
  }

  static std::vector<wire::ServerMessage> Mail(Client& client) {
    std::vector<wire::ServerMessage> mail;
    client.outbox.Drain([&](const std::string& bytes, protocol::Delivery) {
      wire::ServerPacket packet;
      EXPECT_TRUE(protocol::Parse(bytes, packet));
      mail.insert(mail.end(), packet.messages().begin(), packet.messages().end());
    });
    return mail;
  }

  // Whether the room took the write, as the writer's answer says. Only a taken one reaches `other`.
  bool Write(Client& writer, Client& other, const Entries& changes, const Entries& expected = {},
             bool ofRoom = true) {
    wire::ClientMessage message;
    message.mutable_write()->set_of_room(ofRoom);
    Fill(*message.mutable_write()->mutable_changes(), changes);
    Fill(*message.mutable_write()->mutable_expected(), expected);
    room->Handle(writer, message);

    const auto answers = Mail(writer);
    EXPECT_EQ(answers.size(), 1);
    const bool taken = !answers.empty() && !answers[0].written().refused();
    const auto news = Mail(other);
    EXPECT_EQ(news.size(), taken ? 1 : 0);
    if (taken && !news.empty()) {
      EXPECT_EQ(Shown(news[0].written().changes()), Shown(message.write().changes()));
    }
    if (!taken && !answers.empty()) {
      EXPECT_THAT(answers[0].written().changes(), IsEmpty());
    }
    return taken;
  }

  // As a newcomer finds them.
  std::vector<std::string> RoomProperties() {
    Client& newcomer = clients.emplace_back();
    room->Enter(newcomer, "newcomer", {});
    const auto mail = Mail(newcomer);
    room->Leave(newcomer);
    for (Client& client : clients) Mail(client);
    return mail.empty() ? std::vector<std::string>{} : Shown(mail[0].joined().room().properties());
  }

  std::optional<Room> room;
  std::list<Client> clients;
};

TEST_F(RoomWrites, OthersThanTheMasterMayOnlyRaiseASideScoreByOne) {
  enum Writer { kMaster, kMember };
  const struct {
    const char* what;
    Writer writer;
    Entries changes, expected;
    bool taken;
  } cases[] = {
      {"the master sets the round",
       kMaster,
       {{"RS", WideReal(7)}, {"GS", Byte(1)}, {"GTS", Integer(0)}},
       {},
       true},
      {"the master sets a key of its own", kMaster, {{"any", Text("thing")}}, {}, true},
      {"the master sets a score to any number", kMaster, {{"GTS", Integer(-50)}}, {}, true},
      {"a member moves the round's start", kMember, {{"RS", WideReal(0)}}, {}, false},
      {"a member sets the round's state", kMember, {{"GS", Byte(2)}}, {}, false},
      {"a member changes the mode", kMember, {{"GT", Byte(0)}}, {}, false},
      {"a member changes the map", kMember, {{"MI", Text("Nuke")}}, {}, false},
      {"a member changes the map's name", kMember, {{"MN", Text("Nuke")}}, {}, false},
      {"a member changes the levels", kMember, {{"MIN", Integer(1)}, {"MAX", Integer(9)}}, {}, false},
      {"a member adds a key of its own", kMember, {{"junk", Text("x")}}, {}, false},
      {"a member writes nothing", kMember, {}, {}, false},
      {"a member raises a score by one", kMember, {{"GTS", Integer(4)}}, {}, true},
      {"a member raises a score by one if it was as seen",
       kMember,
       {{"GTS", Integer(4)}},
       {{"GTS", Integer(3)}},
       true},
      {"a member raises an absent score to one", kMember, {{"BTS", Integer(1)}}, {{"BTS", {}}}, true},
      {"a member raises a score from a stale copy",
       kMember,
       {{"GTS", Integer(3)}},
       {{"GTS", Integer(2)}},
       false},
      {"a member raises a score by one on a wrong condition",
       kMember,
       {{"GTS", Integer(4)}},
       {{"GTS", Integer(2)}},
       false},
      {"a member raises a score by two", kMember, {{"GTS", Integer(5)}}, {}, false},
      {"a member lowers a score", kMember, {{"GTS", Integer(2)}}, {}, false},
      {"a member zeroes a score", kMember, {{"GTS", Integer(0)}}, {}, false},
      {"a member raises an absent score to two", kMember, {{"BTS", Integer(2)}}, {}, false},
      {"a member raises a score as a byte", kMember, {{"GTS", Byte(4)}}, {}, false},
      {"a member raises a score as a real", kMember, {{"GTS", WideReal(4)}}, {}, false},
      {"a member raises a score as text", kMember, {{"GTS", Text("4")}}, {}, false},
      {"a member clears a score", kMember, {{"GTS", {}}}, {}, false},
      {"a member raises a score and moves the round",
       kMember,
       {{"GTS", Integer(4)}, {"RS", WideReal(0)}},
       {},
       false},
  };
  for (const auto& [what, writer, changes, expected, taken] : cases) {
    SCOPED_TRACE(what);
    Open();
    Client& master = Enter();
    Client& member = Enter();
    const std::vector<std::string> before = RoomProperties();
    EXPECT_EQ(
        Write(writer == kMaster ? master : member, writer == kMaster ? member : master, changes, expected),
        taken);
    if (!taken) {
      EXPECT_EQ(RoomProperties(), before);
    }
  }
}

TEST_F(RoomWrites, AMemberWritesItsOwnPropertiesAsBefore) {
  Client& master = Enter();
  Client& member = Enter();
  EXPECT_TRUE(Write(member, master, {{"PT", Byte(2)}, {"PW", Text("{}")}}, {}, false));
  EXPECT_FALSE(Write(member, master, {{"PT", Byte(1)}}, {{"PT", Byte(0)}}, false));
}

TEST_F(RoomWrites, WhenTheMasterLeavesTheLongestPresentWritesInItsPlace) {
  Client& first = Enter();
  Client& second = Enter();
  Client& third = Enter();
  EXPECT_FALSE(Write(second, third, {{"RS", WideReal(9)}}));
  room->Leave(first);
  for (Client& present : clients) Mail(present);

  EXPECT_TRUE(Write(second, third, {{"RS", WideReal(9)}}));
  EXPECT_FALSE(Write(third, second, {{"RS", WideReal(10)}}));
  EXPECT_TRUE(Write(third, second, {{"GTS", Integer(4)}}, {{"GTS", Integer(3)}}));
  EXPECT_THAT(RoomProperties(), ElementsAre("GT=byte 1", "GTS=4", "RS=9.000000"));
}

}  // namespace
}  // namespace server
