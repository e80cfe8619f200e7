#pragma once

#include "engine/render/drawing.h"
#include "engine/widgets/widget.h"

// The widgets' share of a frame.
namespace engine {

// Hands this frame's pointer, wheel, key and text events to the widgets.
void RouteWidgetInput();
void LayOutWidgets();
std::vector<Overlay> CanvasOverlays();

// The object whose receivers would get a press at a window pixel; empty when none would.
Ref<Object> ReceiverAt(Vec2 pixel);
// Whether a press there would stop at a widget, received or not.
bool IsWidgetAt(Vec2 pixel);

}  // namespace engine
