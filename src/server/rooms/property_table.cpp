#include "server/rooms/property_table.h"

namespace server {
namespace {

// What an entry costs in memory beyond its bytes, so that many tiny ones count too.
constexpr std::size_t kEntryOverhead = 64;

std::size_t SizeOf(const protocol::wire::Property* property) {
  return property ? property->ByteSizeLong() + kEntryOverhead : 0;
}

}  // namespace

bool PropertyTable::Apply(const Properties& changes) {
  if (!protocol::IsSound(changes)) return false;
  std::map<std::string, const protocol::wire::Property*> latest;
  for (const auto& change : changes) latest[change.key()] = &change;

  std::size_t size = size_;
  for (const auto& [key, change] : latest) size = size + SizeOf(change) - SizeOf(Find(key));
  if (size > limit_) return false;

  size_ = size;
  for (const auto& [key, change] : latest) byKey_[key] = *change;
  return true;
}

bool PropertyTable::Matches(const Properties& expected) const {
  return std::all_of(expected.begin(), expected.end(), [&](const auto& wanted) {
    const auto* found = Find(wanted.key());
    return (found ? found->value().SerializeAsString() : "") == wanted.value().SerializeAsString();
  });
}

void PropertyTable::CopyTo(Properties& properties) const {
  for (const auto& [key, property] : byKey_) *properties.Add() = property;
}

const protocol::wire::Property* PropertyTable::Find(const std::string& key) const {
  const auto found = byKey_.find(key);
  return found == byKey_.end() ? nullptr : &found->second;
}

}  // namespace server
