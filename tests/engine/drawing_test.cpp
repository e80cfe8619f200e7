/*
 * Draws small scenes into an off-screen window and checks single pixels, draw calls and triangle
 * counts. Card places flat coloured squares, NewCamera looks at them from the origin, and Seen
 * draws a frame and reads the pixel where a point in the world lands. The Display settings are
 * shared by the whole process, so DrawingTest sets them up and puts them back for the tests that
 * must run without a display.
 */
#include "engine/render/drawing.h"

#include "engine/app/display.h"
#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/model.h"
#include "engine/render/scenery.h"
#include "engine/world_test.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

void AddSquare(MeshData& mesh, Vec3 centre, Vec3 right, Vec3 up, Vertex look) {
  // The indices go in before the vertices, while the vertex count is still the number of this
  // square's first corner.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(mesh.vertices.size() + corner);
  // With right = +x and up = +y this gives -z, towards a camera at the origin that looks along +z.
  look.normal = Normalized(glm::cross(up, right));
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // Right and up reach from the centre to the edges, so unit vectors make a square two metres
    // wide.
    look.position = centre + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1);
    look.uv = uv;
    mesh.vertices.push_back(look);
  }
}

class DrawingTest : public WorldTest {
 protected:
  // One context serves the whole process, as in the game; other tests find none.
  DrawingTest() {
    static const Window window({.width = 160, .height = 120, .offScreen = true});
    Display::canDraw = true;
    Display::paintsAhead = false;  // Most look at each frame as it is drawn.
    Display::framesToFinish = 0;   // Without a swap, nothing counts it down.
    Display::size = {160, 120};
  }
  ~DrawingTest() override {
    Scenes::Clear();
    Display::canDraw = false;
    Display::size = sizeBefore_;
    Display::SetQuality(3);
  }

  // Two metres square, unlit, facing a camera at the origin.
  static Model& Card(Object& parent, Pixel color, Vec3 position, int layer = 0) {
    Object& object = parent.AddChild("card", position);
    object.layer = layer;
    return object.Add<Model>(std::make_shared<Mesh>([color] {
      MeshData mesh;
      AddSquare(mesh, Vec3(0), kRight, kUp, {.color = color, .glow = 255, .texturing = 255});
      return mesh;
    }));
  }

  static Camera& NewCamera(LayerMask layers = kAllLayers) {
    auto& camera = NewObject().Add<Camera>();
    camera.layers = layers;
    camera.backdrop = Backdrop::Color;
    return camera;
  }

  // The camera only decides which pixel to read; the frame is drawn by all enabled cameras.
  static Pixel Seen(const Camera& camera, Vec3 point) {
    Frames(1);
    const Vec3 pixel = camera.WorldToScreen(point);
    return Drawing::ReadWindow().At(pixel.x, pixel.y);
  }

 private:
  // This is initialised before the constructor's body changes the size, so it holds the earlier
  // value.
  const Vec2 sizeBefore_ = Display::size;
};

TEST_F(DrawingTest, ALaterCameraDrawsItsOwnLayersOverNearerThings) {
  Card(NewObject(), kRed, {0, 0, 4});
  Model& hands = Card(NewObject(), kGreen, {0, 0, 9}, 1);
  Camera& late = NewCamera(MaskOf(1));
  late.depth = 1;
  // Keeping the earlier picture lets the red card stay visible around the green one.
  late.backdrop = Backdrop::Earlier;
  const Camera& world = NewCamera(MaskOf(0));

  for (int level = 0; level < Display::kQualityLevels; ++level) {
    Display::SetQuality(level);
    // The green card reaches 1/9 sideways per metre of depth, so about 0.44 at depth 4. The centre
    // is therefore green although the red card is nearer, 0.75 is past the green but on the red,
    // and 2 is past both.
    EXPECT_EQ(Seen(world, {0, 0, 4}), kGreen) << level;
    EXPECT_EQ(Seen(world, {0.75f, 0, 4}), kRed) << level;
    EXPECT_EQ(Seen(world, {2, 0, 4}), kBlack) << level;
  }
  hands.SetEnabled(false);
  EXPECT_EQ(Seen(world, {0, 0, 4}), kRed);
}

TEST_F(DrawingTest, OverlaysAreDrawnBetweenCamerasByDepth) {
  Card(NewObject(), kRed, {0, 0, 4});
  NewCamera().depth = 50;
  std::vector<Pixel> beneath;
  const auto look = [&] { beneath.push_back(Drawing::ReadWindow().At(80, 60)); };
  // The overlays are given out of order on purpose. The one at 10 runs before the camera at 50 and
  // finds black; the one at 100 runs after it and finds red.
  Drawing::DrawFrame({{100, look}, {10, look}});
  EXPECT_EQ(beneath, (std::vector{kBlack, kRed}));
}

