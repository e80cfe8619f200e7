/*
 * Draws the round medals of achievements and the hexagonal patches of missions as vector figures,
 * and registers a maker for each under a name built from its table row. Both kinds paint a plate
 * in layers and end in Emblazon, which stamps the icon on top.
 */
#include "content/sprites/sprite_lists.h"
#include "content/theme/icons.h"
#include "content/theme/palette.h"
#include "engine/widgets/figure.h"

namespace content {
namespace {

// `name` becomes part of the sprite's key, while `emblem` must name a theme icon that has a
// figure, since Emblazon dereferences it untested.
struct GoalIcon {
  const char *name, *emblem;
  Color field;
};

constexpr Color kRed = Rgb(0xB3302A), kBlue = Rgb(0x2563B8), kGreen = Rgb(0x2F8A48), kViolet = Rgb(0x7444B0),
                kOrange = Rgb(0xC25A0C);

constexpr GoalIcon kAchievements[] = {
    {"kills", "aim", kRed},     {"headshot", "headshot", kOrange},  {"streak", "bullets", kViolet},
    {"knife", "knife", kRed},   {"grenade", "grenade", kGreen},     {"skull", "skull", kViolet},
    {"score", "star", kBlue},   {"win", "trophy", kBlue},           {"flag", "flag", kGreen},
    {"time", "timer", kOrange}, {"team", "account-multiple", kBlue}};

constexpr GoalIcon kMissions[] = {{"headshot", "headshot", kRed},
                                  {"longshot", "scope", kGreen},
                                  {"doublekill", "bullets", kViolet},
                                  {"score", "star", kOrange},
                                  {"win", "trophy", kBlue}};

// All are drawn on a page of 24.
constexpr Vec2 kPageCentre{12, 12};

Sprite Emblazon(Figure plate, const GoalIcon& icon, Color color, Color field) {
  const auto emblem = theme::IconSprite(icon.emblem).figure;
  return plate.Stamp(*emblem, 0.52f, color, field).ToSprite();
}

// In dull steel until it is reached.
Sprite Medal(const GoalIcon& icon, bool reached) {
  const Color rim = reached ? theme::kGold : theme::kSteel, field = reached ? icon.field : theme::kPanel;
  Figure plate;
  // Later fills cover earlier ones: the disc of 8.8 over the disc of 9.6 leaves a ring 0.8 wide,
  // shaded the opposite way to the star so that it looks sunk.
  plate.Fill(Path::Star(kPageCentre, 16, 11.9f, 10.5f), rim, rim.Scaled(0.62f))
      .Fill(Path::Circle(kPageCentre, 9.6f), rim.Scaled(0.5f), rim.Scaled(1.05f))
      .Fill(Path::Circle(kPageCentre, 8.8f), field);
  return Emblazon(std::move(plate), icon, reached ? Rgb(0xFFF4D0) : theme::kMuted, field);
}

Sprite Patch(const GoalIcon& icon) {
  const Path hexagon("M12 0.3 L22.2 6.1 V17.9 L12 23.7 L1.8 17.9 V6.1 Z");
  Figure plate;
  // The scaled copies leave a light border outside 0.91 and an ink line between 0.91 and 0.85 of
  // the size.
  plate.Fill(hexagon, Lerp(icon.field, theme::kWhite, 0.45f), icon.field)
      .Fill(hexagon.Scaled(Vec2(0.91f), kPageCentre), theme::kInk)
      .Fill(hexagon.Scaled(Vec2(0.85f), kPageCentre), icon.field);
  return Emblazon(std::move(plate), icon, theme::kText, icon.field);
}

}  // namespace

void AddGoalIcons(ObjectManager& sprites) {
  for (const GoalIcon& icon : kAchievements) {
    const std::string name = fmt::format("achievement_{}", icon.name);
    // One row gives two sprites, such as achievement_kills and achievement_kills_done. The
    // captured rows are static, so the makers may run at any later time.
    sprites.Add(TypeOfList::Achivement, name, [&icon] { return Medal(icon, false); });
    sprites.Add(TypeOfList::Achivement, name + "_done", [&icon] { return Medal(icon, true); });
  }
  for (const GoalIcon& icon : kMissions) {
    sprites.Add(TypeOfList::Mission, fmt::format("mission_{}", icon.name), [&icon] { return Patch(icon); });
  }
}

}  // namespace content
