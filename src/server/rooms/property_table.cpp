/*
 * Keeps a size-bounded set of keyed values and takes a batch of changes whole or not at all. Takes
 * weighs the last change of each key against the entry it would replace; Apply asks it first, then
 * stores those same changes and keeps size_ in step.
 */
#include "server/rooms/property_table.h"

namespace server {
namespace {

// What an entry costs in memory beyond its bytes, so that many tiny ones count too.
constexpr std::size_t kEntryOverhead = 64;

std::size_t SizeOf(const protocol::wire::Property* property) {
  return property ? property->ByteSizeLong() + kEntryOverhead : 0;
}

using LastOfEachKey = std::map<std::string, const protocol::wire::Property*>;

LastOfEachKey ByKey(const PropertyTable::Properties& changes) {
  LastOfEachKey latest;
  for (const auto& change : changes) latest[change.key()] = &change;
  return latest;
}

}  // namespace

PropertyTable::Properties PropertyTable::Latest(const Properties& changes) {
  const auto latest = ByKey(changes);
  Properties kept;
  // Repeats are told apart by address, not by value: of a=1, b=2, a=3 the map points at the second
  // a, so b=2, a=3 remain.
  for (const auto& change : changes) {
    if (latest.at(change.key()) == &change) *kept.Add() = change;
  }
  return kept;
}

bool PropertyTable::Takes(const Properties& changes) const {
  if (!protocol::IsSound(changes)) return false;
  std::size_t size = size_;
  // Adding before subtracting keeps the unsigned sum from wrapping, as it already counts the old
  // entry.
  for (const auto& [key, change] : ByKey(changes)) size = size + SizeOf(change) - SizeOf(Find(key));
  return size <= limit_;
}

bool PropertyTable::Apply(const Properties& changes) {
  if (!Takes(changes)) return false;
  for (const auto& [key, change] : ByKey(changes)) {
    // The old entry must be measured before the next line overwrites it.
    size_ = size_ + SizeOf(change) - SizeOf(Find(key));
    byKey_[key] = *change;
  }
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
