/*
 * Checks that reading data fails with messages that name the file and the exact field, and that a
 * missing resource is reported once.
 */
#include "engine/data/data.h"

#include <gmock/gmock.h>

#include "engine/data/resources.h"
#include "support/console_capture.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFiles, ErrorsNameTheFileAndTheField) {
  const Data level = Data::Parse(R"({"props": [{"at": [1, 2]}, {"at": [1, "x"]}]})", "hill.json");
  EXPECT_EQ(level.List("props")[0]["at"].As<Vec2>(), Vec2(1, 2));
  // The field is absent, so the fallback is returned and nothing is thrown.
  EXPECT_EQ(level.Get("gravity", -9.f), -9);
  EXPECT_THAT([&] { level.List("props")[1]["at"].As<Vec2>(); },
              ThrowsMessage<DataError>("hill.json: props[1].at[1] must be a number"));
  EXPECT_THAT([&] { level["name"]; }, ThrowsMessage<DataError>("hill.json: lacks the field \"name\""));
  // One text is cut off, the other nests 100000 deep, which must end as an ordinary error rather
  // than exhaust the stack.
  for (const std::string& broken : {std::string("{\"a\":"), std::string(100000, '[')}) {
    EXPECT_THAT([&] { Data::Parse(broken, "hill.json"); }, ThrowsMessage<DataError>(HasSubstr("hill.json")));
  }
}

TEST(DataFiles, AMissingResourceIsOneErrorLine) {
  const test::ConsoleCapture console;
  EXPECT_FALSE(Resources::Read("no/such.file"));
  EXPECT_FALSE(Resources::Read("no/such.file"));
  EXPECT_EQ(console.Count("no/such.file"), 1);
}

}  // namespace
