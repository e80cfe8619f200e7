/*
 * Turns the JSON files under the assets directory into game records. LoadTables fills the hub in a
 * fixed order: the store lists, achievements and markets, then the starter player, then the
 * service defaults. The two Table functions bypass the hub and keep their own table, read at the
 * first call. All of them go through ReadTable, so an unreadable or malformed file ends in a
 * std::runtime_error that carries its path.
 */
#include "game/data/tables.h"

#include "engine/core/files.h"
#include "game/data/data_manager.h"
#include "game/data/progression.h"
#include "protocol/assets.h"

namespace Tamrick::inline Dunmere {

namespace {

template <class Table>
Table ReadTable(const char* name) {
  const auto path = protocol::AssetsDirectory() / name;
  const auto text = ReadFile(path);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  Table table;
  try {
    ReadJson(*text, table);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
  return table;
}

// An item as the table has it: with the members that an item's own JSON never sets.
template <class Item>
struct TableRow {
  Item item;

  void Members(JsonMembers& json) {
    item.Members(json);
    // A weapon's own Members writes Damage but does not read it, so the row reads it here as a
    // plain member of the same name.
    if constexpr (std::derived_from<Item, BaseWeaponScriptableData>) json("Damage", item.Damage);
    if constexpr (std::same_as<Item, WeaponeTexture>) json("texturePath", item.texturePath);
  }
};

template <class Item>
void ReadItems(const char* name, std::vector<Item>& items) {
  // Appends, so a list that is not empty keeps its old items and a second load would double them.
  // The loop keeps the returned vector alive, so its items can be moved out.
  for (auto& row : ReadTable<std::vector<TableRow<Item>>>(name)) items.push_back(std::move(row.item));
}

struct NewPlayer {
  PlayerProfile player_profile;
  PlayerData player_data;

  void Members(JsonMembers& json) {
    json("player_profile", player_profile);
    json("player_data", player_data);
  }
};

struct ServiceDefaults {
  ServerAdsSettings ad;
  OtherSetting other;

  void Members(JsonMembers& json) {
    json("ad", ad);
    json("other", other);
  }
};

void LoadCatalogue(DataManager& hub) {
  ReadItems("store/bullets.json", hub.bulletList);
  ReadItems("store/scopes.json", hub.scopeList);
  ReadItems("store/silencers.json", hub.silencerList);
  ReadItems("store/tactical_devices.json", hub.tacDeviceList);
  ReadItems("store/skins.json", hub.weaponTextureList);
  // Reading a gun's accessory ids runs setters that look each accessory up at once to mark it, so
  // the accessory lists above are filled first.
  ReadItems("store/guns.json", hub.gunList);
  ReadItems("store/grenades.json", hub.grenadeList);
  ReadItems("store/knives.json", hub.knifeList);
  ReadItems("store/jackets.json", hub.jacketList);
  ReadItems("store/masks.json", hub.maskList);
  ReadItems("store/characters.json", hub.characterList);
  hub.SetAchivement(ReadTable<AchivementsListScriptable>("achievements.json"));
  hub.goldMarketItemDataList.itemList = ReadTable<std::vector<MarketItem>>("market/gold_packs.json");
  hub.cashMarketItemDataList.itemList = ReadTable<std::vector<MarketItem>>("market/cash_packs.json");
  hub.energyMarketItemDataList.energyList = ReadTable<std::vector<EnergyItem>>("market/energy_packs.json");
}

void LoadStarterPlayer(DataManager& hub) {
  auto player = ReadTable<NewPlayer>("new_player.json");
  // A reference into the player data: the languages must be in place before SetPlayerData is given
  // that data below.
  PlayerSettings& settings = player.player_data.playerSettings;
  settings.languages = ReadTable<std::vector<Language>>("languages.json");
  settings.StepLanguage(0);
  hub.SetPlayerProfile(player.player_profile);
  hub.SetPlayerData(player.player_data);
  hub.SetDataFromPlayerData();
}

}  // namespace

void LoadTables(DataManager& hub) {
  LoadCatalogue(hub);
  LoadStarterPlayer(hub);
  const auto defaults = ReadTable<ServiceDefaults>("service.json");
  hub.serverAdSettings = defaults.ad;
  hub.otherSetting = defaults.other;
}

RankListData& RankListData::Table() {
  // Initialised once, even with several threads calling. If ReadTable throws, the static stays
  // uninitialised and the next call reads the file again. Callers share one mutable table, so a
  // change made by one is seen by the others.
  static auto table = ReadTable<RankListData>("levels.json");
  return table;
}

KillSignData& KillSignData::Table() {
  static auto table = ReadTable<KillSignData>("kill_signs.json");
  return table;
}

}  // namespace Tamrick::inline Dunmere
