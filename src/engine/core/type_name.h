#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The type as the source spells it, for the log.
std::string TypeName(const std::type_info& type);

}  // namespace engine
