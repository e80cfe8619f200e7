#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/place.h"

namespace engine {

class Canvas;
class Painter;
class Widget;

// Takes a widget's own units, from its bottom left corner, to window pixels.
struct Mapping {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Vec2 Back(Vec2 pixel) const;
  Rect Bounds(Vec2 size) const;
};

// A component that works on the widget of its object.
class WidgetPart : public Component {
 public:
  // Throws when the object is no widget.
  Widget& Box() const;

  // The steps of a frame, for parts that are shown. Only Prepare may change the tree.
  virtual void Prepare() {}
  // Along x (0) or y (1). The widget's width is settled before its height is asked for.
  virtual float ContentSize(int /*axis*/) { return 0; }
  virtual void ChildrenPlaced() {}
  virtual void Paint(Painter& /*painter*/) {}

 private:
  mutable Ref<Widget> box_;
};

// A rectangle on a canvas. Children are drawn over their parent, later siblings over earlier ones. The
// object's local scale and its turn about z apply (positive is anticlockwise); its position does not.
// An object without a widget is transparent: its children count as its parent's.
class Widget : public Component {
 public:
  Place place;
  Flow flow;
  float opacity = 1;          // of its whole tree
  bool clips = false;         // its tree is cut off at its edges
  bool solid = false;         // stops presses, as one with a pointer receiver does anyway
  bool coversCanvas = false;  // lies over the whole canvas, wherever its parent is

  // As last laid out, which is done first if the tree has changed since. A hidden widget keeps its last.
  Vec2 Size();
  // In window pixels from the bottom left.
  Rect ScreenRect();
  // A window pixel in this widget's units, from its centre.
  Vec2 FromScreen(Vec2 pixel);
  // Moves a widget so that its pivot lies on that window pixel.
  void MoveToScreen(Vec2 pixel);

  // What layout has made of it. For the toolkit's own use.
  struct Laid {
    Widget* parent = nullptr;
    std::vector<Widget*> children;
    std::vector<WidgetPart*> parts;
    Ref<Component> lastComponent;  // with their number, tells that `parts` is still right
    size_t componentCount = 0;
    bool isCanvas = false;
    Vec2 corner{0}, size{0};  // in the parent
    Vec2 wanted{-1};          // negative until measured in this layout
    Mapping toScreen;
    Rect clip;
    float opacity = 1;
    bool done = false;
  };
  Laid laid;

 private:
  void Refresh();
};

// The top of a tree of widgets, covering the window. It is at least 1280 x 720 units: a wider or taller
// window gives it more. A canvas inside another is independent of it.
class Canvas : public Component {
 public:
  static constexpr Vec2 kLeastSize{1280, 720};
  static float PixelsPerUnit();
  static Vec2 Size();

  // Canvases and cameras are drawn in one order, lowest first. Presses go to the highest.
  float depth = 100;

  void Enabled() override;
  void Disabled() override;

  // For the toolkit's own use: the live canvases in drawing order, and a canvas's shown widgets likewise.
  static std::vector<Ref<Canvas>> InOrder();
  const std::vector<Widget*>& Shown();
  void LayOut();

 private:
  void Gather();
  void Gather(Object& object, Widget* parent);

  std::vector<Widget*> shown_;
  uint64_t gatheredAt_ = ~0ull;
  bool layingOut_ = false;
};

// Each of these adds a child and returns it.
Object& AddCanvas(Object& parent, std::string name, float depth = 100);
Object& Area(Object& parent, std::string name, const Place& place = Fill());
Object& Row(Object& parent, const Flow& flow = {}, const Place& place = {});
Object& Column(Object& parent, const Flow& flow = {}, const Place& place = {});
Object& Grid(Object& parent, const Flow& flow, const Place& place = {});
// Takes up what is left over in a row or column.
Object& Spacer(Object& parent, const Place& place = Grow());

// These work on the object itself, such as a template's root, and make it a widget if it is none yet.
Widget& WidgetOf(Object& object);
Object& Put(Object& object, const Place& place);
Object& AsRow(Object& object, Flow flow = {});
Object& AsColumn(Object& object, Flow flow = {});
Object& AsGrid(Object& object, Flow flow);

}  // namespace engine
