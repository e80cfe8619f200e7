#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace protocol {

// The records that the game reads back from the web service. A stored one whose member has another type of
// JSON than the game reads would stop the game at every start.
enum class Record { Profile, PlayerData, Mission };

// Where `record` has a member of the wrong type, such as "purchasedGunList[2].gunID"; empty when it has
// none. Null, and members that the game does not know, are always right.
std::optional<std::string> WrongMember(Record kind, const nlohmann::json& record);

// How WrongMember names a member of a record.
std::string MemberPath(const std::string& record, const std::string& member);

// Each member with its type: "flag", "whole" (32 bits), "float", "double", "text", an array of one type
// for a list, or an object for a record.
const nlohmann::json& ShapeOf(Record kind);

}  // namespace protocol
