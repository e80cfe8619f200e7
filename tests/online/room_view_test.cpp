/*
 * Runs the scene side of shared rooms against a real RoomServer in the same process. The local
 * player uses Rooms() and has a scene, while other players are RoomClients without one, which
 * Await must update by hand. Puppet records the calls and reports that reach it, and Settle marks
 * the point at which all that a client sent has arrived, so that a test can also show that
 * something did not happen. The last tests feed states straight into a view or a StateStream,
 * without a network.
 */
#include <gmock/gmock.h>

#include <list>

#include "engine/scene/resources.h"
#include "engine/world_test.h"
#include "online/room_client.h"
#include "online/rooms/pose_sync.h"
#include "online/rooms/rooms.h"
#include "server/rooms/room_server.h"
#include "support/bad_line.h"

namespace online {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Side : std::uint8_t { Left, Right };
// Lies below the first player's block of views, so it belongs to the scene and not to the player
// who made it.
constexpr int kLevelView = 3;

class Puppet : public Component, public ViewListener, public RoomReports {
 public:
  void Created() override {
    // Puppet needs a RoomView on the same object, since the result is dereferenced. The three
    // calls cover the three kinds of permitted sender.
    RoomView& view = *Owner().Get<RoomView>();
    view.Declare("Wave", Sender::Owner, this, &Puppet::Wave);
    view.Declare("Restart", Sender::Master, this, &Puppet::Restart);
    view.Declare("Hit", Sender::Anyone, this, &Puppet::Hit);
    // Taken down at creation, to show that the owner and position are already set by then and not
    // put right later.
    wokeAs = fmt::format("{} at {}", view.OwnerId(), Owner().Position().x);
  }
  // at() throws when the data is empty, so whoever creates a puppet in a room must pass a Side.
  void OnInstantiated(const Values& data) override { side = data.at(0).As<Side>(); }
  void OnStateStream(StateStream& stream, const MessageInfo&) override { stream.Sync(health); }
  void OnJoinedRoom() override { log.push_back("joined"); }

  void Wave() { log.push_back("wave"); }
  void Restart() { log.push_back("restart"); }
  void Hit(const std::string& part, float damage, Side) {
    // CurrentCall is dereferenced, so Hit must be reached through a view's call and not called
    // directly.
    log.push_back(fmt::format("{} {} by {}", part, damage, RoomView::CurrentCall()->sender));
  }

  std::string wokeAs;
  std::optional<Side> side;
  int health = 100;
  std::vector<std::string> log;
};

void BuildPuppet(Object& root) {
  root.Add<RoomView>();
  root.Add<Puppet>();
  root.Add<PoseSync>();
}

// The state that the owner of a puppet in this place would send.
std::string StateAt(Vec3 position, int jumps = 0) {
  // Builds a passing model with the same builder as the real puppets, so that its listeners write
  // the same fields. It is destroyed before the return, or it would count among the puppets that
  // tests find.
  Object& model = Instantiate(BuildPuppet, position, kNoTurn);
  while (jumps-- > 0) model.Get<PoseSync>()->Jump();
  StateStream stream;
  for (const auto& listener : model.GetAll<ViewListener>()) listener->OnStateStream(stream, {});
  model.Destroy();
  return stream.Written();
}

class RoomViewTest : public WorldTest {
 protected:
  RoomViewTest() {
    // The two templates differ just in kSharedTemplate, which lets a room create "puppet" by name
    // while "private" is refused.
    Templates::Register("puppet", BuildPuppet, kSharedTemplate);
    Templates::Register("private", BuildPuppet);
    Scenes::Register("menu", [](Object&) {});
    RegisterLevel("level", [](Object& scene) {
      Object& rules = scene.AddChild("rules");
      rules.Add<RoomView>(kLevelView);
      rules.Add<Puppet>();
    });
    Scenes::Load("menu");
    Frames(1);
    Rooms().addresses.main.port = server.Port();
  }
  // The body runs before the members are destroyed, so the server still exists while the local
  // session disconnects and a frame passes.
  ~RoomViewTest() override {
    Rooms().Disconnect();
    Frames(1);
  }

