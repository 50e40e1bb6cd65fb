/*
 * Tests the helpers the rest of the framework builds on: text formatting, the exception switch,
 * the type registry, file access and text functions. Most tests run tables of inputs and expected
 * results, chosen at the borders where the behaviour changes. Failures come in two kinds that
 * callers must tell apart: some calls throw, others log and return null or do nothing.
 * ConsoleCapture makes the second kind visible.
 */
#include <future>

#include "framework/config/property_tree.h"
#include "framework/host/application.h"
#include "framework/utility/cryptography_utility.h"
#include "framework/utility/exceptions.h"
#include "framework/utility/file_utility.h"
#include "framework/utility/reflection_utility.h"
#include "framework/utility/semaphore.h"
#include "framework/utility/text_utility.h"
#include "support/console_capture.h"
#include "support/framework_setup.h"

namespace {

using namespace Halvory;
using namespace Halvory::Utility;

TEST(Format, FillsPlaceholdersAndRefusesMalformedTexts) {
  // Doubled braces stand for single ones, so {{{0}}} with 5 gives {5}. A positive width pads on
  // the left and a negative one on the right, and é counts as one character although it takes two
  // bytes.
  EXPECT_EQ(Format("{1}{{{0}}} {0:N0} [{2,3}|{2,-3}] {3}", 5, "a", "é", 0.5f), "a{5} 5 [  é|é  ] 0.5");
  // Only one argument is passed, so even the well-formed {1} must fail. The enormous width is
  // refused instead of being padded.
  for (const char* format : {"{1}", "{0", "}", "{}", "{a}", "{-1}", "{0,x}", "{0,99999999}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(Exceptions, AreLoggedOrThrownAsTheSwitchSays) {
  test::ConsoleCapture console;
  Semaphore semaphore;
  std::string heard;
  semaphore.Locked.AddPermanent([&] { heard += '('; });
  semaphore.Unlocked.AddPermanent([&] { heard += ')'; });
  // Locked is heard only on the step from 0 to 1 and Unlocked only on the return to 0, so two
  // raises and two releases give one pair. The third release finds 0, and at this point the error
  // is logged, not thrown.
  for (const char step : std::string_view("++---")) step == '+' ? semaphore.Raise() : semaphore.Release();
  EXPECT_EQ(heard, "()");
  EXPECT_EQ(console.Count("Exception has not been thrown! Semaphore exception: Value is 0"), 1);

  PropertyTree diagnostics;
  // Upper case is deliberate input: the value is read without regard to case.
  auto* throwExceptions = diagnostics.AddProperty("throwExceptions", "TRUE");
  Exceptions::Initialize(&diagnostics);
  EXPECT_THROW(semaphore.Release(), InvalidOperationError);
  // The switch follows the property after Initialize, so changing the value takes effect without
  // another call.
  throwExceptions->SetValue("false");
  EXPECT_NO_THROW(semaphore.Release());
  // Without a tree the switch stands at throwing.
  Exceptions::Initialize(nullptr);
  EXPECT_THROW(semaphore.Release(), InvalidOperationError);
}

TEST(TypeRegistry, ResolvesFormerArrayAndGenericNames) {
  test::FrameworkSetup setup;
  test::ConsoleCapture console;
  ReflectionUtility::Register<std::optional<PropertyTree*>>("Kit.Box`1[[Halvory.PropertyTree]]")
      .FormerlyKnownAs("Kit.Crate");
  // Former names are replaced inside arrays and generic arguments too, and version and culture
  // details are ignored. The last generic name lacks the assembly after its brackets, so it is
  // refused even though all its parts are known.
  const std::pair<const char*, const char*> cases[] = {
      {"Halvory.Data.Container", "Halvory.PropertyTree"},
      {"Halvory.Data.Container, Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "Halvory.PropertyTree"},
      {"Halvory.Data.Container[]", "Halvory.PropertyTree[]"},
      {"Kit.Crate`1[[Halvory.Data.Container, Core]], Core", "Kit.Box`1[[Halvory.PropertyTree]]"},
      {"Kit.Box`1[[Nobody]], Core", ""},
      {"Kit.Box`1[[Halvory.Data.Container]]", ""},
      {"", ""},
  };
  for (const auto& [name, resolved] : cases) {
    const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(name);
    // Null is turned into an empty text, so unresolved names can be listed in the same table.
    EXPECT_EQ(type ? type->FullName() : "", resolved) << name;
  }
  EXPECT_EQ(console.Count("Unknown type 'Nobody' while resolving generic type."), 1);
  EXPECT_EQ(console.Count("Generic types names are required to have assembly name specified"), 1);
}

TEST(TypeRegistry, CreatesObjectsAsAnyOfTheirBases) {
  struct IHorn {
    virtual ~IHorn() = default;
    virtual int Volume() const = 0;
  };
  // As the first base it pushes IHorn to another address within Car. The registry must therefore
  // convert the pointer properly; merely reinterpreting it would call through the wrong table.
  struct Body {
    virtual ~Body() = default;
    int mass = 900;
  };
  struct Car : Body, IHorn {
    // The default argument lets Car be made without arguments. Making one with an int must be
    // registered separately, which WithConstructor does.
    explicit Car(int volume = 1) : volume(volume) {}
    int Volume() const override { return volume; }
    int volume;
  };
  struct Bus : Car {};
  const Type* horn = &ReflectionUtility::RegisterInterface<IHorn>("IHorn");
  const Type* car = &ReflectionUtility::Register<Car, IHorn>("Car").WithConstructor<Car, int>();
  const Type* bus = &ReflectionUtility::Register<Bus, Car>("Bus");

  // Bus is registered only as a Car, yet it is found as an IHorn through Car's own registration.
  EXPECT_EQ(ReflectionUtility::CreateInstance<IHorn>("Bus")->Volume(), 1);
  EXPECT_EQ(ReflectionUtility::CreateInstance<IHorn>(car, 7)->Volume(), 7);
  // A Car is no Bus, and an interface cannot be created: both give null.
  EXPECT_EQ(ReflectionUtility::CreateInstance<Bus>("Car"), nullptr);
  EXPECT_EQ(ReflectionUtility::CreateInstance<IHorn>(horn), nullptr);
  // By default the interface itself is left out. The options in the next line let it in and
  // exclude bus by its id.
  EXPECT_EQ(ReflectionUtility::GetInheritingTypes<IHorn>(), (std::vector{car, bus}));
  EXPECT_EQ(ReflectionUtility::GetInheritingTypes<IHorn>({false, true, true, {bus->Id()}}), (std::vector{horn, car}));
}

TEST(Files, AreWrittenMovedAndReadUnderTheirDirectory) {
  test::FrameworkSetup setup;
  test::ConsoleCapture console;
  constexpr auto Data = TargetDirectory::PersistentDataPath;
  // The three leading bytes are a UTF-8 byte order mark, which does not come back when the text is
  // read.
  FileUtility::WriteTextFile("a/b.json", "\xEF\xBB\xBFone", Data);
  FileUtility::WriteTextFile("c", "two", Data);
  // The target exists, so the move is logged and the source stays, which the next move relies on.
  // That one also creates the missing folder d.
  FileUtility::MoveFile("a/b.json", "c", Data);
  EXPECT_EQ(console.Count("Cannot move file to the occupied path."), 1);
  FileUtility::MoveFile("a/b.json", "d/e", Data);
  EXPECT_EQ(FileUtility::ReadTextFile("d/e", Data), "one");
  EXPECT_EQ(FileUtility::ReadTextFile("a/b.json", Data), std::nullopt);
  // c is a file, so nothing can be placed beneath it, and this failure is thrown.
  EXPECT_THROW(FileUtility::WriteTextFile("c/under a file", "", Data), IoError);

  std::promise<void> written;
  FileUtility::WriteTextFileAsync("c", "older", Data);
  // Both writes go to one file and must land in the order of the calls. Waiting for the second
  // callback is enough only because of that order.
  FileUtility::WriteTextFileAsync("c", "newer", Data, [&] { written.set_value(); });
  written.get_future().wait();
  EXPECT_EQ(setup.data.Read("c"), "newer");
}

TEST(Files, PackedOnesAreReadWholeAndNeverChanged) {
  test::TempFolder folder;
  test::ConsoleCapture console;
  constexpr auto Packed = TargetDirectory::StreamingAssets;
  Host::Application::DataPath = folder / "split_1.apk";
  folder.Write("base.apk/assets/large", std::string(300000, 'x'));
  folder.Write("split_1.apk/assets/a/lines", "1\r\n2");

  EXPECT_EQ(FileUtility::GetGlobalPathToFile("a/b", Packed), "jar:file://" + folder / "split_1.apk!/assets/a/b");
  // The file lies in base.apk, not in the archive DataPath names. FileExists does not find it but
  // reading does, so false here is no proof that a read would fail.
  EXPECT_FALSE(FileUtility::FileExists("large", Packed));
  EXPECT_EQ(FileUtility::ReadBinaryFile("large", Packed).value().size(), 300000u);
  // Packed files are read-only: writing and deleting are each logged and skipped, which makes the
  // count 2.
  FileUtility::WriteTextFile("a/lines", "", Packed);
  FileUtility::DeleteDirectory("a", Packed);
  // Reading as text turns each line end into \n and adds one after the last line.
  EXPECT_EQ(FileUtility::ReadTextFile("a/lines", Packed), "1\n2\n");
  EXPECT_EQ(console.Count("in runtime!"), 2);
}

TEST(Text, ChangesCaseFindsRightToLeftAndDigests) {
  // Blanks at both ends are removed, and a letter after a full stop becomes a capital even with no
  // blank between, as in "..X".
  const std::pair<const char*, const char*> sentences[] = {{" hello WORLD. how are YOU", "Hello world. How are you"},
                                                           {"a. b.", "A. B."},
                                                           {"a..", "A.."},
                                                           {"   ", ""},
                                                           {"éÉ. .x", "Éé..X"}};
  for (const auto& [text, expected] : sentences)
    EXPECT_EQ(TextUtility::ToCase(text, TextCaseFormat::SentenceCase), expected);
  EXPECT_EQ(TextUtility::ToCase("big AIR", TextCaseFormat::TitleCase), "Big Air");
  // In Turkish the capital of i keeps its dot, so the culture must be used and not the plain
  // mapping.
  EXPECT_EQ(TextUtility::ToCase("i", TextCaseFormat::UpperCase, *engine::Culture::Find("tr-TR")), "İ");

  test::ConsoleCapture console;
  // U+05D0 and U+10B7F count as right-to-left, while the neighbours tested below, U+05BF and
  // U+10B80, do not.
  for (const char* text : {"a\u05D0", "\u200F", "\U00010B7F"})
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft(text));
  // A genuine U+FFFD is ordinary text. The lone byte D7 is broken UTF-8: it is logged once and the
  // answer is false, although a Hebrew letter follows.
  for (const char* text : {"", "é\uFFFD", "\u05BF\U00010B80", "\xD7 \u05D0"})
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft(text));
  EXPECT_EQ(console.Count("Exception in Right-To-Left text validation."), 1);

  // Lengths on both sides of where the padding needs a second block.
  const std::pair<std::string, const char*> digests[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // A block has 64 bytes. 55 bytes plus one marker byte and eight for the length fill it exactly,
  // so 56 already need a second one.
  for (const auto& [text, digest] : digests) EXPECT_EQ(CryptographyUtility::MD5(text), digest) << text.size();
}

}  // namespace
