// Whatever the web service answers, the game reads it or refuses it, and still has a soldier to play.
// Build with: game/data/*.cpp engine/core/json.cpp protocol/scramble.cpp
// Build with: -Lbuild/src/online -ldunmere_online -Lbuild/src/engine -ldunmere_engine
// Build with: -Lbuild/src/protocol -ldunmere_protocol
// Build with: -lcurl -lfmt -lGLESv2 -lopenal -lSDL2 -lsodium -lspdlog -lstb
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/core/files.h"
#include "game/data/catalogue_sets.h"
#include "game/data/data_manager.h"
#include "game/data/energy_manager.h"
#include "game/data/server_data_manager.h"
#include "game/data/utilities.h"
#include "protocol/assets.h"

namespace {

using namespace Tamrick;

struct Game {
  Game() {
    Instantiate([&](Object& object) {
      hub = object.Add<DataManager>();
      hub->serverDataManager = object.Add<ServerDataManager>();
    });
    account = {ToJson(hub->playerProfile), ToJson(hub->playerData)};
    for (const auto& file : std::filesystem::recursive_directory_iterator(protocol::AssetsDirectory())) {
      if (file.path().extension() == ".json") tables.push_back(ReadFile(file.path()).value());
    }
    std::sort(tables.begin(), tables.end());
  }

  Ref<DataManager> hub;
  DefaultPlayerDataFromServer::Data account;
  std::vector<std::string> tables;
};

// Random bytes are hardly ever JSON, so this replaces some of the values in a real text.
std::string Spoiled(std::string text, FuzzedDataProvider& input) {
  const char* values[] = {"null", "-1",   "0",       "99", "2147483647", "-2147483648",
                          "3e38", "\"\"", "\"AWP\"", "[]", "{}"};
  while (input.ConsumeBool()) {
    const size_t colon = text.find(':', input.ConsumeIntegralInRange<size_t>(0, text.size()));
    if (colon == text.npos) break;
    text.replace(colon + 1, text.find_first_of(",}]", colon) - colon - 1,
                 input.ConsumeBool() ? input.PickValueInArray(values) : input.ConsumeRandomLengthString(40));
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game& game = *new Game;
  DataManager& hub = *game.hub;
  FuzzedDataProvider input(data, size);
  const size_t target = input.ConsumeIntegralInRange<size_t>(0, CatalogueSets().size() + 1);
  if (target < CatalogueSets().size()) {
    const std::string& table = game.tables[input.ConsumeIntegralInRange<size_t>(0, game.tables.size() - 1)];
    if (CatalogueSets()[target].storage.apply(hub, Spoiled(table, input))) hub.SetDataFromPlayerData();
  } else if (target == CatalogueSets().size()) {
    hub.serverDataManager->SetAccount(
        {Spoiled(game.account.player_profile, input), Spoiled(game.account.player_data, input)});
  } else {
    const std::string text = input.ConsumeRemainingBytesAsString();
    EngineUtility::DecryptData(text);
    FromJson<ServerVersionData>(text);
    FromJson<ServerMissionData>(text);
    FromJson<LocalEnergy>(text);
  }

  const PlayerData& player = hub.playerData;
  const auto& weapons = player.CurrentWeaponList();
  if (!player.CurrentCharacter() || std::count(weapons.begin(), weapons.end(), nullptr) > 0) std::abort();
  return 0;
}
