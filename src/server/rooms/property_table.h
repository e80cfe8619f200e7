#pragma once

#include <map>
#include <string>

#include "protocol/wire.h"

namespace server {

// The properties of a room or a player. The server compares values and never looks into them.
class PropertyTable {
 public:
  using Properties = protocol::Repeated<protocol::wire::Property>;

  PropertyTable() = default;
  // In bytes, counted as Apply does.
  explicit PropertyTable(std::size_t limit) : limit_(limit) {}

  // The last change of each key, in the order of those last changes: what Apply keeps of them.
  static Properties Latest(const Properties& changes);

  // False when a value is unsound or the table would grow too large.
  bool Takes(const Properties& changes) const;
  // Changes nothing and answers false when it does not take the changes.
  bool Apply(const Properties& changes);
  bool Matches(const Properties& expected) const;
  void CopyTo(Properties& properties) const;
  // Null when absent.
  const protocol::wire::Property* Find(const std::string& key) const;

 private:
  std::map<std::string, protocol::wire::Property> byKey_;
  std::size_t limit_ = protocol::kMaxProperties;
  std::size_t size_ = 0;
};

}  // namespace server
