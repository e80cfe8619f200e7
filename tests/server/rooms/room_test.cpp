/*
 * Plays a room through direct calls, with no sockets or threads, to check who may write its
 * properties, when a member's raise of a score counts, and how many calls one address may leave
 * buffered. The fixture opens a room and lets clients in; a test then sends a write, which is
 * checked both in the writer's answer and in what another client hears. State is read back the way
 * a joiner would get it. Time is a plain number that moves only when a test adds to it. Outboxes
 * have to be empty before each write, because the messages in them are counted afterwards.
 */
#include "server/rooms/room.h"

#include <gmock/gmock.h>

#include <list>

#include "server/rooms/wire_values.h"

namespace server {
namespace {

using test::Byte;
using test::Entries;
using test::Integer;
using test::Text;
using test::WideReal;

using testing::ElementsAre;
using testing::IsEmpty;

// An entry given as {} still adds its key, with a value of no kind set. The cases use that to
// clear a key, or to expect that it is absent.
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
    // Stays for a value of none of the kinds read below, such as one that clears its key.
    std::string held = "absent";
    if (value.has_text()) held = value.text();
    if (value.has_wide_real()) held = std::to_string(value.wide_real());
    // Bytes are marked, so that Byte(4) and Integer(4) do not compare as equal: "byte 4" against
    // "4".
    if (value.has_byte()) held = "byte " + std::to_string(value.byte());
    if (value.has_integer()) held = std::to_string(value.integer());
    shown.push_back(property.key() + "=" + held);
  }
  return shown;
}

// A team elimination room whose creator gave it a running round and a score. Its players' mail is read back
// from their outboxes.
class RoomWrites : public testing::Test {
 protected:
  RoomWrites() { Open(); }

  // Called again for each case of a table, so that no case sees what an earlier one wrote. The
  // clock is not set back.
  void Open() {
    // The old room goes before the clients that entered it by reference.
    room.reset();
    clients.clear();
    wire::Join request;
    request.mutable_room()->set_name("Dockside");
    PropertyTable::Properties initial;
    // BTS is left out on purpose: a first raise of it goes from absent to 1, while one of GTS goes
    // from 3 to 4.
    Fill(initial, {{"GT", Byte(2)}, {"GS", Byte(1)}, {"GTS", Integer(3)}, {"RS", WideReal(100)}});
    PropertyTable properties;
    properties.Apply(initial);
    room.emplace(request, std::move(properties), 0);
  }

  // From the IPv4 address.
  Client& Enter(std::uint32_t address = 0) {
    Client& client = clients.emplace_back();
    client.address = address;
    room->Enter(client, "player", {}, now);
    // Everyone's news of the entry is thrown away, the newcomer's own included, so that Write
    // finds empty outboxes.
    for (Client& present : clients) Mail(present);
    return client;
  }

  // Takes the messages out of the outbox, so a second call returns only what has come since. One
  // drained packet may carry several messages, which are joined here into one list in their order.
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
    // False aims the write at the writer's own properties instead of the room's.
    message.mutable_write()->set_of_room(ofRoom);
    Fill(*message.mutable_write()->mutable_changes(), changes);
    // Conditions: the write is to be refused unless the present values are these.
    Fill(*message.mutable_write()->mutable_expected(), expected);
    room->Handle(writer, message, now);

    const auto answers = Mail(writer);
    // The writer gets exactly one answer, whether taken or refused. Mail left over from an earlier
    // step would fail this count.
    EXPECT_EQ(answers.size(), 1);
    const bool taken = !answers.empty() && !answers[0].written().refused();
    const auto news = Mail(other);
    EXPECT_EQ(news.size(), taken ? 1 : 0);
    // The count above only records a failure and goes on, so the list is checked again before its
    // first message is read.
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
    // Does not go through Enter, which would throw away the very mail that is read here.
    Client& newcomer = clients.emplace_back();
    room->Enter(newcomer, "newcomer", {}, now);
    const auto mail = Mail(newcomer);
    room->Leave(newcomer);
    // The others have heard of the coming and going; that is dropped, so that a following Write
    // counts from nothing.
    for (Client& client : clients) Mail(client);
    // The answer to the join has to be the first message in the mail.
    return mail.empty() ? std::vector<std::string>{} : Shown(mail[0].joined().room().properties());
  }

  // Optional, so that Open can destroy the room and build another in its place.
  std::optional<Room> room;
  // A list, because the tests keep references to clients while more are added, and a vector would
  // move them as it grows.
  std::list<Client> clients;
  double now = 0;  // seconds
};

