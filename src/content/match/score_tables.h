#pragma once

#include "content/match/match_screens.h"
#include "game/gameplay_ui/scoreboards.h"

// The tables that the pause panel and the results share. Each is added to a column.
namespace content {

// The whole room in one table.
PlayerRows AddRoomTable(Object& column);

struct SideTable {
  PlayerRows rows;
  Ref<Text> score, result;
};
// The good side's, and beside it the bad side's.
std::pair<SideTable, SideTable> AddSideTables(Object& column);

struct SpectatorList {
  PlayerRows rows;
  Ref<Object> section;
};
SpectatorList AddSpectatorList(Object& column);

}  // namespace content
