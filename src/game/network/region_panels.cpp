/*
 * Shows how many players each region has and moves the player to another region. A fetched list is
 * handed out entry by entry to the row at that region code. The picker writes its choice into
 * NetworkManager, drops the connection and connects again once the disconnect is reported.
 */
#include "game/network/region_panels.h"

#include "game/data/web.h"
#include "game/network/network_manager.h"
#include "online/rooms/rooms.h"

namespace Tamrick::inline Network {

void RegionData::Members(JsonMembers& json) {
  json("regionCode", regionCode);
  json("noOfPlayer", noOfPlayer);
}

void RegionDataUI::SetData(const RegionData& data) {
  // The name comes from this row's own code, not from `data`; `other` lies past the table and
  // gives no name.
  const auto index = static_cast<size_t>(regionCode);
  const std::string region = index < kRegions.size() ? std::string(kRegions[index].text) + " " : "";
  noPlayerInRegion->text =
      fmt::format("<color=#DE5901FF>{}</color><color=white>{}</color>", region, data.noOfPlayer);
}

Sequence RegionManager::LoadRegionData() {
  auto request = Get<ServerRegionData>(Constants::REGION_URL_GET);
  const auto reply = co_await request;
  // A failed request keeps the earlier list, so the rows keep their last numbers.
  if (reply) serverRegionDataList = reply->data;
  SetData();
}

void RegionManager::SetData() {
  for (const auto& entry : serverRegionDataList.regionsList) {
    if (!entry) continue;
    // `other` is 8, one past the last row, and a negative code turns into a huge size_t, so both
    // are skipped.
    const auto index = static_cast<size_t>(entry->regionCode);
    if (index < regionDataUI.size()) regionDataUI[index]->SetData(*entry);
  }
}

void SelectRegionPopUp::Started() {
  NetworkManager::instance()->SetUpPlayerRegion("ASIA");
  NetworkManager::instance()->Connect(true);
}

void SelectRegionPopUp::UpdateRegion(const CustomToogle& toogle) {
  if (!toogle.IsOn()) return;
  NetworkManager::instance()->SetUpPlayerRegion(regions.at(toogle.buttonNo));
  ToogleAllRegions();
  ConnectToNewRegionAgain();
}

void SelectRegionPopUp::ToogleAllRegions() {
  const bool wasOpen = selectRegionPopup->IsActive();
  selectRegionPopup->SetActive(!wasOpen);
  selectRegionButton->SetActive(wasOpen);
}

void SelectRegionPopUp::ConnectToNewRegionAgain() {
  connectingToNewRegion = true;
  online::Rooms().Disconnect();
}

void SelectRegionPopUp::OnDisconnected() {
  // Connect does nothing until the old connection is gone, hence the wait for this report.
  // Clearing the flag keeps a later, unasked disconnect from reconnecting here.
  if (std::exchange(connectingToNewRegion, false)) NetworkManager::instance()->Connect(true);
}

void SelectRegionContainer::DisableContainer() {
  Owner().SetActive(false);
  selectRegionButton->SetActive(true);
}

}  // namespace Tamrick::inline Network
