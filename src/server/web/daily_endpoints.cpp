#include <fmt/format.h>
#include <sodium.h>

#include "server/web/endpoints.h"

namespace server::endpoints {
namespace {

using nlohmann::json;
using std::chrono::days;

// Days turn at midnight UTC.
int Today(const Call& call) { return std::chrono::floor<days>(call.now).time_since_epoch().count(); }

int SecondsLeftToday(const Call& call) {
  return std::chrono::ceil<std::chrono::seconds>(std::chrono::floor<days>(call.now) + days(1) - call.now)
      .count();
}

// Of the entries that agree in `group`, the one whose turn it is today.
json TodaysTurn(const Call& call, const json& table, const char* group) {
  std::map<int, std::vector<const json*>> groups;
  for (const json& entry : table) groups[entry[group]].push_back(&entry);
  json chosen = json::array();
  for (const auto& [_, entries] : groups) chosen.push_back(*entries[Today(call) % entries.size()]);
  return chosen;
}

json* Find(json& list, const char* member, const json& value) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](json& entry) { return entry[member] == value; });
  return found == list.end() ? nullptr : &*found;
}

// What an account has for one day: its missions and the offers it bought.
class DailyRecord {
 public:
  explicit DailyRecord(const Call& call) : call_(call), account_(call.LockAccount()) {
    saved_ = call.store.Load(account_).daily;
    record_ = json::parse(saved_, nullptr, false);
    // A record from tomorrow was made by a server whose clock is ahead of ours.
    if (record_.is_object() && record_["day"] >= Today(call)) return;
    record_ = {{"day", Today(call)}, {"drawn", 0}, {"missions", json::array()}, {"bought", json::object()}};
    while (Missions().size() < kDailyMissions) Missions().push_back(DrawMission());
  }

  json& Missions() { return record_["missions"]; }
  json& Bought() { return record_["bought"]; }

  // One that the player does not have now.
  json DrawMission() {
    std::vector<const json*> candidates;
    for (const json& mission : call_.tables.missions) {
      if (!Find(Missions(), "MissionName", mission["MissionName"])) candidates.push_back(&mission);
    }
    json mission = *candidates[randombytes_uniform(candidates.size())];
    // Each drawing has its own id, so a late post for an earlier mission never advances a new one. The game
    // sends ids back as floats, which keeps them short.
    const int drawn = record_["drawn"];
    record_["drawn"] = drawn + 1;
    mission.update({{"MissionId", record_["day"].get<int>() % 1000 * 1000 + drawn % 1000},
                    {"CurrentCompleted", 0},
                    {"Completed", false},
                    {"Claimed", false}});
    return mission;
  }

  void Save() {
    const std::string text = ToText(record_);
    if (text != saved_) call_.store.SaveDaily(account_, text);
  }

 private:
  const Call& call_;
  Account account_;
  std::string saved_;
  json record_;
};

json SaveAndListMissions(const Call& call, DailyRecord& daily) {
  daily.Save();
  return {{"data", daily.Missions()}, {"refresh_after", SecondsLeftToday(call)}};
}

// The posts of a match overtake each other, so progress only ever moves forward.
void Advance(json& mission, const json& posted) {
  const int progress = std::max(CountOf(mission, "CurrentCompleted"), CountOf(posted, "CurrentCompleted"));
  const bool completed = FlagOf(posted, "Completed") || FlagOf(mission, "Completed") ||
                         progress >= CountOf(mission, "TotalToComplete");
  const bool claimed = FlagOf(posted, "Claimed") || FlagOf(mission, "Claimed");
  mission.update(
      {{"CurrentCompleted", progress}, {"Completed", completed}, {"Claimed", completed && claimed}});
}

}  // namespace

json GetMissions(const Call& call) {
  DailyRecord daily(call);
  return SaveAndListMissions(call, daily);
}

json SetMissions(const Call& call) {
  const json posts = call.form.ListOfObjects("data");
  for (const json& posted : posts) ExpectShape(protocol::Record::Mission, posted);
  DailyRecord daily(call);
  bool kept = posts.empty();
  for (const json& posted : posts) {
    json* mission = Find(daily.Missions(), "MissionId", CountOf(posted, "MissionId"));
    if (mission) Advance(*mission, posted);
    kept = kept || mission;
  }
  // Missions of another day, or all of them skipped since.
  if (!kept) throw Refusal{"those missions are no longer current", 409};
  return SaveAndListMissions(call, daily);
}

json SkipMission(const Call& call) {
  const int id = call.form.Number("missionId", 0);
  DailyRecord daily(call);
  json* mission = Find(daily.Missions(), "MissionId", id);
  if (!mission) throw Refusal{"unknown mission", 404};
  if (FlagOf(*mission, "Completed") || FlagOf(*mission, "Claimed"))
    throw Refusal{"that mission is done", 409};
  *mission = daily.DrawMission();
  return SaveAndListMissions(call, daily);
}

json GetOffers(const Call& call) {
  DailyRecord daily(call);
  json offers = TodaysTurn(call, call.tables.offers, "ItemType");
  for (json& offer : offers) offer["Purchased"] = daily.Bought().contains(TextOf(offer, "ItemID"));
  return {{"data", offers}, {"refresh_after", SecondsLeftToday(call)}};
}

json SetOfferBought(const Call& call) {
  const std::string id = TextOf(call.form.Object("data"), "ItemID");
  DailyRecord daily(call);
  json offers = TodaysTurn(call, call.tables.offers, "ItemType");
  if (!Find(offers, "ItemID", id)) throw Refusal{"not on offer today", 404};
  if (daily.Bought().contains(id)) throw Refusal{"already bought today", 409};
  daily.Bought()[id] = true;
  daily.Save();
  return json::object();
}

json GetBanners(const Call& call) {
  call.LockAccount();
  json banners = TodaysTurn(call, call.tables.banners, "activityPosition");
  for (json& banner : banners) {
    const auto picture =
        fmt::format("{}{}{}", Printable(call.request.origin), kPicturesPath, TextOf(banner, "picture"));
    banner.erase("picture");
    banner["thumbImageUrl"] = picture + "-thumb.png";
    banner["mainImageUrl"] = picture + ".png";
    banner["time"] = SecondsLeftToday(call);
  }
  return {{"dailyActivity", banners}};
}

}  // namespace server::endpoints