TEST_F(RoomWrites, OthersThanTheMasterMayOnlyRaiseASideScoreByOne) {
  enum Writer { kMaster, kMember };
  const struct {
    const char* what;
    Writer writer;
    // What is written, and the conditions it is written on; an empty second list sets none.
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
    // The first to enter is the master.
    Client& master = Enter();
    Client& member = Enter();
    // On the side whose death raises the score that it writes.
    const bool raisesBad = changes.size() == 1 && changes[0].first == "BTS";
    // With PT 1 a member may raise BTS, with PT 2 GTS. So a refused case is refused for its own
    // write, not for the side: BTS from absent to 2 is tried with PT 1 and still fails.
    ASSERT_TRUE(Write(member, master, {{"PT", Byte(raisesBad ? 1 : 2)}}, {}, false));
    const std::vector<std::string> before = RoomProperties();
    EXPECT_EQ(
        Write(writer == kMaster ? master : member, writer == kMaster ? member : master, changes, expected),
        taken);
    // A refusal leaves nothing behind, even where part of the write would do alone: GTS to 4
    // together with RS must not leave GTS at 4.
    if (!taken) {
      EXPECT_EQ(RoomProperties(), before);
    }
  }
}

TEST_F(RoomWrites, AMemberWritesItsOwnPropertiesAsBefore) {
  Client& master = Enter();
  Client& member = Enter();
  EXPECT_TRUE(Write(member, master, {{"PT", Byte(2)}, {"PW", Text("{}")}}, {}, false));
  // PT is 2 by now, so the condition of 0 fails: conditions hold for a member's own properties
  // too.
  EXPECT_FALSE(Write(member, master, {{"PT", Byte(1)}}, {{"PT", Byte(0)}}, false));
}

TEST_F(RoomWrites, WhenTheMasterLeavesTheLongestPresentWritesInItsPlace) {
  Client& first = Enter();
  Client& second = Enter();
  Client& third = Enter();
  // The same key is taken from this client below, once the first has left.
  EXPECT_FALSE(Write(second, third, {{"RS", WideReal(9)}}));
  room->Leave(first);
  for (Client& present : clients) Mail(present);

  EXPECT_TRUE(Write(second, third, {{"RS", WideReal(9)}}));
  EXPECT_FALSE(Write(third, second, {{"RS", WideReal(10)}}));
  // The third needs a side before its raise of GTS can count.
  ASSERT_TRUE(Write(third, second, {{"PT", Byte(2)}}, {}, false));
  EXPECT_TRUE(Write(third, second, {{"GTS", Integer(4)}}, {{"GTS", Integer(3)}}));
  // In order of key, not as Open gave them. GTS went from 3 to 4 by the third's raise, and RS is
  // the second's 9, not the third's refused 10.
  EXPECT_THAT(RoomProperties(), ElementsAre("GS=byte 1", "GT=byte 2", "GTS=4", "RS=9.000000"));
}

// Only the victim's own client raises, for the side that killed it, and only in a round of team elimination.
TEST_F(RoomWrites, AMembersRaiseCountsOnlyAsItsOwnDeathWould) {
  const struct {
    const char* what;
    // Written before the raise, by the master and by the member. An empty list leaves the room as
    // Open made it, or the member without a side.
    Entries ofRoom, ofMember;
    const char* key;
    bool taken;
  } cases[] = {
      {"a bad player raises the good side", {}, {{"PT", Byte(2)}}, "GTS", true},
      {"a good player raises the bad side", {}, {{"PT", Byte(1)}}, "BTS", true},
      {"a bad player raises its own side", {}, {{"PT", Byte(2)}}, "BTS", false},
      {"a good player raises its own side", {}, {{"PT", Byte(1)}}, "GTS", false},
      {"a player of no side yet", {}, {}, "GTS", false},
      {"a spectator", {}, {{"PT", Byte(0)}}, "GTS", false},
      {"a player of the death match's side", {}, {{"PT", Byte(3)}}, "BTS", false},
      {"a side written as an integer", {}, {{"PT", Integer(2)}}, "GTS", false},
      {"in a flag match", {{"GT", Byte(1)}}, {{"PT", Byte(2)}}, "GTS", false},
      {"in a death match", {{"GT", Byte(0)}}, {{"PT", Byte(1)}}, "BTS", false},
      {"in a room without a mode", {{"GT", {}}}, {{"PT", Byte(2)}}, "GTS", false},
      {"in a mode written as an integer", {{"GT", Integer(2)}}, {{"PT", Byte(2)}}, "GTS", false},
      {"before the round", {{"GS", Byte(0)}}, {{"PT", Byte(2)}}, "GTS", false},
      {"after the round", {{"GS", Byte(2)}}, {{"PT", Byte(1)}}, "BTS", false},
      {"in a room without a round", {{"GS", {}}}, {{"PT", Byte(2)}}, "GTS", false},
  };
  for (const auto& [what, ofRoom, ofMember, key, taken] : cases) {
    SCOPED_TRACE(what);
    Open();
    Client& master = Enter();
    Client& member = Enter();
    if (!ofRoom.empty()) {
      ASSERT_TRUE(Write(master, member, ofRoom));
    }
    if (!ofMember.empty()) {
      ASSERT_TRUE(Write(member, master, ofMember, {}, false));
    }
    // One more than Open left: 3 to 4 for GTS, absent to 1 for BTS. The number is right in each
    // case, so only the side, the mode or the round's state can refuse it.
    const int raised = std::string(key) == "GTS" ? 4 : 1;
    EXPECT_EQ(Write(member, master, {{key, Integer(raised)}}), taken);
  }

  // The master scores the captures of a flag match.
  Open();
  Client& master = Enter();
  Client& member = Enter();
  ASSERT_TRUE(Write(master, member, {{"GT", Byte(1)}}));
  // The member of such a room is refused the same raise in the cases above; the master's right
  // does not hang on the mode.
  EXPECT_TRUE(Write(master, member, {{"GTS", Integer(4)}}, {{"GTS", Integer(3)}}));
}

