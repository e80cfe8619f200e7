/*
 * Draws two sets of insignia from path strings: the kill signs and the level badges. Kill signs
 * are registered as makers under their position in the table, while badges are drawn at once and
 * stored in the rank table. A badge combines a grade's colours and kind of mark with a count of
 * marks, both worked out from the level.
 */
#include "content/sprites/sprite_lists.h"
#include "engine/widgets/figure.h"
#include "game/data/progression.h"

namespace content {
namespace {

// `holes` may stay null for a solid sign; SignSprite then skips the erasing.
struct Sign {
  Color color;
  const char* shape;
  const char* holes = nullptr;
};

// By id, on a page of 24.
// clang-format off
constexpr Sign kSigns[] = {
    {Rgb(0xF2C230), "M3 10 L12 3 L21 10 V14 L12 7 L3 14 Z M3 17 L12 10 L21 17 V21 L12 14 L3 21 Z"},
    {Rgb(0xF0453A), "M12 3 C17 3 21 7 21 12 C21 17 17 21 12 21 C7 21 3 17 3 12 C3 7 7 3 12 3 Z "
                    "M11 0.5 H13 V23.5 H11 Z M0.5 11 H23.5 V13 H0.5 Z",
                    "M11 5.3 Q6 6 5.3 11 H11 Z M13 5.3 Q18 6 18.7 11 H13 Z M11 18.7 Q6 18 5.3 13 H11 Z "
                    "M13 18.7 Q18 18 18.7 13 H13 Z"},
    {Rgb(0xC9D6E2), "M12 23.5 L9 18 V9 H5.5 V6.5 H10.5 V3 L9.5 1 H14.5 L13.5 3 V6.5 H18.5 V9 H15 V18 Z",
                    "M11.6 10 H12.4 V19 H11.6 Z"},
    {Rgb(0x35C4F0), "M10 1 H18 L13.5 9 H20 L7 23 L10.5 13 H4.5 Z"},
    {Rgb(0xFF7A1A), "M11 1 C13 6 20 9 20 15 C20 20 16 23 12 23 C8 23 4 20 4 15 Q4 11 7 8 Q7.5 11 9 11 Q12 7 11 1 Z",
                    "M12 13 C13 16 15.5 16.5 15 19 Q14.5 21 12 21 Q9.5 21 9 19 Q9 16 12 13 Z"},
    {Rgb(0x3D8BFF), "M12 1 L21 4 V12 Q21 19 12 23 Q3 19 3 12 V4 Z", "M12 4 L18.5 6 V12 H12 Z M12 12 V20 Q5.5 17 5.5 12 Z"},
    {Rgb(0xFFD95A), "M12 1 L15 8.6 L23 9 L16.8 14.2 L18.9 22 L12 17.7 L5.1 22 L7.2 14.2 L1 9 L9 8.6 Z"},
    {Rgb(0xEEF2F5), "M0.5 5 L10 9 V17 L7 17 L5.5 14.5 L8 14.3 L4 13 L2.8 10.5 L7 11.2 L1.6 8.5 Z "
                    "M23.5 5 L14 9 V17 L17 17 L18.5 14.5 L16 14.3 L20 13 L21.2 10.5 L17 11.2 L22.4 8.5 Z "
                    "M12 7 L13.3 9 V18 L12 21 L10.7 18 V9 Z"},
    {Rgb(0xA9B8C8), "M4 1 L9.5 6 H14.5 L20 1 L20.5 9 L22.5 14 L17 17.5 L14 23 H10 L7 17.5 L1.5 14 L3.5 9 Z",
                    "M6 10.5 L10.3 12.5 L9.5 14 L7 13 Z M18 10.5 L13.7 12.5 L14.5 14 L17 13 Z M10 18.5 H14 L12 21 Z"},
    {Rgb(0x5FCB6B), "M10 7 C14.5 7 18 10.5 18 15 C18 19.5 14.5 23 10 23 C5.5 23 2 19.5 2 15 C2 10.5 5.5 7 10 7 Z "
                    "M12.5 8 L15 5 L18.5 8.5 L16 11 Z M20 0.5 L21 3 L23.5 4 L21 5 L20 7.5 L19 5 L16.5 4 L19 3 Z",
                    "M4.5 15 Q4.5 9.5 10 9.5 V11 Q6 11 6 15 Z"},
    {Rgb(0xF3EBD8), "M12 1.5 C18 1.5 21 5.5 21 11 Q21 16 17 17.5 V22.5 H7 V17.5 Q3 16 3 11 C3 5.5 6 1.5 12 1.5 Z",
                    "M5.8 9 L10.7 11 Q10 14.5 7.5 14 Q5 13 5.8 9 Z M18.2 9 L13.3 11 Q14 14.5 16.5 14 Q19 13 18.2 9 Z "
                    "M12 14 L13.4 17 H10.6 Z M9.7 19.5 H10.7 V22.5 H9.7 Z M13.3 19.5 H14.3 V22.5 H13.3 Z"},
    {Rgb(0xC58BFF), "M1.5 6 L7.5 11.5 L12 3 L16.5 11.5 L22.5 6 L20 17.5 H4 Z M4 19 H20 V22 H4 Z",
                    "M12 11 L13.7 13.3 L12 15.6 L10.3 13.3 Z"},
};
// clang-format on

Sprite SignSprite(const Sign& sign) {
  Figure figure;
  figure.Fill(sign.shape, sign.color, sign.color.Scaled(0.72f));
  // Erasing has to follow the fill, as it cuts into what is already painted.
  if (sign.holes) figure.Erase(sign.holes);
  return figure.ToSprite();
}

enum class Mark { Chevron, Bar, Star };

// Five levels share a metal and a kind of mark, and differ in the number of marks.
struct Grade {
  // `metal` paints the rim and the marks, `field` the inside of the shield.
  Color metal, field;
  Mark mark;
};
constexpr int kLevelsInGrade = 5;
constexpr Grade kGrades[] = {
    {Rgb(0xD9955A), Rgb(0x33402C), Mark::Chevron}, {Rgb(0xD5DEE8), Rgb(0x2B3B4F), Mark::Chevron},
    {Rgb(0xF2C230), Rgb(0x33402C), Mark::Bar},     {Rgb(0xD5DEE8), Rgb(0x23407A), Mark::Bar},
    {Rgb(0xD5DEE8), Rgb(0x6B2020), Mark::Star},    {Rgb(0xF2C230), Rgb(0x2A1C3F), Mark::Star}};

// Places mark `index` of `count`. Chevrons and bars form a column, stars a ring.
Path MarkPath(Mark mark, int index, int count) {
  constexpr Vec2 kMiddle{12, 11};
  // Centres the column on the middle: three marks shift by -2.5, 0 and 2.5, two by -1.25 and 1.25.
  // Dividing by 2.f matters, since whole-number division would leave a pair off centre.
  const Vec2 stacked{0, (index - (count - 1) / 2.f) * 2.5f};
  if (mark == Mark::Chevron) return Path("M7 11.4 L12 8.6 L17 11.4 V13.2 L12 10.4 L7 13.2 Z").Moved(stacked);
  if (mark == Mark::Bar) return Path::Box({7.5f, 10.2f}, {9, 1.6f}, 0.3f).Moved(stacked);
  // A lone star is larger and sits in the middle; the ring below would put it 3.7 too high.
  if (count == 1) return Path::Star(kMiddle, 5, 5, 2.1f);
  // The star starts above the middle and is turned about it, so four stars stand at 0, 90, 180 and
  // 270 degrees.
  return Path::Star(kMiddle - Vec2(0, 3.7f), 5, 2.6f, 1.1f).Turned(360.f * index / count, kMiddle);
}

// Levels count from 0: level 7 has grade 7 / 5 = 1 and 7 % 5 + 1 = 3 marks. The six grades cover
// levels 0 to 29; beyond that the last grade stays and the marks start again, so level 30 looks
// like 25. A negative level is not provided for.
Sprite BadgeSprite(int level) {
  const Grade& grade = kGrades[std::min<size_t>(level / kLevelsInGrade, std::size(kGrades) - 1)];
  const Path shield("M12 0.5 L21.5 3 V16.5 L12 23.5 L2.5 16.5 V3 Z");
  Figure figure;
  figure.Fill(shield, grade.metal, grade.metal.Scaled(0.55f));
  figure.Fill(shield.Scaled(Vec2(0.86f), Vec2(12)), grade.field, grade.field.Scaled(0.5f));
  const int count = level % kLevelsInGrade + 1;
  for (int index = 0; index < count; ++index) figure.Fill(MarkPath(grade.mark, index, count), grade.metal);
  return figure.ToSprite();
}

}  // namespace

void AddInsignia(ObjectManager& sprites) {
  // The position in kSigns is the key, from "0" to "11", so a new sign belongs at the end; one put
  // in the middle would shift the ids after it.
  for (int id = 0; const Sign& sign : kSigns) {
    sprites.Add(TypeOfList::KillSign, std::to_string(id++), [&sign] { return SignSprite(sign); });
  }
  // Writes into the shared table itself, so the ranks must be loaded before this runs; ranks added
  // later get no badge here.
  for (RankData& rank : RankListData::Table().ranks) rank.image = BadgeSprite(rank.id);
}

}  // namespace content
