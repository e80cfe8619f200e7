#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "protocol/record_shapes.h"
#include "server/storage/store.h"

namespace server {

// Thrown to turn a request down, before anything was written. The reason becomes the reply's `error`.
struct Refusal {
  std::string reason;
  int status = 400;
};

// The unscrambled fields of a posted form. Whatever is missing or malformed throws a Refusal.
class Form {
 public:
  Form() = default;
  Form(std::string_view body, std::uint8_t scrambleKey);

  bool Has(const std::string& name) const { return fields_.contains(name); }
  const std::string& Text(const std::string& name) const;
  int Number(const std::string& name, int least, int most = INT32_MAX) const;
  AccountKey Key(const std::string& name) const;
  const std::map<std::string, std::string>& Fields() const { return fields_; }
  nlohmann::json Object(const std::string& name) const;
  nlohmann::json ListOfObjects(const std::string& name) const;

 private:
  nlohmann::json Json(const std::string& name) const;

  std::map<std::string, std::string> fields_;
};

// A member of a posted object that counts something: 0 when it is absent or negative.
int CountOf(const nlohmann::json& object, const char* member);
// False when it is absent.
bool FlagOf(const nlohmann::json& object, const char* member);
// Empty when it is absent or null.
std::string TextOf(const nlohmann::json& object, const char* member);

// Refuses a record that has a member of another type than the game reads, which would stop it at every start.
void ExpectShape(protocol::Record kind, const nlohmann::json& record);

// ASCII with a space for each control character but the line break: what either database stores unharmed.
std::string Printable(std::string_view text);

}  // namespace server
