#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace server {

bool HasBannerPicture(std::string_view name);

// "NAME.png" (768 x 384) or "NAME-thumb.png" (320 x 160), drawn when first asked for. Null for any other
// file.
std::shared_ptr<const std::string> BannerPng(const std::string& file);

}  // namespace server
