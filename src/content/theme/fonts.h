#pragma once

#include <memory>

namespace engine {
class Font;
}

namespace content::theme {

// Capitals only: for headings, buttons and numbers.
const std::shared_ptr<engine::Font>& CondensedFont();
// For sentences and names.
const std::shared_ptr<engine::Font>& PlainFont();
const std::shared_ptr<engine::Font>& IconFont();

}  // namespace content::theme
