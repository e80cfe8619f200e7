/*
 * Loads the JSON tables from one directory at start-up and refuses them as a whole if any is at
 * fault. The constructor reads every listed file into one map, has the map checked, and only then
 * derives what it keeps. Tables that go out whole become text with a version number, others stay
 * parsed JSON, and the two halves of a new player's profile become text.
 */
#include "server/web/tables.h"

#include <fmt/format.h>
#include <sodium.h>

#include <fstream>

#include "server/web/table_checks.h"

namespace server {
namespace {

using nlohmann::json;

struct SetFile {
  const char* file;
  const char* path;
  const char* versionMember;
};

constexpr SetFile kSetFiles[] = {
    {"store/bullets.json", "gamedata/store/bullet/get", "store_bullet_version"},
    {"store/grenades.json", "gamedata/store/grenade/get", "store_grenade_version"},
    {"store/guns.json", "gamedata/store/gun/get", "store_gun_version"},
    {"store/knives.json", "gamedata/store/knife/get", "store_knife_version"},
    {"store/scopes.json", "gamedata/store/scope/get", "store_scope_version"},
    {"store/silencers.json", "gamedata/store/silencer/get", "store_silencer_version"},
    {"store/tactical_devices.json", "gamedata/store/tactical/get", "store_tactical_version"},
    {"store/skins.json", "gamedata/store/texture/get", "store_texture_version"},
    {"store/jackets.json", "gamedata/store/jacket/get", "store_jacket_data"},
    {"store/masks.json", "gamedata/store/mask/get", "store_mask_data"},
    {"store/characters.json", "gamedata/store/character/get", "store_character_data"},
    {"achievements.json", "gamedata/achievement/get", "achievement_version"},
    {"market/gold_packs.json", "gamedata/gold/get", "gold_version"},
    {"market/cash_packs.json", "gamedata/cash/get", "cash_version"},
    {"market/energy_packs.json", "gamedata/energy/get", "energy_version"},
    {"market/bundles.json", "bundle/get", "bundles"},
};

// Read and checked like the sets, but without a path or version member of their own; the
// constructor picks them out by name.
constexpr const char* kOtherFiles[] = {"market/offers.json", "missions.json", "banners.json",
                                       "new_player.json",    "service.json",  "levels.json",
                                       "kill_signs.json",    "languages.json"};

// Parse errors are thrown again with the file's name in front, since the parser knows just the
// stream.
json Read(const std::filesystem::path& directory, const std::string& file) {
  std::ifstream stream(directory / file);
  if (!stream) throw std::runtime_error(fmt::format("{}: cannot be opened in {}", file, directory.string()));
  try {
    return json::parse(stream);
  } catch (const json::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
  }
}

// Takes the first four bytes of a hash of the text, so unchanged text keeps its number across
// restarts. The mask leaves 30 bits: bytes FF FF FF FF give 0x3FFFFFFF, and adding 1 makes
// 1073741824, which still fits an int. The 1 also keeps the result above 0.
int VersionOf(const std::string& payload) {
  unsigned char hash[crypto_generichash_BYTES_MIN];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(payload.data()),
                     payload.size(), nullptr, 0);
  return 1 + ((hash[0] & 0x3F) << 24 | hash[1] << 16 | hash[2] << 8 | hash[3]);
}

}  // namespace

Tables::Tables(const std::filesystem::path& directory) {
  TableFiles files;
  for (const SetFile& set : kSetFiles) files[set.file] = Read(directory, set.file);
  for (const char* file : kOtherFiles) files[file] = Read(directory, file);
  // Has to come before the steps below: operator[] on a mutable json adds a null for a missing
  // member instead of failing.
  CheckTables(files);

  for (const SetFile& set : kSetFiles) {
    // The version is taken from the very text that is stored, so the two cannot drift apart.
    const std::string payload = ToText(files[set.file]);
    sets.push_back({set.path, set.versionMember, payload, VersionOf(payload)});
  }
  levelsVersion = VersionOf(ToText(files["levels.json"]));
  energyPacks = files["market/energy_packs.json"];
  offers = files["market/offers.json"];
  missions = files["missions.json"];
  banners = files["banners.json"];
  settings = files["service.json"];

  // A reference into `files`, so the languages land in the starter data itself; they must be in
  // place before it is turned into text below.
  json& starter = files["new_player.json"];
  json& playerSettings = starter["player_data"]["playerSettings"];
  playerSettings["languages"] = files["languages.json"];
  // The first language listed is the one a new player starts with.
  playerSettings["selectedLanguage"] = files["languages.json"][0];
  starterProfile = ToText(starter["player_profile"]);
  starterData = ToText(starter["player_data"]);
}

}  // namespace server
