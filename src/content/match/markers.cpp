/*
 * Builds the mini-map and the markers for players and flags. AddMiniMap hangs a rig with a
 * disabled camera over the middle of the level, and gives MiniMap the widgets, the camera and the
 * area it works with. The ground is a still picture of the level from above, not a live view.
 * AddPlayerMarkers only hands over the functions that build an icon and a name tag, while
 * AddFlagMarker builds its marker at once. AddMiniMap writes through match.panelManager, which
 * must be set by then.
 */
#include "content/match/markers.h"

#include "content/layers.h"
#include "content/match/match_screens.h"
#include "engine/render/photograph.h"
#include "engine/widgets/figure.h"
#include "game/gameplay_ui/mini_map.h"
#include "game/gameplay_ui/player_icon_manager.h"

// The mini-map, and what marks players and flags on it and on the view.
namespace content {

namespace {

using theme::kInk, theme::kWhite;

// Shared by the mini-map's rig and the photograph of the level, so that both have the same side
// up. Turning only one of them would put the icons out of line with the picture.
constexpr Vec3 kLookingDown{90, 0, 0};

// A square a little larger than what can be walked.
Rect PicturedArea(const Rect& walked) {
  // The longer side decides, and the centre stays where it was. A walked area of 40 by 60 gives a
  // square of 76, with a margin of 8 along the longer side and 18 along the shorter.
  const float side = std::max(walked.width, walked.height) + 16;
  const Vec2 corner = walked.Centre() - side / 2;
  return {corner.x, corner.y, side, side};
}

// Shadows are lifted, so that the ground reads at a glance, and the rim fades into the frame.
Bitmap AsChart(Bitmap picture) {
  constexpr float kRimPixels = 24;
  // An exponent below 1 raises dark values most and leaves 0 and 1 alone: 0.25 becomes about 0.35.
  const auto lifted = [](float value) { return std::pow(value, 0.75f); };
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color seen = ToColor(picture.At(x, y));
      // Distance in pixels to the nearest edge. On the border it is 0 and gives plain kInk, at 12
      // the two colours mix evenly, and at 24 the picture's own colour is reached. kRimPixels is a
      // float, so the division below keeps its fraction.
      const int inside = std::min({x, y, picture.width - 1 - x, picture.height - 1 - y});
      picture.At(x, y) =
          ToPixel(Lerp(kInk, Color{lifted(seen.r), lifted(seen.g), lifted(seen.b)}, inside / kRimPixels));
    }
  }
  return picture;
}

Sprite LevelFromAbove(const Ref<Object>& scene, const Rect& area, float ceiling) {
  constexpr int kSide = 384;
  // The camera stands at the ceiling's height and looks down, so roofs above it are left out.
  // orthographicSize is half the height seen, hence area.height / 2 to cover the whole square.
  // Only the world layer is taken, which keeps triggers such as the flags' out of the picture.
  const Shot shot{.width = kSide,
                  .height = kSide,
                  .lens = {.orthographic = true,
                           .orthographicSize = area.height / 2,
                           .nearest = 0.01f,
                           .layers = MaskOf(layer::kWorld),
                           .backdrop = Backdrop::Color,
                           .background = kInk},
                  .position = {area.Centre().x, ceiling, area.Centre().y},
                  .rotation = Euler(kLookingDown)};
  // The photograph waits until the texture is wanted, as the rest of the scene is still being
  // built here. The lambda holds its own reference and shot, because the arguments are gone by
  // then.
  return {.texture =
              Texture::Lazy(kSide, kSide, [scene, shot] { return AsChart(Photograph(*scene, shot)); })};
}

Sprite OwnArrow() {
  const Path arrow("M12 2 L20 21 L12 16.5 L4 21 Z");
  // Stroked first, so that the gold covers the inner half of the line and a dark outline remains
  // around it.
  return Figure().Stroke(arrow, 3, kInk).Fill(arrow, theme::kGold).ToSprite();
}

void BuildIcon(Object& object) {
  // Built on the first call and shared by every icon. The core is white, so that a team's colour
  // shows true when it tints the image, and the rim is dark to part it from the ground.
  static const Sprite dot =
      Figure().Fill(Path::Circle({12, 12}, 11), kInk).Fill(Path::Circle({12, 12}, 8), kWhite).ToSprite();
  object.name = "player-icon";
  auto& icon = Put(object, At(kCentre, {0, 0}, {14, 14})).Add<PlayerIcon>();
  icon.TargetGrapihc = object.Add<Image>();
  icon.TargetGrapihc->sprite = dot;
  icon.friendTeamColor = theme::kGood;
  icon.enemyTeamColor = theme::kBad;
}

