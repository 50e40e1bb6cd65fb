/*
 * Damages a small level text one value at a time and checks that building a three-dimensional
 * level from it reports the file and the field. ErrorWith makes the change, builds the level and
 * returns the error's message, or an empty string when the level was accepted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/levels/level3d/level_3d.h"

using namespace engine;

namespace {

constexpr std::string_view Sound = R"({"look": "alpine", "start": -40, "track": {"points": [[-50, 5], [0, 0]]},
  "ground": {"points": [[-100, -5], [300, -5]], "section": [[20, 0, 0], [60, 5, 1]]}, "gates": [50, 100, 150],
  "props": [{"kind": "loose", "model": "crate", "z": [20, 80], "every": 30, "on": "ground"}]})";

std::string ErrorWith(std::string_view right, std::string_view wrong) {
  std::string json(Sound);
  json.replace(json.find(right), right.size(), wrong);
  try {
    content::BuildLevel3D(json, Data::Parse(json, "13_test.json"));
  } catch (const DataError& error) {
    return error.what();
  }
  return "";
}

TEST(Level3DFile, AMistakeIsReportedWithItsFileAndField) {
  // Exchanging one known model for another has to succeed. It shows that the base text builds, so
  // the errors below come from the change alone.
  EXPECT_EQ(ErrorWith("crate", "barrel"), "");
  // The last three cases each put a number below the one before it, such as gate 40 after gate 50,
  // in a list that has to rise.
  const std::array<const char*, 3> cases[] = {{"loose", "lose", "kind"},
                                              {"crate", "create", "model"},
                                              {"\"every\": 30", "\"every\": 0", "props"},
                                              {"\"ground\"}", "\"sky\"}", "on"},
                                              {"[50, 100, 150]", "[50, 40, 150]", "gates"},
                                              {"[60, 5, 1]", "[10, 5, 1]", "section"},
                                              {"[0, 0]]", "[-60, 0]]", "points"}};
  for (const auto& [right, wrong, field] : cases) {
    EXPECT_THAT(ErrorWith(right, wrong), testing::AllOf(testing::HasSubstr("13_test.json"), testing::HasSubstr(field)));
  }
}

}  // namespace
