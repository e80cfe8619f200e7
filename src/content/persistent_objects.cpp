/*
 * Creates the two objects that live through scene changes, the data hub and the network manager,
 * and then registers the player templates. The hub comes first because the network manager points
 * into it and the templates are registered with it.
 */
#include "content/persistent_objects.h"

#include "content/input/control_layout.h"
#include "content/match/match_scene.h"
#include "content/player/player_templates.h"
#include "content/sprites/sprite_lists.h"
#include "content/theme/icons.h"
#include "engine/app/app.h"
#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"
#include "game/data/utilities.h"
#include "game/network/network_manager.h"

namespace content {
using namespace Tamrick;
namespace {

// One line for each family of sprites. The catalogue is loaded by now; assets/README.md lists the names.
void FillSpriteLists(DataManager& hub) {
  hub.objectManager.goldImg = theme::IconSprite("gold");
  hub.objectManager.cashImg = theme::IconSprite("cash");
  AddInsignia(hub.objectManager);
  AddGoalIcons(hub.objectManager);
  AddItemPictures(hub);
  AddMarketPictures(hub.objectManager);
}

}  // namespace

DataManager& CreateDataHub() {
  DataManager& hub = *Instantiate([](Object& object) {
                        object.name = "DataManager";
                        auto& manager = object.Add<DataManager>();
                        manager.serverDataManager = object.Add<ServerDataManager>();
                        manager.outbox = object.Add<RecordOutbox>();
                        // With an empty data directory no file is set here, so the directory has
                        // to be known before the hub is created.
                        if (!App::dataDirectory.empty())
                          manager.outbox->file = App::dataDirectory / "outbox.json";
                        manager.defaultHUDPosition = kDefaultControlLayout;
                      }).Get<DataManager>();
  FillSpriteLists(hub);
  return hub;
}

void CreatePersistentObjects() {
  DataManager& hub = CreateDataHub();
  hub.Owner().Add<BugReport>().uid = "dunmere";
  Instantiate([&hub](Object& object) {
    object.name = "NetworkManager";
    auto& network = object.Add<NetworkManager>();
    // A pointer into the hub, not a copy: later changes to the player data are seen through it,
    // and the hub must live at least as long.
    network.playerData = &hub.playerData;
    network.mapsList = MapCatalogue();
  });
  // By now FillSpriteLists has run, so the hub is handed over with its pictures in place.
  RegisterPlayerTemplates(hub);
}

}  // namespace content
