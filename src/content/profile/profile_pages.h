#pragma once

#include "content/profile/profile.h"
#include "content/theme/theme.h"

// Each fills an empty page of the profile panel.
namespace content {

void FillSummaryPage(Object& page, MenuParts& parts);
void FillRankingPage(Object& page, MenuParts& parts);
void FillAchievementsPage(Object& page, MenuParts& parts);
void FillMissionsPage(Object& page, MenuParts& parts);
void FillStatisticsPage(Object& page, MenuParts& parts);
void FillKillSignsPage(Object& page, MenuParts& parts);

}  // namespace content