void BuildNameTag(Object& object) {
  object.name = "name-tag";
  Place place = At(kCentre);
  // With its pivot at the bottom the tag grows upwards and evenly to both sides, so a longer name
  // does not sink into the player's head.
  place.pivot = kBottom;
  AsRow(Put(object, place), {.gap = 6, .padding = Inset(6, 1), .stretch = false});
  object.Add<Image>().color = kInk.WithAlpha(0.55f);
  auto& tag = object.Add<PlayerUIName>();
  tag.playerKillSign = theme::Picture(object, "name-tag-sign", Sized(22, 22));
  tag.playerName = theme::Label(object, "name-tag-name", "",
                                {.size = 18, .color = Lerp(theme::kGood, kWhite, 0.3f), .shadow = true});
}

}  // namespace

void AddMiniMap(Object& scene, Object& canvas, GameManager& match, const MapLayout& layout) {
  auto& panel = AddHiddenPanel<MiniMapPanel>(canvas, "mini-map-panel");
  match.panelManager->miniMapPanel = panel;
  // The layout's rectangle lies on the ground: its y is the world's z.
  Object& rig = scene.AddChild("mini-map-rig", {layout.area.Centre().x, 80, layout.area.Centre().y});
  auto& map = rig.SetLocalEuler(kLookingDown).Add<MiniMap>();
  match.miniMap = map;
  map.height = 22;
  map.MMCamera = rig.Add<Camera>();
  map.MMCamera->SetEnabled(false);
  map.MMCamera->orthographic = true;
  // Half the height seen, so a height of 22 shows 44 units of the level from top to bottom.
  map.MMCamera->orthographicSize = map.height;
  map.MMCamera->target = Texture::Blank(1, 1);  // makes its view square
  // Covers the whole panel, as the tags belong to the main view and not to the map. It is added
  // before the frame, so the map is drawn over them.
  map.NamesRoot = WidgetOf(Area(panel.Owner(), "name-tags"));

  Image& frame =
      theme::Block(panel.Owner(), "mini-map", At(kTopLeft, {theme::kMargin, -14}, {176, 176}), kInk);
  frame.edgeWidth = 2;
  frame.edgeColor = theme::kSteel;
  panel.miniMap2D = frame.Owner();
  Object& view = Area(frame.Owner(), "mini-map-view", Fill(Inset(3)));
  map.MMUIRoot = WidgetOf(view);
  map.MMUIRoot->clips = true;
  // MiniMap and the picture must use the same area, or the icons would stand beside their places
  // on the ground. The picture starts at 1 by 1, and MiniMap gets its box to size and move it.
  map.levelArea = PicturedArea(layout.area);
  Image& level = theme::Picture(view, "mini-map-level", At(kCentre, {0, 0}, {1, 1}),
                                LevelFromAbove(scene, map.levelArea, layout.miniMapCeiling));
  map.levelPicture = level.Box();
  // A child of the frame and not of the view, so it keeps to the centre when the contents of the
  // view move, and lies over them.
  map.PlayerIcon = theme::Picture(frame.Owner(), "mini-map-arrow", At(kCentre, {0, 0}, {22, 22}), OwnArrow());
}

void AddPlayerMarkers(Object& player) {
  auto& markers = player.Add<PlayerIconManager>();
  markers.playerMiniObject = BuildIcon;
  markers.playerNameObject = BuildNameTag;
  markers.OffSet = {0, 2, 0};
  // The same 14 as the size BuildIcon gives the icon; keep the two equal.
  markers.Size = 14;
  markers.BorderOffScreen = 5;
}

void AddFlagMarker(Object& flag, Team side) {
  const SideLook& look = side == Team::good ? kProtectors : kPredators;
  const Path pin = Path::Polygon({{12, 1}, {23, 12}, {12, 23}, {1, 12}});
  const Sprite sprite = Figure()
                            .Fill(pin, look.color.WithAlpha(0.85f))
                            .Stroke(pin, 1, kWhite)
                            .Fill("M8.5 6.5 H10 V17.5 H8.5 Z M10 7 L17 10 L10 13 Z", kWhite)
                            .ToSprite();
  auto& marker = flag.Add<DecalIcon>();
  // The pole ends 2.7 above the flag's origin, so the marker floats just over its tip.
  marker.Offset = {0, 2.8f, 0};
  marker.Icon = theme::Picture(AddCanvas(flag, "flag-marker-canvas", kFlagMarkerDepth),
                               std::string("flag-marker-") + look.id, At(kCentre, {0, 0}, {32, 32}), sprite);
  marker.Icon->Owner().SetActive(false);
}

}  // namespace content
