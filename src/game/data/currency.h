/*
 * Gold and cash are prices; rewards can be energy too.
 */
#pragma once

#include "game/prelude.h"

namespace Tamrick::inline Dunmere {

enum class CostType { Gold, Cash };
enum class RewardType { Gold, Cash, Energy };

}  // namespace Tamrick::inline Dunmere
