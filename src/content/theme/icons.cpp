/*
 * Makes the sprite for an icon name. IconSprite answers from a cache; on a miss, FigureNamed looks
 * for a drawing function in kOwnIcons and then for a character of the icon font, whose code it
 * reads from the font's style sheet. The drawings are vector figures, built up in layers in which
 * a later fill or erase acts on what is already there, so the order of the calls matters.
 */
#include "content/theme/icons.h"

#include <charconv>
#include <map>

#include "content/theme/fonts.h"
#include "content/theme/palette.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/widgets/font.h"

namespace content::theme {
namespace {

using namespace engine;

// The centre of the 24 by 24 square that the drawings are laid out on, with y running downwards.
constexpr Vec2 kMiddle{12, 12};

// The offsets give the relief. The face (radius 7.6, centre 12.5) leaves 1.1 units of the dark
// ring bare at the top but only 0.1 at the bottom, and the dark star shows 0.8 below the light
// one.
Figure Gold() {
  const Color light = Rgb(0xFFE488), dark = Rgb(0xB9800F);
  return Figure()
      .Fill(Path::Circle(kMiddle, 10.5f), light, dark)
      .Fill(Path::Circle(kMiddle, 8.2f), dark, Rgb(0xE5AC22))
      .Fill(Path::Circle({12, 12.5f}, 7.6f), kGold, Rgb(0xE0A41C))
      .Fill(Path::Star({12, 13.1f}, 5, 5.8f, 2.5f), dark)
      .Fill(Path::Star({12, 12.3f}, 5, 5.8f, 2.5f), Rgb(0xFFF4C4), light);
}

Figure Cash() {
  const Color dark = Rgb(0x25773A);
  // Box takes a corner and a size, so the note spans 1 to 22 across and 8 to 20 down. A tilted
  // copy goes in first, to peek out from behind.
  const Path note = Path::Box({1, 8}, {21, 12}, 1.2f);
  return Figure()
      .Fill(note.Moved({0.6f, -2.6f}).Turned(-10, kMiddle), Rgb(0x3FA052), dark)
      .Fill(note, Rgb(0x8FE598), Rgb(0x4DB85C))
      .Stroke(Path::Box({3, 10}, {17, 8}, 0.6f), 0.9f, dark)
      .Fill(Path::Ellipse({11.5f, 14}, {2.6f, 2.9f}), dark)
      .Fill(Path::Circle({6, 14}, 0.9f), dark)
      .Fill(Path::Circle({17, 14}, 0.9f), dark);
}

Figure Energy() {
  return Figure()
      .Fill("M10 1 H18 L13.6 9 H20 L7.5 23.5 L10.3 13.2 H4.5 Z", Rgb(0x9BE7FF), Rgb(0x1499D6))
      .Fill("M10 1 H13 L8.4 11 H5.5 Z", kWhite.WithAlpha(0.35f));
}

// The eyes, nose and gaps between the teeth are holes, so whatever lies behind the icon shows
// through them.
Figure Skull() {
  return Figure()
      .Fill(
          "M12 2 C6.5 2 3 5.6 3 10.6 C3 13.6 4.4 15.8 7 17 V21 Q7 22 8 22 H16 Q17 22 17 21 V17 "
          "C19.6 15.8 21 13.6 21 10.6 C21 5.6 17.5 2 12 2 Z")
      .Erase("M5.8 9.6 L10.8 11.2 Q10.6 14.2 8.2 14.2 Q5.4 14 5.8 9.6 Z")
      .Erase("M18.2 9.6 L13.2 11.2 Q13.4 14.2 15.8 14.2 Q18.6 14 18.2 9.6 Z")
      .Erase("M12 14 L13.5 17 H10.5 Z M9.6 19 H10.8 V22 H9.6 Z M13.2 19 H14.4 V22 H13.2 Z");
}

Figure Aim() {
  return Figure()
      .Stroke(Path::Circle(kMiddle, 8), 1.7f)
      .Stroke("M12 1.5 V7 M12 17 V22.5 M1.5 12 H7 M17 12 H22.5", 1.7f)
      .Fill(Path::Circle(kMiddle, 1.5f));
}

Figure Headshot() {
  return Figure()
      .Stroke(Path::Circle(kMiddle, 9.3f), 1.4f)
      .Stroke("M12 0.8 V4 M0.8 12 H4 M20 12 H23.2", 1.4f)
      .Fill(Path::Ellipse({12, 10.6f}, {3.7f, 4.3f}))
      .Fill("M5.6 18.8 Q7 15.6 12 15.6 Q17 15.6 18.4 18.8 Q12 24 5.6 18.8 Z")
      .Erase(Path::Circle({12, 9.6f}, 1.2f));
}

// Thin hairs run the whole way across, and thick strokes then cover the outer 4 units of each.
Figure Scope() {
  return Figure()
      .Stroke(Path::Circle(kMiddle, 9.6f), 2)
      .Stroke("M12 3 V21 M3 12 H21", 0.7f)
      .Stroke("M12 3 V7 M12 17 V21 M3 12 H7 M17 12 H21", 1.8f);
}

// Erasing a disc of radius 8 before filling one of radius 7 leaves a gap of 1 unit between ribbon
// and medal. The erase has to come between the two fills.
Figure Medal() {
  return Figure()
      .Fill("M4.5 1.5 H9.5 L12 6 L14.5 1.5 H19.5 L14.5 10.5 H9.5 Z")
      .Erase(Path::Circle({12, 15.5f}, 8))
      .Fill(Path::Circle({12, 15.5f}, 7))
      .Erase(Path::Star({12, 15.7f}, 5, 4.8f, 2));
}

Figure Rank() {
  const Path chevron = "M12 2 L20 7 V11 L12 6 L4 11 V7 Z";
  // Each chevron is 4 units thick and the step is 5.6, which leaves gaps of 1.6; the last one ends
  // at 22.2, still inside the square.
  return Figure().Fill(chevron).Fill(chevron.Moved({0, 5.6f})).Fill(chevron.Moved({0, 11.2f}));
}

// A path and not a figure, so that Bullets can shift copies of it. It is 5.4 units wide, so copies
// 7 apart have 1.6 between them.
Path Cartridge() {
  return "M12 1.5 Q14 4.5 14 8 H10 Q10 4.5 12 1.5 Z M10 8.8 H14 V10 L14.7 11.4 V20 H9.3 V11.4 L10 10 Z "
         "M9.3 20.8 H14.7 V22.4 H9.3 Z";
}

Figure Bullet() { return Figure().Fill(Cartridge()); }

Figure Bullets() { return Bullet().Fill(Cartridge().Moved({-7, 0})).Fill(Cartridge().Moved({7, 0})); }

// The grooves are lines turned into outlines by Stroked and cut out of the body. The neck, lever
// and ring are drawn afterwards and so stay whole.
Figure Grenade() {
  return Figure()
      .Fill(Path::Ellipse({11.5f, 15.2f}, {6.3f, 7.5f}))
      .Erase(Path("M4 12.6 H19 M4 17.4 H19 M9.8 8 Q8 15 9.8 23 M13.2 8 Q15 15 13.2 23").Stroked(0.8f))
      .Fill(Path::Box({9, 3}, {5, 4}, 0.5f))
      .Stroke("M10 3.2 H14.5 Q19.8 6.5 20 15", 1.5f)
      .Stroke(Path::Circle({6, 5}, 2.4f), 1);
}

// Drawn upright from -2 to 25, longer than the square, because the turn by 45 degrees lays it
// along the diagonal, where it fits.
Figure Knife() {
  const Path knife =
      "M13.6 -2 Q9 2.5 9.6 13.6 H14 V11 L13.2 10.4 L14 9.6 L13.2 8.8 L14 8 L13.2 7.2 L14 6.4 Z "
      "M7.8 14.3 H15.8 V16 H7.8 Z M10.1 16.7 H13.7 V23 L14.2 25 H9.6 L10.1 23 Z";
  return Figure().Fill(knife.Turned(45, kMiddle));
}

Figure Pistol() {
  return Figure()
      .Fill("M2.5 5.5 H3.5 V4.6 H5 V5.5 H20.5 V4.6 H21.6 V5.5 H22.5 V9.2 H2.5 Z")
      .Fill("M2 9.8 H21 V11.4 H10 L8 20 H2.2 L4.2 12.2 Z")
      .Stroke("M14.4 11.4 Q14.4 14.6 12 14.6 H9.2 M11 11.4 L11.6 13", 1);
}

// Twice as wide as it is high, unlike the others, so a square place shows it at half the height.
Figure Rifle() {
  return Figure({48, 24})
      .Fill(
          "M1 9 H12 V7.6 H15 V5.6 H17 V7.6 H37 V8.8 H39 V5.8 H40.2 L41 8.8 H47 V10.4 H37 V12 H26.4 "
          "Q26.6 16.4 28.8 19.6 L25 21.2 Q22.4 17.4 22.2 13 H17.4 L15.6 19 H12.4 L14 12.4 L9 12 L2 16 H1 Z")
      .Stroke("M17 15 H20 Q21.6 15 21.6 13", 0.8f);
}

// The shared build of the three poses: a disc for the head, a thick stroke for the trunk and
// thinner ones for the limbs.
Figure Person(Vec2 head, const Path& trunk, const Path& limbs) {
  return Figure().Fill(Path::Circle(head, 2.3f)).Stroke(trunk, 3.8f).Stroke(limbs, 2.3f);
}

Figure Crouch() {
  return Person({12.6f, 5.4f}, "M10.8 10.2 L8.8 15",
                "M9 15.4 L15 15 V21 H16.6 M8.6 15.6 L9.6 21 H4 M11 10 L14.6 12 L18.6 9.6");
}

Figure Stand() {
  return Person({12, 3}, "M12 8 V13", "M11.2 13 L9.8 22 M12.8 13 L14.2 22 M11 7.4 L7.6 13 M13 7.4 L16.4 13");
}

Figure Jump() {
  return Person({14, 3.2f}, "M12.6 7.8 L11 12",
                "M11 12.4 L16 13 L14.6 17.4 M10.6 12.4 L9 16 L5 17.6 M13 7.6 L17 9.4 L20 6.4 M12 7.4 L8 7 "
                "L5.4 10")
      .Stroke("M6 22.2 H18", 1.4f);
}

Figure Armour() {
  return Figure()
      .Fill(
          "M6 2 H9 Q9.4 5.6 12 5.6 Q14.6 5.6 15 2 H18 Q17.6 9 20.5 10.5 V21 Q12 23.4 3.5 21 V10.5 Q6.4 9 6 2 "
          "Z")
      .Erase(Path("M6.4 14 H17.6 M6.4 17.6 H17.6 M12 14 V17.6").Stroked(1));
}

Figure Health() { return Figure().Fill("M9 3 H15 V9 H21 V15 H15 V21 H9 V15 H3 V9 H9 Z"); }

Figure Explosion() {
  return Figure()
      .Fill(
          "M12 1 L14 7 L20 3.5 L17.6 9.6 L23.4 11.6 L17.6 14.2 L20.6 20.6 L14.2 17.4 L11.6 23.4 L9.6 17.2 "
          "L3.4 20 L6.4 14 L0.8 11.4 L6.8 9.6 L4.4 3.6 L10 7 Z")
      .Erase(Path::Star(kMiddle, 7, 4.2f, 2.2f));
}

Figure Spinner() {
  return Figure()
      .Stroke(Path::Circle(kMiddle, 9.5f), 2.4f, kWhite.WithAlpha(0.2f))
      .Stroke(Path::Arc(kMiddle, 9.5f, 0, 110), 2.4f);
}

// Holds functions, so a figure is drawn only when its name is asked for. These names are tried
// first and hide any of the same name in the font.
constexpr std::pair<std::string_view, Figure (*)()> kOwnIcons[] = {
    {"gold", Gold},       {"cash", Cash},           {"energy", Energy},     {"skull", Skull},
    {"aim", Aim},         {"scope", Scope},         {"headshot", Headshot}, {"medal", Medal},
    {"rank", Rank},       {"bullet", Bullet},       {"bullets", Bullets},   {"grenade", Grenade},
    {"knife", Knife},     {"pistol", Pistol},       {"rifle", Rifle},       {"crouch", Crouch},
    {"stand", Stand},     {"jump", Jump},           {"armour", Armour},     {"health", Health},
    {"spinner", Spinner}, {"explosion", Explosion},
};

// The font's style sheet names its characters:   .mdi-settings:before {  content: "\F493"; }
std::optional<char32_t> FontCharacter(std::string_view name) {
  // Read once. If the file can't be read the sheet is empty and every font name counts as unknown,
  // while our own icons still work.
  static const std::string sheet =
      ReadFile("/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css").value_or("");
  // The ":before" makes the match exact, so that "lock" does not find a longer name that starts
  // with it. For a missing name the inner search gives npos, and searching from there gives npos
  // again.
  const size_t escape = sheet.find('\\', sheet.find(fmt::format(".mdi-{}:before", name)));
  if (escape == sheet.npos) return std::nullopt;
  uint32_t character = 0;
  // Stops at the first character that is no hex digit, here the closing quote: "\F493" gives
  // 0xF493.
  std::from_chars(sheet.data() + escape + 1, sheet.data() + sheet.size(), character, 16);
  return character;
}

Figure FigureNamed(std::string_view name) {
  for (const auto& [own, draw] : kOwnIcons) {
    if (own == name) return draw();
  }
  const auto character = FontCharacter(name);
  if (!character) LogError("There is no icon named \"{}\"", name);
  // Shifts the outline down, so that the character's baseline lies 21 units into the square of 24.
  constexpr Vec2 kPen{0, 21};
  return character ? Figure().Fill(IconFont()->Outline(*character, 24).Moved(kPen)) : Figure();
}

}  // namespace

Sprite IconSprite(std::string_view name) {
  // The transparent comparison lets find take a string_view without building a string.
  static std::map<std::string, Sprite, std::less<>> made;
  if (const auto known = made.find(name); known != made.end()) return known->second;
  Sprite sprite = FigureNamed(name).ToSprite();
  sprite.name = name;
  // An unknown name is kept too, with its empty picture, so its error is logged only once.
  return made[sprite.name] = sprite;
}

}  // namespace content::theme