TEST_F(RoomWrites, AMemberRaisesNoMoreOftenThanItCanDieAndComeBack) {
  Client& master = Enter();
  Client& member = Enter();
  ASSERT_TRUE(Write(member, master, {{"PT", Byte(2)}}, {}, false));
  int score = 3;
  // Writes one more than the caller saw, on condition that the score is still what it saw. The
  // local score follows only the taken raises, so it stays equal to the room's.
  const auto raise = [&](int seen) {
    const bool taken = Write(member, master, {{"GTS", Integer(seen + 1)}}, {{"GTS", Integer(seen)}});
    score += taken ? 1 : 0;
    return taken;
  };

  // Twenty a second for ten seconds.
  int taken = 0;
  // 200 tries, 0.05 seconds apart. Each has the right number and condition, so it is the pace
  // alone that refuses most of them.
  for (int attempt = 0; attempt < 200; ++attempt, now += 0.05) taken += raise(score) ? 1 : 0;
  EXPECT_GE(taken, 3);
  EXPECT_LE(taken, 6);

  // A death at the quickest pace, then two that a slow line brings together.
  now += protocol::kShortestLife;
  EXPECT_TRUE(raise(score));
  // Two lives pass without a raise, and both raises they allow are then taken at one moment.
  now += 2 * protocol::kShortestLife;
  EXPECT_TRUE(raise(score));
  // Another member's raise came first: the try again, from the fresh copy, still counts.
  EXPECT_FALSE(raise(score - 1));
  // Taken only because the stale try before it cost nothing; it is the second of the two.
  EXPECT_TRUE(raise(score));
  // Number and condition are right again, but both lives are spent.
  EXPECT_FALSE(raise(score));
}

// A member buffers as many of the largest calls on the scene as it may, leaves, and comes back from the same
// address to do it again, and again. What its address buffered stays within a quarter of what the room holds,
// so that the honest member's call is kept and a joiner draws no more.
TEST_F(RoomWrites, AnAddressBuffersNoMoreThanAQuarterOfTheRoomsCalls) {
  const auto call = [&](Client& caller, const std::string& text) {
    wire::ClientMessage message;
    message.mutable_call()->set_view(1);
    message.mutable_call()->set_buffered(true);
    message.mutable_call()->add_arguments()->set_text(text);
    room->Handle(caller, message, now);
  };
  // Three addresses are in play: 3 for the honest member, 2 for the stranger each time it comes, 4
  // for the joiner.
  Client& honest = Enter(3);
  call(honest, "kept");
  for (int comings = 0; comings < 4; ++comings) {
    Client& stranger = Enter(2);
    for (int n = 0; n < 256; ++n) call(stranger, std::string(900, 's'));
    // Its buffered calls outlive it, which is why the limit has to go by address and not by
    // client.
    room->Leave(stranger);
    for (Client& client : clients) Mail(client);
  }

  // Let in by hand, since Enter would drain the buffered calls before they could be counted.
  Client& joiner = clients.emplace_back();
  joiner.address = 4;
  room->Enter(joiner, "joiner", {}, now);
  const auto mail = Mail(joiner);
  std::vector<std::string> calls;
  for (const wire::ServerMessage& message : mail) {
    if (message.has_call()) calls.push_back(message.call().arguments(0).text());
  }
  // The stranger made 4 times 256 calls, 1024 in all. The joiner gets 256 of them and the honest
  // member's one.
  EXPECT_EQ(calls.size(), 257u);
  EXPECT_EQ(std::ranges::count(calls, "kept"), 1);
}

}  // namespace
}  // namespace server