  void Await(const std::function<bool()>& holds) {
    const bool held = RunUntil([&] {
      // The other clients have no scene to drive them; without this they would neither receive nor
      // send while the test waits.
      std::ranges::for_each(others, &RoomClient::Update);
      return holds();
    });
    // Throws instead of recording a failure, so that the test ends here and does not go on to use
    // what never came.
    if (!held) throw std::runtime_error("waited in vain");
  }

  void Join(Session& session) {
    session.Connect("eu", "1");
    Await([&] { return session.IsReady(); });
    session.JoinOrCreateRoom("arena", {});
    Await([&] { return session.InRoom(); });
  }

  // The new client enters the room first and then shares a puppet at x = 7, the place that tests
  // look for.
  RoomClient& OtherPlayer() {
    RoomClient& other = others.emplace_back(server.Port());
    Join(other.session);
    other.session.CreateObject({other.OwnView(), "puppet", {7, 0, 0}, kNoTurn, {Side::Right}});
    return other;
  }

  void EnterLevel() {
    Join(Rooms());
    LoadLevel("level");
    // The level's own puppet stands in for the local player, who has none yet: with two others
    // there are 3 players, and 2 + 1 = 3 puppets.
    Await([] { return Rooms().Players().size() == FindAll<Puppet>().size(); });
  }

  // Returns once all that `sender` has sent so far has been delivered here.
  void Settle(RoomClient& sender) {
    // A new number each time, so that the mark of an earlier Settle cannot end this one too soon.
    sender.session.SetPlayerProperties({{"mark", ++marks}});
    Await([&] {
      const RoomPlayer* player = Rooms().FindPlayer(sender.Id());
      return player && player->properties.Get<int>("mark") == marks;
    });
  }

  // The view must exist and carry a Puppet, as neither lookup is checked.
  static Puppet& PuppetOf(int view) { return *RoomView::Find(view)->Owner().Get<Puppet>(); }

