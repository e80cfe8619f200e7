/*
 * Answers the game's calls about versions and settings, the ranking, regions, room lists and
 * feedback. The functions take what they need from the form and the tables of a Call, read or
 * write through its store, and return the JSON reply; a refusal leaves as an exception. None of
 * them opens a transaction, which the store requires, so the caller must have one open.
 */
#include "server/web/address.h"
#include "server/web/endpoints.h"

namespace server::endpoints {
namespace {

using nlohmann::json;

// In the order of their numbers.
constexpr std::array kRegions = {"eu", "us", "asia", "jp", "au", "cae", "sa", "usw"};
// Regions are stored by their index in kRegions, 0 to 7, so a new one belongs at the end: inserted
// earlier, it would shift the meaning of numbers already saved.
constexpr int kRegionCount = kRegions.size();
// A player who was not heard from for this long is no longer counted, which also covers a game
// that ended without leaving its region.
constexpr std::chrono::hours kRegionMemory{3};
constexpr int kRankingLength = 100;
// In bytes, not characters, and measured on the text that Printable returns.
constexpr std::size_t kLongestFeedback = 4000;
constexpr std::size_t kLongestFeedbackType = 32;
// What one account, and one address, may send in a day (UTC).
constexpr Store::FeedbackSent::Amount kFeedbackOfAnAccount{5, 5 * 2000};
constexpr Store::FeedbackSent::Amount kFeedbackOfAnAddress{50, 50 * 2000};

// Counts the new message in: with a limit of 5 rows, the fifth passes and the sixth does not.
// Reaching the byte limit exactly is still allowed.
bool Exceeds(const Store::FeedbackSent::Amount& sent, std::size_t bytes,
             const Store::FeedbackSent::Amount& limit) {
  return sent.rows + 1 > limit.rows || sent.bytes + static_cast<std::int64_t>(bytes) > limit.bytes;
}

}  // namespace

json Status(const Call& call) {
  const int gameVersion = call.form.Number("gameVersion", 0);
  json versions = {{"rank_version", call.tables.levelsVersion}};
  for (const CatalogueSet& set : call.tables.sets) versions[set.versionMember] = set.version;

  const json& settings = call.tables.settings;
  // A copy, since the tables are shared and the option must change this reply only.
  json other = settings["other"];
  if (call.options.allRoomLists) other["AllRoomListTogether"] = true;
  const json& update = settings["update"];
  // Forces the update, while a version between the two is merely told of a newer one. With 10 as
  // the oldest and 12 as the latest, 9 is forced, 11 is told and 12 hears nothing.
  const bool tooOld = gameVersion < update["oldestVersion"];
  return {{"data", versions},
          {"ad", ToText(settings["ad"])},
          {"other", ToText(other)},
          {"gameVersionSettings",
           {{"newVersionAvailable", tooOld || gameVersion < update["latestVersion"]},
            {"updateForceFully", tooOld},
            {"messageHeader", update["messageHeader"]},
            {"whatsNewMessage", update["whatsNewMessage"]}}}};
}

json GetRanking(const Call& call) {
  json rows = json::array();
  for (const auto& [number, standing] : call.store.Top(kRankingLength)) {
    // The size is read before the row is added, so places start at 1, and equal scores still get
    // different places. The id shown is the account's number, never its key, which stands for a
    // credential.
    rows.push_back({{"place", rows.size() + 1},
                    {"name", standing.name},
                    {"score", standing.score},
                    {"kills", standing.kills},
                    {"rank", standing.level},
                    {"deaths", standing.deaths},
                    {"player_id", std::to_string(number)}});
  }
  return {{"data", rows}};
}

json GetRegions(const Call& call) {
  auto players = call.store.PlayersByRegion(kRegionCount, call.now - kRegionMemory);
  json regions = json::array();
  for (int region = 0; region < kRegionCount; ++region) {
    // operator[] yields 0 for a region without players, so all of them are listed.
    regions.push_back({{"regionCode", region}, {"noOfPlayer", players[region]}});
  }
  return {{"data", {{"regionsList", regions}, {"isShowData", true}}}};
}

json EnterRegion(const Call& call) {
  const int region = call.form.Number("region", 0, kRegionCount - 1);
  call.store.SaveRegion(call.LockAccount(), region);
  return json::object();
}

json LeaveRegion(const Call& call) {
  call.store.SaveRegion(call.LockAccount(), Store::kNoRegion);
  return json::object();
}

json GetRoomLists(const Call& call) {
  auto lists = call.store.RoomLists();
  json data;
  // A region that has no stored list gets an empty text, and a stored name outside kRegions is
  // left out.
  for (const char* region : kRegions) data[region] = lists[region];
  return {{"data", data}};
}

json SetRoomList(const Call& call) {
  if (std::ranges::count(call.options.reporters, call.request.peer) == 0)
    throw Refusal{"not a reporter", 403};
  const std::string& region = call.form.Text("region");
  if (std::ranges::count(kRegions, region) == 0) throw Refusal{"unknown region"};
  // Called for its check alone: the result is dropped, and the text is saved as it was posted.
  call.form.ListOfObjects("data");
  call.store.SaveRoomList(region, call.form.Text("data"));
  return json::object();
}

json AddFeedback(const Call& call) {
  const std::string message = Printable(call.form.Text("message"));
  const std::string type = Printable(call.form.Text("type"));
  if (message.find_first_not_of(" \n") == std::string::npos) throw Refusal{"the message is empty"};
  if (message.size() > kLongestFeedback || type.size() > kLongestFeedbackType) throw Refusal{"too long", 413};
  // Locked before the totals are read, so that two messages of one account cannot both pass on the
  // same total.
  const Account account = call.LockAccount();
  const std::string sender = Subscriber(call.request.peer);
  // Midnight UTC, so the allowance returns at the next midnight and not 24 hours after a message.
  // The wait is rounded up: at 23:59:58.500 it is 2 seconds, as 1 would end before the new day.
  const auto today = std::chrono::floor<std::chrono::days>(call.now);
  const auto sent = call.store.FeedbackSince(account, sender, today);
  const std::size_t bytes = message.size() + type.size();
  if (Exceeds(sent.byAccount, bytes, kFeedbackOfAnAccount) ||
      Exceeds(sent.bySender, bytes, kFeedbackOfAnAddress))
    throw Throttled{std::chrono::ceil<std::chrono::seconds>(today + std::chrono::days(1) - call.now)};
  call.store.AddFeedback(account, sender, type, message, call.now);
  return json::object();
}

}  // namespace server::endpoints
