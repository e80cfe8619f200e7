#pragma once

#include <optional>

#include "engine/audio/sound_source.h"
#include "game/data/web.h"

namespace Tamrick::inline Dunmere {

// Who asked for a spend, so that each listener can tell its own answer.
enum class EnergyAvilableCallback { ActionManager, CreateRoom, QuickMatch, Non };

// What the ads tell the energy state, through AdMessages::SendMessageForAds.
enum class AdMessage { EnergyVideoWatched, VideoAvailable, VideoFailed };
struct AdMessages {
  static inline Event<AdMessage> SendMessageForAds;
};

struct CurrentEnergyDataFromServer {
  int id = 0;
  int energy = 0, energy_required_per_play = 0;
  double energy_refill_after = 0;  // seconds
  int energy_pack = -1;            // the running pack; negative for none
  double energy_pack_finish_after = 0;

  void Members(JsonMembers& json);
};

// The reply of every energy call.
struct LocalEnergy {
  std::optional<CurrentEnergyDataFromServer> data;

  bool IsComplete() const { return data.has_value(); }
  void Members(JsonMembers& json) { json("data", data); }
};

// A scene's mirror of the player's energy, which the service owns.
class EnergyManager : public Component {
 public:
  static inline Event<> OnEnergyChange;
  // The service has accepted a spend.
  static inline Event<EnergyAvilableCallback> OnEnergyAvilable;

  // The scene binds these to its energy popup and to its energy screen's video hint.
  Event<> onNotEnoughEnergy, onVideoAvailabilityChanged;
  Sound energyReduceAudioClip;

  int energyCount = 0, energyRequiredToPlay = 0;
  float energyCountTimer = 0;  // seconds until the next unit
  bool isEnergyPackAvailable = false;
  float energyPackRemainTime = 0;
  bool isVideoAvailable = false;
  bool isDataLoading = false;

  // Asks the service again.
  void Refresh() { Run(Load()); }
  // The count changes only with the service's answer: true once it has taken the spend, false when it or this
  // count refuses. Does nothing, and never answers, while another spend is pending.
  Pending<bool> SubstructEnergy(int amount, EnergyAvilableCallback callbackEnum);
  // `refund` is given back should the service refuse (RecordOutbox::Perform).
  Pending<WebResult<LocalEnergy>> AddEnergy(int energyAmount, std::string refund = {});
  void SetData(const CurrentEnergyDataFromServer& currentDataFromServer);
  // Until the pack ends, or else until the next unit.
  std::string TimerCountDown() const;
  void OnMessageFromAdShowManager(AdMessage msgType);

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Frame() override;
  void AppPaused(bool paused) override;

 private:
  Sequence Load();
  Sequence Spend(int amount, EnergyAvilableCallback callbackEnum, Pending<bool> spent);
  Sequence TakeOver(Pending<WebResult<LocalEnergy>> request);

  Ref<SoundSource> gameAudioSource_;
  double nextLoadAt_ = 0;
  bool spending_ = false;
};

}  // namespace Tamrick::inline Dunmere
