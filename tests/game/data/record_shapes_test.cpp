/*
 * Checks in both directions that the protocol's shapes and the game's own parsing agree. A shape
 * is a JSON tree: an object of members, an array whose first element describes its elements, or a
 * string naming a type. The first test builds a record at each end of the ranges, passes it
 * through the game's reader and writer, and compares the outcome with the shape. The second spoils
 * one member at a time and expects both sides to refuse the record.
 */
#include "protocol/record_shapes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <nlohmann/json.hpp>

#include "game/data/missions.h"
#include "game/data/player_data.h"

namespace Tamrick {
namespace {

using nlohmann::json;
using protocol::Record;

// The service's types against the game's records: a record that the service takes is one that the game
// reads, and one that the game cannot read is one that the service refuses.
struct Case {
  Record kind;
  const char* name;
  // The record as the game writes it after reading `posted`; empty when it cannot read it.
  std::optional<json> (*readBack)(const json& posted);
};

// The parameter hides protocol::Record inside this function and stands for a game type. Parsing
// the written text again shows how each value was written, such as 5 against 5.0.
template <class Record>
std::optional<json> ReadBack(const json& posted) {
  const auto record = FromJson<Record>(posted.dump());
  if (!record) return {};
  return json::parse(ToJson(*record));
}

const Case kCases[] = {{Record::Profile, "profile", ReadBack<PlayerProfile>},
                       {Record::PlayerData, "player data", ReadBack<PlayerData>},
                       {Record::Mission, "mission", ReadBack<PlayerMission>}};

// One of everything, at one end of the range of its type.
json Sample(const json& shape, bool low) {
  // One element is enough to reach the element's shape: {"a": ["whole"]} gives {"a":
  // [-2147483648]} when low is set.
  if (shape.is_array()) return json::array({Sample(shape[0], low)});
  if (shape.is_object()) {
    json record = json::object();
    for (const auto& [name, member] : shape.items()) record[name] = Sample(member, low);
    return record;
  }
  const std::string type = shape;
  if (type == "flag") return !low;
  if (type == "text") return low ? "" : "x";
  if (type == "whole") return low ? INT32_MIN : INT32_MAX;
  // The lowest float is -FLT_MAX, as FLT_MIN is the smallest positive one. A type name not tested
  // by now is taken as a double.
  if (type == "float") return low ? -FLT_MAX : FLT_MAX;
  return low ? -DBL_MAX : DBL_MAX;
}

// The JSON library keeps integers and floats apart, so a float or double member written as 5 fails
// here while 5.0 passes.
bool IsWrittenAs(const json& written, const std::string& type) {
  if (type == "flag") return written.is_boolean();
  if (type == "text") return written.is_string();
  if (type == "whole") return written.is_number_integer();
  return written.is_number_float();
}

// The game writes some members that it never reads: those need no type at the service.
bool IsRead(const Case& record, json posted, const json::json_pointer& member) {
  // Two wrong values are needed because a text member takes the string and a number takes the 5. A
  // member counts as unread only if the game still reads the record with either one in its place.
  return std::ranges::any_of(std::array{json(5), json("all of them")}, [&](const json& wrong) {
    posted[member] = wrong;
    return !record.readBack(posted);
  });
}

// Walks the shape and the written record together, with the path so far in `at`. A failed ASSERT
// leaves only the current call, so the sibling members are still compared.
void ExpectSameMembers(const Case& record, const json& sample, const json& written, const json& shape,
                       const json::json_pointer& at) {
  if (shape.is_array()) {
    ASSERT_TRUE(written.is_array() && written.size() == 1) << at;
    return ExpectSameMembers(record, sample, written[0], shape[0], at / 0);
  }
  if (shape.is_object()) {
    ASSERT_TRUE(written.is_object()) << at;
    for (const auto& [name, member] : written.items()) {
      EXPECT_TRUE(shape.contains(name) || !IsRead(record, sample, at / name))
          << record.name << " " << at / name << " has no type at the service";
    }
    for (const auto& [name, member] : shape.items()) {
      if (!written.contains(name)) {
        ADD_FAILURE() << record.name << " " << at / name << " is no member of the game's record";
      } else {
        ExpectSameMembers(record, sample, written[name], member, at / name);
      }
    }
    return;
  }
  EXPECT_TRUE(IsWrittenAs(written, shape)) << record.name << " " << at << " is written as "
                                           << written.type_name() << ", not " << shape.get<std::string>();
}

// Every member of the shape, by the path that the service names it with.
void EachMember(
    const json& shape, const json::json_pointer& pointer, const std::string& at,
    const std::function<void(const json::json_pointer&, const std::string&, const json&)>& visit) {
  // The root has an empty path and is skipped. An array member is visited itself and then through
  // its element, as "a" and "a[0]".
  if (!at.empty()) visit(pointer, at, shape);
  if (shape.is_array()) return EachMember(shape[0], pointer / 0, at + "[0]", visit);
  if (!shape.is_object()) return;
  for (const auto& [name, member] : shape.items())
    EachMember(member, pointer / name, protocol::MemberPath(at, name), visit);
}

TEST(RecordShapes, AreTheMembersAndTypesOfTheGamesRecords) {
  for (const Case& record : kCases) {
    const json& shape = protocol::ShapeOf(record.kind);
    for (const bool low : {false, true}) {
      const json sample = Sample(shape, low);
      EXPECT_EQ(protocol::WrongMember(record.kind, sample), std::nullopt) << record.name;
      // The limits must survive the reading, so a game member narrower than its shape can show up
      // as a refusal.
      const auto written = record.readBack(sample);
      ASSERT_TRUE(written) << "the game cannot read a " << record.name << " of the service's types";
      ExpectSameMembers(record, sample, *written, shape, json::json_pointer());
    }
  }
}

TEST(RecordShapes, RefuseEachMemberThatTheGameCannotRead) {
  for (const Case& record : kCases) {
    const json& shape = protocol::ShapeOf(record.kind);
    const json sample = Sample(shape, false);
    EachMember(shape, json::json_pointer(), "",
               [&](const json::json_pointer& pointer, const std::string& at, const json& type) {
                 // For an object or an array the comparison with "text" is false, so those are
                 // replaced by a string too.
                 std::vector<json> wrong{type == "text" ? json(5) : json("all of them")};
                 // 1.5 is no integer and 2 to the 40th is beyond 32 bits, though both are numbers.
                 if (type == "whole") wrong.insert(wrong.end(), {1.5, 1LL << 40});
                 // 1e300 is a valid double but overflows a float, so it is wrong for this type
                 // only.
                 if (type == "float") wrong.emplace_back(1e300);
                 for (const json& value : wrong) {
                   json posted = sample;
                   posted[pointer] = value;
                   EXPECT_EQ(protocol::WrongMember(record.kind, posted), at) << value;
                   EXPECT_FALSE(record.readBack(posted)) << record.name << " reads " << at << " as " << value;
                 }
               });
  }
}

}  // namespace
}  // namespace Tamrick
