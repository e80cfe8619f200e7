#pragma once

#include <optional>

#include "game/match/match_events.h"
#include "game/prelude.h"

namespace online {
class RoomView;
}

namespace Tamrick::Dunmere::Player {
class PlayerController;
}

namespace Tamrick::inline Dunmere {

// A scene object that a player takes by touching it. The touch goes through the server, so that every client
// settles rival touches in the same order.
class PickUpBase : public Component {
 public:
  Ref<online::RoomView> view;

  virtual bool CanBePickedUpBy(const PlayerController& player) const = 0;
  void PickupObject(const PlayerController& player);

  void Created() override;
  void TriggerEntered(Collider& other) override;

 protected:
  virtual void OnPickup(PlayerController& player) = 0;

 private:
  void OnPickupCall(int viewId);
};

// A side's flag: at home, carried by an enemy, or dropped. Every client follows it; the master alone decides
// drops, returns and captures. The calls are buffered, which brings a late joiner up to date.
class PickUpIntel : public PickUpBase {
 public:
  static inline Ref<PickUpIntel> GoodTeamIntel, BadTeamIntel;

  Dunmere::Team Team = Dunmere::Team::good;
  float ReturnTime = 20;   // seconds that it lies dropped
  Ref<Object> flagObject;  // its model on the ground
  Ref<Collider> trigger;
  LayerMask ground = kAllLayers;  // what a dropped flag comes to stand on
  Event<FlagMessageType> onChanged;

  static Ref<PickUpIntel> GetFlag(Dunmere::Team team);
  static Dunmere::Team GetOtherTeam(Dunmere::Team team);
  Vec3 GetHomePosition() const { return m_HomePosition; }
  bool IsHome() const { return !IsCarried() && Same(Owner().Position(), m_HomePosition); }
  // The carrying player's id, or -1.
  int CarrierId() const { return carrierId_; }
  bool CanBePickedUpBy(const PlayerController& player) const override;
  // Puts it home without a word, as every client does for itself when the round ends.
  void ResetPosition();

  void Created() override;
  void AfterFrame() override;

 private:
  bool IsCarried() const { return carrierId_ >= 0; }
  void OnPickup(PlayerController& player) override;
  void DropFlag();
  void ReturnFlag();
  void CaptureFlag();
  void IncreaseEnemyScore() const;
  // Remote calls
  void OnDrop(Vec3 position);
  void OnReturn();
  void OnCapture();

  void PutDown(Vec3 position);
  void Announce(FlagMessageType type) const;

  Vec3 m_HomePosition{0};
  Ref<PlayerController> m_CarryingPlayer;  // empty also when the carrier has left the room
  int carrierId_ = -1;
  std::optional<float> m_ReturnTimer;
};

}  // namespace Tamrick::inline Dunmere
