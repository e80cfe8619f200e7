/*
 * Fixes how a record looks as JSON and which texts are accepted when reading one. Sample names its
 * fields once in Members, which serves both directions, and its defaults show what reading left
 * alone.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Side : uint8_t { Left, Right };

struct Sample {
  int count = 7;
  float weight = 0.1f;
  Side side = Side::Left;
  std::optional<std::string> error;
  std::vector<Vec2> points;
  std::string order;

  void Members(JsonMembers& json) {
    json("count", count);
    json("weight", weight);
    json("side", side);
    json("error", error);
    json("points", points);
    // Both properties share a setter that appends, so order records the sequence in which the
    // setters ran.
    json.Property("First", this, &Sample::Name, &Sample::SetName);
    json.Property("Second", this, &Sample::Name, &Sample::SetName);
    json.Computed("Twice", this, &Sample::Twice);
  }
  std::string Name() const { return order; }
  void SetName(const std::string& name) { order += name; }
  int Twice() const { return 2 * count; }
};

TEST(JsonRecords, AreWrittenInOrderAndInAscii) {
  EXPECT_EQ(ToJson(Sample{.side = Side::Right, .points = {{1, 2.5}}, .order = "Zoë"}),
            R"({"count":7,"weight":0.1,"side":1,"error":null,"points":[{"x":1.0,"y":2.5}],)"
            R"("First":"Zo\u00eb","Second":"Zo\u00eb","Twice":14})");
}

TEST(JsonRecords, SettersRunInTheOrderOfTheTextAndOtherMembersAreTolerated) {
  // "Second" comes first in the text, so the result is "ba". The null leaves weight at its
  // default, and the wrongly typed "Twice" does no harm because a computed member is only written.
  const auto sample =
      FromJson<Sample>(R"({"Second":"b","unknown":[{}],"Twice":"x","First":"a","weight":null})");
  EXPECT_EQ(sample.value().order, "ba");
  EXPECT_EQ(sample->count, 7);
  EXPECT_EQ(sample->weight, 0.1f);
}

TEST(JsonRecords, NullIsToldFromEmpty) {
  EXPECT_EQ(FromJson<Sample>(R"({"error":""})").value().error, "");
  EXPECT_EQ(FromJson<Sample>(R"({"error":null})").value().error, std::nullopt);
}

TEST(JsonRecords, TextThatIsNotTheRecordIsRefused) {
  // This is well-formed and sits under an unknown name, so its depth alone is the reason to refuse
  // it.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"b":1})";
  // Several numbers would fit only by wrapping or overflowing: 256 would become 0 in the enum's
  // byte, 3000000000 exceeds an int, and 1e39 exceeds a float.
  for (const char* text :
       {"", "null", "[]", "{", R"({"count":"7"})", R"({"count":1.5})", R"({"count":3000000000})",
        R"({"count":18446744073709551615})", R"({"side":256})", R"({"weight":1e39})", R"({"weight":1e999})",
        R"({"points":{}})", "{\"error\":\"\xff\"}", deep.c_str()}) {
    EXPECT_FALSE(FromJson<Sample>(text)) << std::string_view(text).substr(0, 40);
  }
}

}  // namespace
}  // namespace engine
