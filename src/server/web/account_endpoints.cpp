#include "server/web/endpoints.h"
#include "server/web/energy.h"

#include <charconv>

namespace server {

using nlohmann::json;

Account Call::LockAccount(const std::string& field) const {
  guesses.Check(request.peer, options.steadyClock());
  const AccountKey key = form.Key(field);
  if (locked && locked->key.Text() == key.Text()) return *locked;
  auto account = store.Lock(key, now);
  if (account) return *account;
  guesses.Charge(request.peer, options.steadyClock());
  throw Refusal{"unknown account", 404};
}

Account Call::LockOrCreateAccount() const {
  guesses.Check(request.peer, options.steadyClock());
  const AccountKey key = form.Key("email");
  if (auto account = store.Lock(key, now)) return *account;
  guesses.Charge(request.peer, options.steadyClock());
  store.Create(key, Energy::kFull, now);
  return store.Lock(key, now).value();
}

namespace endpoints {
namespace {

constexpr std::size_t kLongestRankingName = 32;
constexpr std::size_t kLongestDevice = 32;

// `order` is "device:number", the number growing with each copy of its kind that the device posts. Older
// builds send none, and what they post is taken as the newest.
RecordOrder OrderOf(const Form& form) {
  if (!form.Has("order")) return {};
  const std::string& text = form.Text("order");
  const auto colon = text.rfind(':');
  const std::string_view device = std::string_view(text).substr(0, colon);
  RecordOrder order{.device = std::string(device)};
  const bool isWellFormed =
      colon != std::string::npos && !device.empty() && device.size() <= kLongestDevice &&
      std::ranges::all_of(device, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }) &&
      std::from_chars(text.data() + colon + 1, text.data() + text.size(), order.number).ptr ==
          text.data() + text.size() &&
      colon + 1 < text.size() && order.number > 0;
  if (!isWellFormed) throw Refusal{"malformed order"};
  return order;
}

json EnergyReply(const Account& account, const Energy& energy) {
  return {{"data",
           {{"id", account.number},
            {"energy_required_per_play", Energy::kMatchCost},
            {"energy", energy.Record().count},
            {"energy_refill_after", energy.UntilRefill().count()},
            {"energy_pack", energy.Record().pack},
            {"energy_pack_finish_after", energy.UntilPackEnds().count()}}}};
}

json ChangeEnergy(const Call& call, const std::function<void(Energy&)>& change) {
  const Account account = call.LockAccount();
  Energy energy(account.energy, call.now);
  change(energy);
  call.store.SaveEnergy(account, energy.Record());
  return EnergyReply(account, energy);
}

}  // namespace

json Register(const Call& call) {
  const Records records = call.store.Load(call.LockOrCreateAccount());
  return {{"isExists", records.HasProgress()},
          {"data",
           {{"player_profile", records.profile.empty() ? call.tables.starterProfile : records.profile},
            {"player_data", records.playerData.empty() ? call.tables.starterData : records.playerData}}}};
}

json SetProfile(const Call& call) {
  json profile = call.form.Object("data");
  ExpectShape(protocol::Record::Profile, profile);
  const Standing standing{.name = Printable(TextOf(profile, "PlayerName")).substr(0, kLongestRankingName),
                          .score = CountOf(profile, "TotalScore"),
                          .level = CountOf(profile, "CurrentRank"),
                          .kills = CountOf(profile, "TotalKills"),
                          .deaths = CountOf(profile, "TotalDeath")};
  // Either would open the account, and the game fills both from the device.
  profile.erase("PlayerId");
  profile.erase("PlayerFBID");
  call.store.SaveProfile(call.LockAccount(), ToText(profile), standing, OrderOf(call.form));
  return json::object();
}

json SetPlayerData(const Call& call) {
  const json data = call.form.Object("data");
  ExpectShape(protocol::Record::PlayerData, data);
  call.store.SavePlayerData(call.LockAccount(), ToText(data), OrderOf(call.form));
  return json::object();
}

// The field names read backwards: `to` is the guest, and `from` the id that it becomes.
json ReplaceAccount(const Call& call) {
  const Account guest = call.LockAccount("to");
  const Account linked = call.LockAccount("from");
  if (guest.key.Text() == linked.key.Text()) return json::object();
  if (call.store.Load(linked).HasProgress()) throw Refusal{"that account has progress of its own", 409};
  call.store.Move(guest, linked);
  return json::object();
}

json GetEnergy(const Call& call) {
  const Account account = call.LockAccount();
  return EnergyReply(account, Energy(account.energy, call.now));
}

json AddEnergy(const Call& call) {
  const int amount = call.form.Number("energy", 1);
  return ChangeEnergy(call, [&](Energy& energy) { energy.Add(amount); });
}

json SpendEnergy(const Call& call) {
  const int amount = call.form.Number("energy", 1);
  return ChangeEnergy(call, [&](Energy& energy) {
    // The game takes a status of 400 or more for a broken connection, and would not tell the player.
    if (!energy.Spend(amount)) throw Refusal{"not enough energy", 200};
  });
}

json BuyEnergyPack(const Call& call) {
  const int id = call.form.Number("pack", 0);
  for (const json& pack : call.tables.energyPacks) {
    if (pack["itemId"] != id) continue;
    const std::chrono::hours length(pack["rewardValue"].get<int>());
    return ChangeEnergy(call, [&](Energy& energy) { energy.StartPack(id, length); });
  }
  throw Refusal{"unknown pack", 404};
}

// `email` takes the energy of `guest`, whose records it has replaced on the device: its count, its refill and
// any pack, which then runs on the account alone. A pack that the account bought itself is never taken away:
// of the two, the one that ends later stays.
json MoveEnergy(const Call& call) {
  const Account account = call.LockAccount();
  const Account guest = call.LockAccount("guest");
  if (guest.key.Text() == account.key.Text()) return EnergyReply(account, Energy(account.energy, call.now));
  EnergyRecord carried = Energy(guest.energy, call.now).Record();
  const EnergyRecord own = Energy(account.energy, call.now).Record();
  if (own.pack >= 0 && (carried.pack < 0 || own.packEnds > carried.packEnds)) carried = own;
  call.store.SaveEnergy(account, carried);
  EnergyRecord left = Energy(guest.energy, call.now).Record();
  left.pack = -1;
  left.packEnds = {};  // or a pack bought later would add its time to the one that went
  call.store.SaveEnergy(guest, left);
  return EnergyReply(account, Energy(carried, call.now));
}

}  // namespace endpoints
}  // namespace server
