/*
 * Tests JSON in both directions: text to property tree and back, and text to described objects and
 * back. The types in Halvory::Shapes supply one field for each kind of value the serializer must
 * handle, among them a polymorphic list whose elements name their type in the text. DrawingJson is
 * the reference text: it is read, written, cut short and randomly damaged. Broken syntax must
 * raise InvalidJsonFormatException, while sound syntax with unsuitable values is logged and filled
 * with defaults.
 */
#include "framework/json/json.h"

#include <random>

#include "framework/json/json_property.h"
#include "support/console_capture.h"

namespace Halvory::Shapes {

enum class Fill { Hollow, Solid };
std::span<const EnumName<Fill>> EnumNames(Fill) {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static constexpr EnumName<Fill> names[] = {{Fill::Hollow, "Hollow"}, {Fill::Solid, "Solid"}};
  return names;
}

// Abstract, so an element of this type can be created only if the text names a registered class
// for it.
struct Shape {
  virtual ~Shape() = default;
  virtual void DescribeFields(FieldTable& fields) = 0;
};

struct Circle : Shape {
  void DescribeFields(FieldTable& fields) override { fields.Add("radius", radius); }
  float radius = 1;
};

// Counts its constructions, so a test can prove that a type named in the text but unfit for its
// place is never even created.
struct Stranger {
  Stranger() { ++made; }
  static inline int made = 0;
};

struct Drawing {
  void DescribeFields(FieldTable& fields) {
    // The JSON key differs from the field's name. Writing uses "t", and reading accepts "title" as
    // well.
    fields.Add("title", title).SerializeToJsonAs("t");
    fields.Add("layer", layer);
    fields.Add("fill", fill);
    // Same type as fill, but written as a name instead of a number.
    fields.Add("namedFill", namedFill).SerializeToJsonAsString();
    fields.Add("visible", visible);
    fields.Add("grid", grid);
    fields.Add("notes", notes);
    fields.Add("shapes", shapes);
    fields.Add("saved", saved);
  }

  std::optional<std::string> title;
  uint8_t layer = 7;
  Fill fill = Fill::Solid, namedFill = Fill::Solid;
  bool visible = true;
  std::vector<std::vector<int>> grid;
  std::map<int, std::string> notes;
  std::vector<std::shared_ptr<Shape>> shapes;
  Serialization::Json::DateTime saved;
};

}  // namespace Halvory::Shapes

namespace {

using namespace Halvory::Shapes;
using Halvory::Json;
using Halvory::Serialization::Json::InvalidJsonFormatException;
using Types = Halvory::Utility::ReflectionUtility;

// Spelled just as the writer spells it, with the escaped slash, the escaped U+2028 and the plain
// é, since the test compares whole strings. A single closing brace ends it, so no shorter
// beginning of it is complete.
const std::string DrawingJson =
    R"({"t":"a\"b\n\u2028é","layer":200,"fill":0,"namedFill":"Hollow","visible":false,"grid":[[1,-2],[]],)"
    R"("notes":{"3":"x\/y"},"shapes":[{"core_InstanceType":"Halvory.Shapes.Circle","radius":0.1},null],)"
    R"("saved":"12/31/2024 23:59:00"})";

std::string Rewritten(std::string_view text) {
  return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(text));
}

TEST(Json, AnObjectSurvivesReadingAndWriting) {
  // The type name in the text can be resolved only after this registration.
  Types::Register<Circle, Shape>("Halvory.Shapes.Circle");
  const auto drawing = Json::DeserializeFromString<Drawing>(DrawingJson);
  EXPECT_EQ(drawing->title, "a\"b\n\u2028é");
  EXPECT_EQ(drawing->namedFill, Fill::Hollow);
  // The date is read month first and as UTC: one minute before 1735689600, the start of 2025.
  EXPECT_EQ(drawing->saved.unixSeconds, 1735689540);
  // The cast to a reference throws if the element is of another class, so a wrong type cannot pass
  // unnoticed.
  EXPECT_EQ(dynamic_cast<Circle&>(*drawing->shapes.at(0)).radius, 0.1f);
  EXPECT_EQ(Json::SerializeToString(*drawing), DrawingJson);
}

TEST(Json, DataThatDoesNotFitIsLoggedAndDefaulted) {
  test::ConsoleCapture console;
  const auto drawing = Json::DeserializeFromString<Drawing>(
      R"({"title":"by name","layer":256,"fill":"Dotted","grid":5,"notes":{"x":"y"},"unknown":[1],"visible":{}})");
  EXPECT_EQ(drawing->title, "by name");
  // 256 does not fit into eight bits. A value that cannot be converted gives zero, not the 7 the
  // field starts with, and likewise "Dotted" gives Hollow. A key that is absent, like namedFill,
  // leaves the starting value alone.
  EXPECT_EQ(drawing->layer, 0);
  EXPECT_EQ(drawing->fill, Fill::Hollow);
  EXPECT_EQ(drawing->namedFill, Fill::Solid);
  EXPECT_EQ(console.Count("Can't parse and match type for field: layer with value '256'"), 1);
  EXPECT_EQ(console.Lines().size(), 5u);

  // Blank text gives null and a log line instead of an exception.
  EXPECT_EQ(Json::DeserializeFromString<Drawing>(" "), nullptr);
  EXPECT_EQ(console.Count("Can't deserialize as object"), 1);
}

