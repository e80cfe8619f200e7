#pragma once

#include "content/input/action_maps.h"
#include "content/player/player_templates.h"
#include "engine/input/input_mapping.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "game/data/constants.h"
#include "game/hub_test.h"
#include "game/match/game_properties.h"
#include "game/player/player_controller.h"
#include "game/player/player_hand.h"
#include "game/player/player_input.h"
#include "online/rooms/rooms.h"

namespace Tamrick {

// The real player object on a concrete floor, in a room of one and without a match around it.
class PlayerTest : public HubTest {
 protected:
  static constexpr int kOtherPlayer = 2;

  PlayerTest() {
    content::RegisterActionMaps();
    content::RegisterPlayerTemplates(hub);
    online::Rooms().SetOffline(true);
    online::Rooms().JoinOrCreateRoom("test", {});
    Frames(2);
    floor = Box({0, -0.5f, 0}, {200, 1, 200});
  }
  ~PlayerTest() override {
    Scenes::Clear();
    online::Rooms().Disconnect();
  }

  static Object& Box(Vec3 centre, Vec3 size, Vec3 euler = Vec3(0)) {
    Object& box = NewObject("box").SetPosition(centre).SetLocalEuler(euler);
    box.tag = "Cement";
    box.Add<Collider>(Shape::Box(size), ColliderOptions{.isStatic = true});
    return box;
  }

  // Standing, with the first weapon ready. `prepare` may change the body before the hands are made.
  PlayerController& Spawn(Vec3 position = Vec3(0), const std::function<void(Object&)>& prepare = {}) {
    SetData(ToJson(RPCPlayerData::Of(playerData)));
    Object& object = online::InstantiateInRoom(Constants::PLAYER_PREFAB_PATH, position, kNoTurn);
    object.FindChild("MainRoot")->SetActive(true);
    if (prepare) prepare(object);
    player = object.Get<PlayerController>();
    player->InstantiateHands(playerData);
    Pass(1);
    return *player;
  }

  // The living copy of another client's player, facing -z.
  static PlayerController& Other(Vec3 position) {
    const auto build = [](Object& object) {
      Templates::Find(Constants::PLAYER_PREFAB_PATH)(object);
      object.Get<online::RoomView>()->Assign(kOtherPlayer * 64);
    };
    PlayerController& other = *Instantiate(build, position, Euler(0, 180, 0)).Get<PlayerController>();
    other.OnInstantiated({});
    Receive(other, Constants::ON_RESPAWN);
    other.IsAlive = true;
    Pass(0.5f);
    return other;
  }

  static void Receive(PlayerController& on, const char* call, const online::Values& arguments = {},
                      int sender = kOtherPlayer) {
    on.RelayView()->ReceiveCall(online::RoomView::NameId(call), arguments, {.sender = sender});
  }

  static void Hold(const char* action, float value = 1) { InputMapping::Player(0)->Hold(action, value); }
  // And waits that long afterwards.
  static void Press(const char* action, float seconds = 0) {
    Hold(action);
    Frames(1);
    Hold(action, 0);
    Frames(1);
    Pass(seconds);
  }

  // Runs until it holds, for ten seconds of game time at most.
  [[nodiscard]] static bool Eventually(const std::function<bool()>& holds) {
    for (int frame = 0; frame < 600 && !holds(); ++frame) Frames(1);
    return holds();
  }

  WeaponBase& InHand() const { return *player->m_CurrentHand->weapon; }
  Vec3 Eye() const { return player->handsParent->Position(); }
  void AimAt(Vec3 point) const { player->PlayerMouseLook()->Face(point - Eye()); }

  Ref<Object> floor;
  Ref<PlayerController> player;
};

}  // namespace Tamrick
