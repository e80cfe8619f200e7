#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/network/regions.h"
#include "game/ui/shell/menu_widgets.h"
#include "online/rooms/room_types.h"

namespace Tamrick::inline Network {

struct RegionData {
  RegionCode regionCode = RegionCode::other;
  int noOfPlayer = 0;

  void Members(JsonMembers& json);
};

struct ServerRegionDataList {
  std::vector<std::optional<RegionData>> regionsList;

  void Members(JsonMembers& json) { json("regionsList", regionsList); }
};

struct ServerRegionData {
  ServerRegionDataList data;

  void Members(JsonMembers& json) { json("data", data); }
};

// One region's name and number of players.
class RegionDataUI : public Component {
 public:
  Ref<Text> noPlayerInRegion;
  RegionCode regionCode = RegionCode::other;

  void SetData(const RegionData& data);
};

// Asks the web service how many players each region has, each time it is shown.
class RegionManager : public Component {
 public:
  std::array<Ref<RegionDataUI>, kRegions.size()> regionDataUI;  // by RegionCode

  void Enabled() override { Run(LoadRegionData()); }

 private:
  Sequence LoadRegionData();
  void SetData();

  ServerRegionDataList serverRegionDataList;
};

// A picker of five regions. Unlike the home panel's, it does not store the choice.
class SelectRegionPopUp : public Component, public online::RoomReports {
 public:
  std::vector<std::string> regions{"EU", "US", "ASIA", "JP", "AU"};  // by `buttonNo`
  Ref<Object> selectRegionPopup, selectRegionButton;

  void UpdateRegion(const CustomToogle& toogle);
  void ToogleAllRegions();
  void ConnectToNewRegionAgain();

  void Started() override;
  void OnDisconnected() override;

 private:
  bool connectingToNewRegion = false;
};

class SelectRegionContainer : public Component {
 public:
  Ref<Object> selectRegionButton;

  void DisableContainer();
};

}  // namespace Tamrick::inline Network
