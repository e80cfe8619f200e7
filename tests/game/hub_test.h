#pragma once

#include "content/persistent_objects.h"
#include "engine/world_test.h"
#include "game/data/data_manager.h"
#include "game/data/record_outbox.h"
#include "game/data/server_data_manager.h"

namespace Tamrick {

// A world with the data hub in it: the whole catalogue and a starter player. The hub does not synchronise,
// and every web call fails at the transport until WebSettings::base names a server.
class HubTest : public WorldTest {
 protected:
  HubTest() {
    hub.SetEnabled(false);
    hub.LoadCurrentHUDPosition();
    profile.PlayerName = "Tester";
    profile.PlayerId = "tester@guest.dunmere.invalid";
  }

  DataManager& hub = content::CreateDataHub();
  PlayerProfile& profile = hub.playerProfile;
  PlayerData& playerData = hub.playerData;
};

}  // namespace Tamrick
