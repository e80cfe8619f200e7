/*
 * Reads the visible widgets into a Screen and finds the point to tap for a command. Both start
 * from the same list of visible widgets, but a Screen counts y from the top while a tap point
 * keeps the engine's count from the bottom.
 */
#include <fmt/format.h>

#include "driver/probes.h"
#include "engine/app/display.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/inspection.h"

namespace driver {
namespace {

using engine::WidgetInfo;

bool IsPassive(const WidgetInfo& widget) { return widget.kind == "text" || widget.kind == "image"; }

// Where a control matches, a heading or a picture that matches too does not count.
std::vector<WidgetInfo> Matches(const Command& command) {
  auto widgets = engine::VisibleWidgets();
  std::erase_if(widgets, [&](const WidgetInfo& widget) {
    // The name wins when both are given; TapPoint has made sure that one of them is present.
    return command.name ? widget.name != *command.name : widget.text != *command.text;
  });
  if (!std::ranges::all_of(widgets, IsPassive)) std::erase_if(widgets, IsPassive);
  return widgets;
}

}  // namespace

Screen ReadScreen() {
  Screen screen{.scene = engine::Scenes::Current()};
  for (const WidgetInfo& widget : engine::VisibleWidgets()) {
    const engine::Rect& rect = widget.rect;
    // Flips y: on a display 720 high, a widget from 100 to 150 above the bottom starts 570 below
    // the top.
    screen.widgets.push_back({widget.name,
                              widget.kind,
                              widget.text,
                              {rect.x, engine::Display::size.y - rect.Max().y, rect.width, rect.height},
                              widget.enabled,
                              widget.on});
  }
  return screen;
}

engine::Vec2 TapPoint(const Command& command) {
  if (!command.name && !command.text) throw std::runtime_error("a tap needs a name or a text");
  const std::string& wanted = command.name ? *command.name : *command.text;
  const auto matches = Matches(command);
  auto chosen = std::ranges::find_if(matches, engine::CanBePressed);
  // A negative index turns into a huge size_t and is refused here as well, so the iterator below
  // stays within the list.
  if (matches.empty() || static_cast<size_t>(command.index.value_or(0)) >= matches.size()) {
    throw std::runtime_error(fmt::format("\"{}\" is not visible", wanted));
  }
  if (command.index) chosen = matches.begin() + *command.index;
  if (chosen == matches.end() || !engine::CanBePressed(*chosen)) {
    throw std::runtime_error(fmt::format("\"{}\" would not get the press", wanted));
  }
  return chosen->rect.Centre();
}

}  // namespace driver
