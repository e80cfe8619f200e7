/*
 * Deletes the state that a Lifeline shares when its last holder lets go, and builds the error for
 * an empty Ref.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

void Lifeline::Release() {
  if (--state_->holders == 0) delete state_;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the `*`, because operator-> passes typeid(T*).
  name.pop_back();
  throw std::logic_error("used an empty Ref<" + name + ">");
}

}  // namespace engine