  // Port 0 lets the system pick a free one, which is why clients ask Port() for it.
  server::RoomServer server{"127.0.0.1", 0};
  // A list keeps references to its clients valid while more are added.
  std::list<RoomClient> others;
  int marks = 0;
};

TEST_F(RoomViewTest, ARoomWaitsForItsLevelAndLoadsOnlyWhatIsRegisteredForIt) {
  RoomClient& other = OtherPlayer();
  other.session.CreateObject({other.OwnView(1), "private"});
  other.session.SendCall(kLevelView, RoomView::NameId("Restart"), {}, Target::AllThroughServerBuffered);
  // The call goes through the server, so hearing it back means the server has also had the objects
  // sent before it.
  Await([&] { return other.log.back().starts_with("call"); });
  // These two exist before the room is joined, to show that OnJoinedRoom reaches an enabled
  // component and passes over a disabled one.
  const Ref<Puppet> live = Instantiate(BuildPuppet).Get<Puppet>();
  const Ref<Puppet> disabled = Instantiate(BuildPuppet).Get<Puppet>();
  disabled->SetEnabled(false);

  Join(Rooms());
  // Frames pass without a level, and the other player's puppet must still not appear in the menu.
  Frames(5);
  EXPECT_THAT(live->log, ElementsAre("joined"));
  EXPECT_THAT(disabled->log, IsEmpty());
  EXPECT_FALSE(RoomView::Find(other.OwnView()));
  // "menu" is a scene but was not registered as a level.
  EXPECT_FALSE(LoadLevel("menu"));
  EXPECT_TRUE(LoadLevel("level"));

  Settle(other);
  EXPECT_THAT(PuppetOf(kLevelView).log, ElementsAre("restart"));
  EXPECT_EQ(PuppetOf(other.OwnView()).wokeAs, "1 at 7");
  EXPECT_EQ(PuppetOf(other.OwnView()).side, Side::Right);
  EXPECT_FALSE(RoomView::Find(other.OwnView(1)));

  EXPECT_FALSE(RoomView::Find(kLevelView)->IsMine());
  // The other player came first and so was master, which made the level's view its own. Once it
  // leaves, its puppet goes, the level's puppet alone remains, and this client takes over as
  // master.
  others.clear();
  Await([] { return FindAll<Puppet>().size() == 1; });
  EXPECT_TRUE(RoomView::Find(kLevelView)->IsMine());
}

TEST_F(RoomViewTest, ACallRunsOnlyFromItsDeclaredSenderAndWithItsOwnArguments) {
  RoomClient& master = OtherPlayer();
  RoomClient& owner = OtherPlayer();
  EnterLevel();
  const int puppet = owner.OwnView();
  // Calls must reach a puppet even while its object is inactive.
  PuppetOf(puppet).Owner().SetActive(false);

  // An empty effect means that the call must be refused. The first client is master and thereby
  // owns the level's view, so its Wave runs there but not on the other player's puppet. The Hit
  // rows show that an int is not taken for a float, that NAN is refused, and that a missing
  // argument refuses the call, as an extra one does for Wave.
  const struct {
    RoomClient& sender;
    int view;
    const char* name;
    Values arguments;
    std::vector<std::string> effect;
  } cases[] = {
      {owner, puppet, "Wave", {}, {"wave"}},
      {master, puppet, "Wave", {}, {}},
      {master, puppet, "Restart", {}, {"restart"}},
      {owner, puppet, "Restart", {}, {}},
      {master, kLevelView, "Wave", {}, {"wave"}},
      {owner, kLevelView, "Wave", {}, {}},
      {master, puppet, "Hit", {"Head", 2.5f, Side::Left}, {"Head 2.5 by 1"}},
      {master, puppet, "Hit", {"Head", 2, Side::Left}, {}},
      {master, puppet, "Hit", {"Head", NAN, Side::Left}, {}},
      {master, puppet, "Hit", {"Head", 2.5f}, {}},
      {owner, puppet, "Wave", {1}, {}},
      {owner, puppet, "Unheard of", {}, {}},
  };
  for (const auto& [sender, view, name, arguments, effect] : cases) {
    sender.session.SendCall(view, RoomView::NameId(name), arguments, Target::All);
    // Without this a refused call would look the same as one still on its way.
    Settle(sender);
    // The exchange empties the log, so each case starts afresh.
    EXPECT_EQ(std::exchange(PuppetOf(view).log, {}), effect) << name << " from " << sender.Id();
  }
}

TEST_F(RoomViewTest, AnOwnObjectIsSharedUntilDestroyedAndItsLastStateArrivesOverALossyLine) {
  RoomClient& other = OtherPlayer();
  support::BadLine line(server.Port(), {});
  // Set after the other player has joined, so just the local client's traffic passes through the
  // lossy line.
  Rooms().addresses.main.port = line.Port();
  EnterLevel();
  Object& own = InstantiateInRoom("puppet", Vec3(0), kNoTurn, {Side::Left});
  RoomView& view = *own.Get<RoomView>();
  const int id = view.Id();
  const auto& log = own.Get<Puppet>()->log;

  // This call waits for its way through the server, while Target::All runs here at once. So "wave"
  // comes first although it was sent second.
  view.Call("Hit", Target::AllThroughServer, "Leg", 1.f, Side::Left);
  view.Call("Wave", Target::All);
  EXPECT_THAT(log, ElementsAre("wave"));
  Await([&] { return log.size() == 2 && other.Heard(fmt::format("created {} puppet", id)); });
  EXPECT_EQ(log.back(), "Leg 1 by 2");

  // With all datagrams lost for half a second, the state sent after the move cannot arrive. The
  // object then rests, so the other player learns of the new place only if the last state is sent
  // again.
  line.SetLoss(1);
  own.SetPosition({4, 5, 6});
  Pass(0.5f);
  line.SetLoss(0.3);
  const std::string moved = StateAt({4, 5, 6});
  Await([&] { return other.states[id] == moved; });

  own.Destroy();
  Await([&] { return other.Heard(fmt::format("removed {}", id)); });
}

TEST_F(RoomViewTest, OfflineEverythingHappensHere) {
  Rooms().SetOffline(true);
  Rooms().JoinOrCreateRoom("alone", {.properties = {{"score", 1}}});
  // Adds to the starting value: 1 + 2 = 3.
  Rooms().AddToRoomProperty("score", 2);
  Object& own = InstantiateInRoom("puppet", Vec3(0), kNoTurn, {Side::Left});
  own.Get<RoomView>()->Call("Restart", Target::AllThroughServer);
  Frames(1);
  // The call runs at once when offline, whereas the report of joining waits for the frame, hence
  // this order.
  EXPECT_THAT(own.Get<Puppet>()->log, ElementsAre("restart", "joined"));
  EXPECT_EQ(Rooms().Room().properties.Get<int>("score"), 3);
  EXPECT_THROW(InstantiateInRoom("private", Vec3(0), kNoTurn), std::invalid_argument);
}

TEST_F(RoomViewTest, ACopyGlidesBetweenStatesButJumpsOnARespawn) {
  Object& copy = Instantiate(BuildPuppet);
  RoomView& view = *copy.Get<RoomView>();
  // The first view of player 2, so the puppet counts as another player's copy and follows received
  // states.
  view.Assign(2 * protocol::kViewsPerPlayer);

  // A walk of 5 m/s along x, in which the second state of every three is lost.
  const double start = Rooms().Time();
  for (int i = 0; i < 30; ++i) {
    if (i % 3 != 1) view.ReceiveState(StateAt({i * 0.5f, 0, 0}), {2, start + i * kStateInterval});
  }
  // A state older than those already received must be ignored; if it were used, x would fall
  // towards -9.
  view.ReceiveState(StateAt({-9, 0, 0}), {2, start});
  float last = 0;
  Await([&] {
    // The copy moves at some moment within the frame, so the lower bound is reckoned from the time
    // before it and the upper from the time after.
    const double before = Rooms().Time() - start;
    Frames(1);
    const double after = Rooms().Time() - start;
    const float x = copy.Position().x;
    EXPECT_GE(x, std::exchange(last, x));
    // Always on the path, behind by more than one state's time and less than two.
    EXPECT_LE(x, std::max(0.0, 5 * (after - kStateInterval)));
    EXPECT_GE(x, std::min(14.5, 5 * (before - 2 * kStateInterval)));
    return x > 6;
  });

  // The count of jumps rises from 0 to 1, so the copy must be there at once, however short the
  // way.
  view.ReceiveState(StateAt({15, 0, 1}, 1), {2, start + 30 * kStateInterval});
  EXPECT_LT(Distance(copy.Position(), {15, 0, 1}), 0.01f);
  // The count stays at 1 here, but 55 m within one state's time must be jumped as well.
  view.ReceiveState(StateAt({-40, 0, 0}, 1), {2, start + 31 * kStateInterval});
  EXPECT_LT(Distance(copy.Position(), {-40, 0, 0}), 0.01f);
}

TEST(StateStream, CarriesValuesCloselyAndLeavesMissingOnesAlone) {
  for (const Vec3 angles : {Vec3(0), Vec3(0, 90, 0), Vec3(0, 181, 0), Vec3(-80, 300, 45)}) {
    std::tuple sent(INT_MIN, true, Vec3(-1.234f, 900, NAN), Euler(angles));
    std::tuple got(0, false, Vec3(1), kNoTurn);
    StateStream writer;
    std::apply([&](auto&... values) { (writer.Sync(values), ...); }, sent);
    StateStream reader(writer.Written());
    std::apply([&](auto&... values) { (reader.Sync(values), ...); }, got);
    // The stream is used up by now, so this second pass must leave the values as the first one set
    // them.
    std::apply([&](auto&... values) { (reader.Sync(values), ...); }, got);

    const auto& [number, flag, position, rotation] = got;
    EXPECT_EQ(number, INT_MIN);
    EXPECT_TRUE(flag);
    // The NAN that was written is expected to arrive as 0.
    EXPECT_LT(Distance(position, {-1.234f, 900, 0}), 0.01f);
    EXPECT_LT(AngleBetween(rotation, Euler(angles)), 0.3f);
  }
}

}  // namespace
}  // namespace online
