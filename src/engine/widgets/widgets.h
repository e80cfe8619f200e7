#pragma once

// The whole toolkit, as screens use it.
#include "engine/widgets/controls.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/tween.h"