TEST(Json, AnInstanceTypeMustDeriveFromTheRequestedOne) {
  Types::Register<Stranger>("Stranger");
  const auto drawing = Json::DeserializeFromString<Drawing>(R"({"shapes":[{"core_InstanceType":"Stranger"}]})");
  // Stranger does not derive from Shape, so the element becomes null. At the top level the
  // unsuitable name is ignored and a Drawing is made.
  EXPECT_EQ(drawing->shapes.at(0), nullptr);
  EXPECT_NE(Json::DeserializeFromString<Drawing>(R"({"core_InstanceType":"Stranger"})"), nullptr);
  EXPECT_EQ(Stranger::made, 0);
}

TEST(Json, TreesAreWrittenBackSoundly) {
  // Properties are written ahead of containers, so "a" moves to the end, and 1.5e+3 keeps its
  // spelling. A surrogate pair becomes one character, while a control character stays escaped.
  // Bare words and 01, which is no JSON number, come back quoted, and of two equal keys the last
  // value wins.
  const std::pair<const char*, const char*> cases[] = {
      {R"( { "a" : { }, "b" : 1.5e+3 , "c":null } )", R"({"b":1.5e+3,"c":null,"a":{}})"},
      {R"([{"a":1},2,[3],"4"])", R"([{"a":1},2,[3],"4"])"},
      {R"({"k\"\n":"\ud83d\ude00\u00e9\u0001"})", R"({"k\"\n":"😀é\u0001"})"},
      {R"({"a":bare word,"b":01})", R"({"a":"bare word","b":"01"})"},
      {R"({"a":1,"a":2})", R"({"a":2})"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Rewritten(text), written);
  // The brace and comma inside the string must not be taken for structure when the text is
  // indented.
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(R"({"a":"\\","b":["{,"]})"), true),
            "{\n\t\"a\": \"\\\\\",\n\t\"b\": [\n\t\t\"{,\"\n\t]\n}");
}

TEST(Json, MalformedTextNamesItsFault) {
  // The position counts from 0, so the second colon in the first text is at 16, and up to ten
  // characters before it are quoted. The million brackets must end in the format error instead of
  // using up the call stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"abcdefghij":1,:2})",
       "JSON error at '16' 'efghij\":1,': Read a ':' character, but there is no key before it."},
      {"{x}", "JSON error at '1' '{': Read a 'x' character, but because currently not parsing neither key, nor value"},
      {"{} x", "Read a 'x' character"},
      {R"([1"])", "but currently parsing unenquoted value"},
      {R"(["\q"])", "The incoming character 'q' (113) is not a valid escaped character!"},
      {R"(["\u12g4"])", "The incoming unicode sequence '0x12g4' can not be parsed to an integer!"},
      {std::string(1'000'000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    try {
      Json::GetPropertyTreeFromJson(text);
      // Reached only if the text was accepted, which is a failure for all of these.
      ADD_FAILURE() << message;
    } catch (const InvalidJsonFormatException& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(Json, DamagedTextGivesATreeOrTheFormatError) {
  test::ConsoleCapture quiet;
  Types::Register<Circle, Shape>("Halvory.Shapes.Circle");
  // Starts at 1 and stops one short of the full length, so each piece is non-empty and lacks the
  // closing brace.
  for (size_t length = 1; length < DrawingJson.size(); ++length) {
    EXPECT_THROW(Json::GetPropertyTreeFromJson(DrawingJson.substr(0, length)), InvalidJsonFormatException) << length;
  }

  // The fixed seed makes each run try the same texts, so a failure can be repeated.
  std::mt19937 dice(1);
  // The length is given because the last byte is a NUL, at which a plain literal would end.
  const std::string_view bytes("{}[]:,\"\\u09e-`\xff\0", 16);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = DrawingJson;
    // One to three edits, each removing at most two bytes and adding at most one. At most six
    // bytes can go, so the text never gets empty and the remainder is always defined.
    for (int edits = 1 + dice() % 3; edits > 0; --edits)
      text.replace(dice() % text.size(), dice() % 3, dice() % 2, bytes[dice() % bytes.size()]);
    try {
      Json::DeserializeFromString<Drawing>(text);
    } catch (const InvalidJsonFormatException&) {
      continue;
    }
    ++accepted;
    // Whatever was accepted must be written as text that can be read again.
    const std::string written = Rewritten(text);
    ASSERT_NO_THROW(Rewritten(written)) << written;
  }
  // Keeps the loop from passing merely because nearly every text was refused.
  EXPECT_GT(accepted, 1000);
}

}  // namespace