TEST_F(DrawingTest, TheLowestQualityEnlargesItsPictureInWholeSquares) {
  Card(NewObject(), kRed, {0.37f, 0.21f, 4});  // its edges cross the half-size picture's pixels
  NewCamera();
  Display::SetQuality(0);
  Frames(1);
  const Bitmap window = Drawing::ReadWindow();
  int red = 0;
  for (int y = 0; y < window.height; y += 2) {
    for (int x = 0; x < window.width; x += 2) {
      const Pixel corner = window.At(x, y);
      // Counting red corners makes sure that the equal squares are not just an empty picture.
      red += corner == kRed;
      for (const Pixel other : {window.At(x + 1, y), window.At(x, y + 1), window.At(x + 1, y + 1)})
        ASSERT_EQ(other, corner) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(red, 0);
}

TEST_F(DrawingTest, PaintingAheadTheLowestQualityShowsTheWorldOfTwoFramesBefore) {
  Display::paintsAhead = true;
  Display::SetQuality(0);
  Model& card = Card(NewObject(), kRed, {0, 0, 4});
  Camera& first = NewCamera();
  EXPECT_EQ(Seen(first, {0, 0, 4}), kRed);  // the first frame has nothing older to show

  card.SetEnabled(false);
  std::vector<Pixel> shown(3);
  for (Pixel& pixel : shown) pixel = Seen(first, {0, 0, 4});
  // The card was hidden before the first of these frames, and its absence shows in the third, two
  // frames late.
  EXPECT_EQ(shown, (std::vector{kRed, kRed, kBlack}));

  card.SetEnabled(true);
  // With a frame to finish, the card that has just come back shows at once instead of two frames
  // later.
  Display::framesToFinish = 1;  // as for a photograph
  EXPECT_EQ(Seen(first, {0, 0, 4}), kRed);
  Display::framesToFinish = 0;

  first.SetEnabled(false);
  const Camera& second = NewCamera();
  card.SetEnabled(false);
  EXPECT_EQ(Seen(second, {0, 0, 4}), kBlack);  // another camera starts afresh
}

TEST_F(DrawingTest, ATargetShowsWhatItsCameraSawTheRightWayRound) {
  // Centred at (1, 1) and two metres wide, the card covers only the upper right of the scope's
  // view. A mirrored or flipped target would put blue into one of the two quarters that are
  // checked for green.
  Card(NewObject(), kBlue, {1, 1, 2}, 1);
  Camera& scope = NewCamera(MaskOf(1));
  scope.target = Texture::Blank(64, 64);
  scope.background = ToColor(kGreen);
  Card(NewObject(), ToPixel({}), {0, 0, 3}).material->texture = scope.target;
  const Camera& eye = NewCamera(MaskOf(0));

  EXPECT_EQ(Seen(eye, {0.5f, 0.5f, 3}), kBlue);
  EXPECT_EQ(Seen(eye, {-0.5f, 0.5f, 3}), kGreen);
  EXPECT_EQ(Seen(eye, {0.5f, -0.5f, 3}), kGreen);
}

TEST_F(DrawingTest, PosedModelsTakeOneCallAndFollowTheirJoints) {
  Object& body = NewObject();
  body.Add<PosedModels>();
  Card(body, kRed, {-3, 0, 10});
  Object& arm = Card(body, kGreen, {3, 0, 10}).Owner();
  const Camera& camera = NewCamera();
  EXPECT_EQ(Seen(camera, {3, 0, 10}), kGreen);
  EXPECT_EQ(Drawing::counts.drawCalls, 1);

  arm.SetLocalPosition({0, 3, 10});
  EXPECT_EQ(Seen(camera, {0, 3, 10}), kGreen);
  arm.SetActive(false);
  EXPECT_EQ(Seen(camera, {0, 3, 10}), kBlack);
  EXPECT_EQ(Seen(camera, {-3, 0, 10}), kRed);

  // This carries the cards from z = 10 to z = -10.
  body.SetLocalPosition({0, 0, -20});
  Frames(1);
  EXPECT_EQ(Drawing::counts.drawCalls, 0) << "it is behind the camera";
}

TEST_F(DrawingTest, AFarFigureIsDrawnCoarseOnlyAtALowQuality) {
  Object& body = NewObject();
  body.Add<PosedModels>();
  Object& part = body.AddChild("part", {0, 0, 12});
  part.Add<Model>(std::make_shared<Mesh>([] {
    MeshData mesh;
    // 20 x 20 squares of 5 cm make a sheet one metre wide with 800 triangles.
    for (int row = 0; row < 20; ++row) {
      for (int column = 0; column < 20; ++column) {
        const Vec3 centre{column * 0.05f - 0.5f, row * 0.05f - 0.5f, 0};
        AddSquare(mesh, centre, kRight * 0.025f, kUp * 0.025f, {.color = kRed, .glow = 255});
      }
    }
    return mesh;
  }));
  const Camera& camera = NewCamera();
  EXPECT_EQ(Seen(camera, {0, 0, 12}), kRed);
  EXPECT_EQ(Drawing::counts.triangles, 800);

  Display::SetQuality(0);
  EXPECT_EQ(Seen(camera, {0, 0, 12}), kRed);
  EXPECT_LT(Drawing::counts.triangles, 400);

  // The part is now 12 - 9 = 3 metres away, still at the lowest quality.
  body.SetLocalPosition({0, 0, -9});
  EXPECT_EQ(Seen(camera, {0, 0, 3}), kRed);
  EXPECT_GE(Drawing::counts.triangles, 800) << "near, it keeps every triangle";
}

TEST_F(DrawingTest, ARoofShadesTheGroundAndALampStopsAtAWall) {
  SceneryPlan& plan = NewObject().Add<Scenery>().plan;
  // A sun almost overhead drops the roof's shadow nearly straight down.
  plan.atmosphere.sunHeight = 85;
  plan.area = {{-16, -1, -8}, {16, 5, 8}};
  plan.lamps.push_back({.position = {-6.5f, 1, 0}, .color = {1, 0, 0}, .range = 6});
  // Everything has the same grey, so differences between the pixels come from the light.
  const Vertex grey{.color = {128, 128, 128, 255}};
  AddSquare(plan.solid, Vec3(0), kRight * 16.f, kForward * 8.f, grey);
  AddSquare(plan.solid, {-8, 3, 0}, kRight * 7.f, kForward * 7.f, grey);
  AddSquare(plan.solid, {-8.1f, 1.5f, 0}, kForward * 7.f, kUp * 1.5f, grey);
  Camera& camera = NewCamera();
  camera.orthographic = true;
  camera.orthographicSize = 10;
  // The camera hangs below the roof at height 3, so the roof shades the ground without hiding it.
  camera.Owner().SetPosition({0, 2, 0}).SetLocalEuler({90, 0, 0});

  for (const int level : {0, 3, 5}) {
    Display::SetQuality(level);
    const Pixel open = Seen(camera, {8, 0, 0}), lit = Seen(camera, {-6.5f, 0, 0});
    // This point is about 3.4 metres from the lamp, well inside its range of 6, so only the wall
    // at x = -8.1 keeps the red light off it.
    const Pixel behindWall = Seen(camera, {-9.7f, 0, 0});
    EXPECT_GT(open.g, behindWall.g * 2) << level;
    EXPECT_GT(lit.r, lit.g + 60) << level;
    EXPECT_LT(behindWall.r, behindWall.g + 10) << level;
  }
}

TEST_F(DrawingTest, ParticlesOfManyEffectsShareACallAndDieOut) {
  NewCamera();
  for (const float x : {-1, 0, 1}) {
    NewObject().SetPosition({x, 0, 5}).Add<Particles>(
        std::vector<ParticleStyle>{{.burst = 10, .life = {0.5f}}});
  }
  Frames(1);
  EXPECT_EQ(Drawing::counts.drawCalls, 1);
  // Three effects of ten particles, at two triangles each, make 60.
  EXPECT_EQ(Drawing::counts.triangles, 60);
  Pass(0.6f);
  EXPECT_EQ(Drawing::counts.triangles, 0);
}

using UndrawnTest = WorldTest;

TEST_F(UndrawnTest, NothingIsMadeWithoutADisplay) {
  NewObject().Add<Camera>();
  // Both makers throw, so a mesh or texture made without need would fail the test. The Update
  // covers writing to a texture that has not been made.
  auto& model =
      NewObject().Add<Model>(std::make_shared<Mesh>([]() -> MeshData { throw std::logic_error("mesh"); }));
  model.SetOwnTexture(Texture::Lazy(1, 1, []() -> Bitmap { throw std::logic_error("texture"); }));
  model.material->texture->Update(0, 0, Bitmap(1, 1));
  Frames(2);
}

TEST_F(UndrawnTest, ARayThroughAPointOfTheViewProjectsBackOntoIt) {
  auto& camera = NewObject().SetPosition({3, 2, 1}).SetLocalEuler({20, 130, 5}).Add<Camera>();
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const ViewRay ray = camera.RayThroughViewport({0.2f, 0.9f});
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewport(ray.At(12))), Vec2(0.2f, 0.9f)), 1e-3f);
    // A point behind the camera can land on the same spot of the view, and the negative z tells it
    // apart.
    EXPECT_LT(camera.WorldToViewport(ray.At(-12)).z, 0);
  }
}

TEST(BitmapTest, ReadsBackItsOwnFilesAndRefusesOthers) {
  Bitmap bitmap(3, 2, kRed);
  bitmap.At(2, 0) = {1, 2, 3, 4};
  const std::string file = bitmap.EncodePng();
  EXPECT_EQ(Bitmap::Decode(file).value().pixels, bitmap.pixels);

  const std::string otherFormat = "P5 1 1 255 x";
  // One pixel more than the limit, so the size is the only thing wrong with this file.
  const std::string tooWide = Bitmap(Bitmap::kLargestDecodedSide + 1, 1).EncodePng();
  // A PNG's signature and header take 33 bytes, so a cut at 45 leaves the dimensions readable but
  // not the whole picture.
  for (const std::string& bad : {std::string(), file.substr(0, 45), otherFormat, tooWide})
    EXPECT_FALSE(Bitmap::Decode(bad)) << bad.size();
}

}  // namespace
}  // namespace engine
