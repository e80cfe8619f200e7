/*
 * Keeps an ordered list of handlers that may be edited while it is being called. Callers share the
 * list and editors copy it when it is shared, so a call in progress never sees its list change.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace engine {

void HandlerList::RemoveAll(const Referable* owner) {
  std::erase_if(Editable(), [&](const Handler& handler) { return handler.owner == owner; });
}

bool HandlerList::HasHandlers() const {
  return handlers_ && std::ranges::any_of(*handlers_, &Handler::Alive);
}

void HandlerList::Append(const Referable* owner, MethodKey key, std::function<void(void*)> call) {
  Editable().push_back({owner, owner ? owner->Life() : Lifeline(), key, std::move(call)});
}

void HandlerList::RemoveLatest(const Referable* owner, MethodKey key) {
  auto& handlers = Editable();
  const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
    return handler.owner == owner && handler.key == key;
  });
  // Searching backwards finds the newest match; the step with next turns the reverse iterator into
  // a forward one at the same element.
  if (latest != handlers.rend()) handlers.erase(std::next(latest).base());
}

void HandlerList::CallAll(void* arguments) const {
  // Holding this copy makes Editable duplicate the list. A handler added during the call waits for
  // the next one, and each is checked again just before its turn.
  const auto snapshot = handlers_;
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) {
    if (handler.Alive()) handler.call(arguments);
  }
}

// A call in progress shares the list, and keeps its own when the list is edited.
std::vector<HandlerList::Handler>& HandlerList::Editable() {
  if (!handlers_) handlers_ = std::make_shared<std::vector<Handler>>();
  if (handlers_.use_count() > 1) handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
  // The dead are cleared here, at edits, and only after the copy, so a shared list stays
  // untouched.
  std::erase_if(*handlers_, [](const Handler& handler) { return !handler.Alive(); });
  return *handlers_;
}

}  // namespace engine
