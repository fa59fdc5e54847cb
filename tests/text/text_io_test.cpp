// SPDX-License-Identifier: GPL-3.0-or-later
// Field reader, code page, numeric conversions, paths and atomic writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "locale_util.h"
#include "test_util.h"
#include "text/codepage.h"
#include "text/fields.h"
#include "text/file_io.h"
#include "text/numbers.h"
#include "text/paths.h"

namespace tavik {
namespace {

// Pulls fields from a FieldReader until Next returns an empty optional, so an empty text yields an
// empty vector.
std::vector<std::string> AllFields(std::string_view text) {
  FieldReader reader(text);
  std::vector<std::string> out;
  while (auto f = reader.Next()) out.push_back(*f);
  return out;
}

// The cases show that quotes are stripped and bare fields lose their outer spaces but keep inner
// ones. CRLF, a lone LF and a lone CR each end a field like a comma. An unclosed quote runs to the
// end of the text, text between a closing quote and the next comma is dropped, and two commas in a
// row give an empty field.
TEST(FieldReader, ReadsQuotedAndBareFieldsAcrossLineEnds) {
  struct Case {
    std::string_view text;
    std::vector<std::string> fields;
  } cases[] = {
      {"\"2\",0,\"30\"\r\n", {"2", "0", "30"}},
      {"\"a b\",  7,x y\r\n", {"a b", "7", "x y"}},
      {"\"a\",\"b\"\r\n\"c\",\"\"\r\n", {"a", "b", "c", ""}},
      {"1\n2\n3\n", {"1", "2", "3"}},           // LF alone
      {"1\r2", {"1", "2"}},                    // CR alone
      {"\"x,y\",z", {"x,y", "z"}},              // comma inside quotes
      {"\"unclosed", {"unclosed"}},
      {"\"q\"junk,next", {"q", "next"}},        // text after a closing quote
      {"a,,b", {"a", "", "b"}},
      {"", {}},
  };
  // Streaming the case text names the failing input in the report.
  for (const auto& c : cases) {
    EXPECT_EQ(AllFields(c.text), c.fields) << c.text;
  }
}

TEST(CodePage, DecodesAndEncodesWestern) {
  // The literal is split after \xC7 because 'a' is a hex digit and would otherwise be read as part
  // of that escape.
  const std::string bytes = "r\xE9installer \xC7" "a \x80 \x9C";
  const std::string utf8 = Cp1252ToUtf8(bytes);
  EXPECT_EQ(utf8, "réinstaller Ça € œ");
  EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Byte 0 is left out; every other byte value must come back unchanged, so decoding maps no two
  // bytes to the same character.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage, RefusesWhatTheCodePageCannotHold) {
  // Utf8ToCp1252 returns an empty optional, not a lossy string, for characters outside the code
  // page, for a sequence cut short and for bytes that are not UTF-8.
  EXPECT_FALSE(Utf8ToCp1252("日本").has_value());
  EXPECT_FALSE(Utf8ToCp1252("\xC3").has_value());      // cut short
  EXPECT_FALSE(Utf8ToCp1252("\xFF\xFE").has_value());  // not UTF-8
}

// The conversions read and write the same numbers whatever the C library's
// locale: the game runs under the player's, where the decimal separator of
// strtod and printf is a comma.
using Numbers = test::UnderLocale<>;
// Every Numbers test runs once for each entry of test::kGameLocales, named by LocaleTestName.
INSTANTIATE_TEST_SUITE_P(Locales, Numbers, ::testing::ValuesIn(test::kGameLocales),
                         test::LocaleTestName);

// LeadingNumber reads as much of a number as it can from the start. It skips spaces even inside it
// ("1 2 3" gives 123), takes only '.' as the separator ("3,5" gives 3), accepts 'd' as an exponent
// letter ("2d2" gives 200) and drops a dangling exponent ("1e" gives 1). Text without digits, and
// underflow, give 0.
TEST_P(Numbers, LeadingNumber) {
  struct Case {
    std::string_view text;
    double value;
  } cases[] = {
      {"812", 812},    {" 812   ", 812}, {"12abc", 12}, {"abc", 0},     {"", 0},
      {"-7", -7},      {"3.5", 3.5},     {"3,5", 3},    {"1 2 3", 123}, {"1e3", 1000},
      {"1e", 1},       {"  -", 0},       {".5", 0.5},   {"0.50", 0.5},  {"-2.25x", -2.25},
      {"1.5e-1", 0.15}, {"2d2", 200},    {"+4", 4},     {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
  // Overflow gives a signed infinity here, where ParseNumber refuses it.
  EXPECT_EQ(LeadingNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LeadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

// ParseNumber accepts only a text that is wholly a number once outer spaces are trimmed. '.' is
// always a separator and the given character is one too. A bare leading or trailing separator is
// allowed ("5," and ",75"), underflow gives 0 and overflow gives nullopt.
TEST_P(Numbers, ParseNumberNeedsTheWholeText) {
  struct Case {
    std::string_view text;
    char separator;
    std::optional<double> value;
  } cases[] = {
      {"16744576", ',', 16744576.0},
      {" 30 ", ',', 30.0},
      {"1,25", ',', 1.25},
      {"1.25", ',', 1.25},
      {"1.25", '.', 1.25},
      {"0,50", ',', 0.5},
      {"-0,5", ',', -0.5},
      {"5,", ',', 5.0},
      {",75", ',', 0.75},
      {"1,5e2", ',', 150.0},
      {"1e-400", ',', 0.0},         // too small: zero, as the conversion underflows
      {"1,25", '.', std::nullopt},  // the comma is no separator here
      {"", ',', std::nullopt},
      {",", ',', std::nullopt},
      {"blue", ',', std::nullopt},
      {"12x", ',', std::nullopt},
      {"1 2", ',', std::nullopt},
      {"1e400", ',', std::nullopt},  // too large for a double
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text, c.separator), c.value) << c.text;
}

// Halves round to even (2.5 to 2, -2.5 to -2) before the range check. 32767.5 rounds to 32768 and
// is refused, -32768.5 rounds to the even -32768 and is kept, and -32768.6 rounds to -32769 and is
// refused.
TEST_P(Numbers, ConvertsToIntegersWithHalvesToEvenWithinTheirRange) {
  struct Case {
    double in;
    std::optional<int> out;
  } cases16[] = {
      {0.5, 0},        {1.5, 2},       {2.5, 2},         {3.5, 4},           {-2.5, -2},
      {12.4, 12},      {37.6, 38},     {32767, 32767},   {32767.4, 32767},   {32767.5, std::nullopt},
      {32768, std::nullopt},           {-32768, -32768}, {-32768.4, -32768}, {-32768.5, -32768},
      {-32768.6, std::nullopt},        {-32769, std::nullopt},
  };
  for (const auto& c : cases16) {
    const auto got = ToInt16(c.in);
    // The result is rewrapped as optional<int> so it compares with the case's expected value.
    EXPECT_EQ(got ? std::optional<int>(*got) : std::nullopt, c.out) << c.in;
  }
  struct Case32 {
    double in;
    std::optional<int32_t> out;
  } cases32[] = {
      {2147483647.0, 2147483647},  {2147483647.5, std::nullopt}, {2147483648.0, std::nullopt},
      {-2147483648.0, INT32_MIN},  {-2147483649.0, std::nullopt}, {3e9, std::nullopt},
  };
  // 2147483647.5 rounds to the even 2147483648, one past INT32_MAX, so it gives nullopt like the
  // values already outside.
  for (const auto& c : cases32) EXPECT_EQ(ToInt32(c.in), c.out) << c.in;
  // The text forms parse with the given separator, then round and range-check as above: "2,5"
  // reads 2.5 and rounds to 2, while "32768" and "seven" give no value.
  EXPECT_EQ(TextToInt16("7", ','), 7);
  EXPECT_EQ(TextToInt16("32767", ','), 32767);
  EXPECT_EQ(TextToInt16("2,5", ','), 2);
  EXPECT_FALSE(TextToInt16("32768", ','));
  EXPECT_FALSE(TextToInt16("seven", ','));
  EXPECT_EQ(TextToInt32("16744576", ','), 16744576);
  EXPECT_FALSE(TextToInt32("2147483648", ','));
}

// Two decimals with halves away from zero: 0.125 gives 0.13 and -0.125 gives -0,13. The float
// quotient 30/7, about 4.2857, gives 4.29.
TEST_P(Numbers, FormatsTwoDecimalsWithTheSeparator) {
  struct Case {
    double value;
    char separator;
    std::string_view text;
  } cases[] = {
      {1.0, ',', "1,00"},
      {1.25, ',', "1,25"},
      {30.0f / 7.0f, '.', "4.29"},
      {24.0, ',', "24,00"},
      {0.5f, ',', "0,50"},
      {0.125, '.', "0.13"},  // the half goes away from zero
      {-0.125, ',', "-0,13"},
      {0.0, ',', "0,00"},
      // Decimal halves a double holds a hair below: the text the value prints
      // with decides, not its binary noise.
      {1.005, ',', "1,01"},
      {1.015, '.', "1.02"},
      {2.675, ',', "2,68"},
      {0.285, ',', "0,29"},
      {-1.005, ',', "-1,01"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatTwoDecimals(c.value, c.separator), c.text) << c.value;
}

TEST(Paths, JoinWithOneSeparator) {
  // A slash is added only when the directory lacks one, so the root and a trailing slash give no
  // doubled separator.
  EXPECT_EQ(DataPath("/home/ana/jeu", "tavik98.INI"), "/home/ana/jeu/tavik98.INI");
  EXPECT_EQ(DataPath("/", "tavik98.INI"), "/tavik98.INI");
  EXPECT_EQ(DataPath("/home/ana/jeu/", "tavik98.INI"), "/home/ana/jeu/tavik98.INI");
  // A language of "0" gives the da suffix, and any other language, such as "1" or "5", gives dk.
  EXPECT_EQ(DictionaryFileName("0", 6), "tavik98.da6");
  EXPECT_EQ(DictionaryFileName("0", 7), "tavik98.da7");
  EXPECT_EQ(DictionaryFileName("1", 6), "tavik98.dk6");
  EXPECT_EQ(DictionaryFileName("5", 7), "tavik98.dk7");
  EXPECT_EQ(ScoreFileName(6), "tavik98.SC6");
  EXPECT_EQ(SavedGameFileName(7), "tavik98.SA7");
  EXPECT_EQ(WordLengthOf("6"), 6);
  EXPECT_EQ(WordLengthOf("7"), 7);
  // A word length that is not a number falls back to 7.
  EXPECT_EQ(WordLengthOf("x"), 7);
}

// The directory the game was started in, the root included; files are
// joined to it with one slash.
TEST(Paths, CurrentRepertoireIsTheWorkingDirectory) {
  // The starting directory is kept so that it can be restored after the loop.
  const std::filesystem::path before = std::filesystem::current_path();
  test::TempDir dir;
  // The temporary directory is compared in canonical form, the form the working directory is
  // reported in.
  const std::string real = std::filesystem::canonical(dir.path()).string();
  for (const std::string& where : {real, std::string("/")}) {
    std::filesystem::current_path(where);
    EXPECT_EQ(CurrentRepertoire(), where);
    // At the root the join must give "/tavik98.INI", not a doubled slash.
    EXPECT_EQ(DataPath(CurrentRepertoire(), "tavik98.INI"),
              (where == "/" ? "" : where) + "/tavik98.INI");
  }
  // Restored before dir goes out of scope, so later tests do not run inside a removed directory.
  std::filesystem::current_path(before);
}

class AtomicWrite : public ::testing::Test {
 protected:
  // Clearing the hook after each test keeps a fault set by one test from reaching the next.
  void TearDown() override { SetWriteFaultHookForTesting({}); }
  test::TempDir dir_;
};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
  const std::string path = dir_.File("f.txt");
  test::WriteBytes(path, "old");
  ASSERT_TRUE(WriteFileAtomically(path, "new content"));
  EXPECT_EQ(test::ReadBytes(path), "new content");
  // One entry left means the temporary file used for the write was removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(AtomicWrite, AFailingWriteKeepsTheOldFileWhole) {
  const std::string path = dir_.File("f.txt");
  test::WriteBytes(path, "old");
  const std::string big(200 * 1024, 'x');
  // The hook lets writing go on only while the offset is below fail_at, so the three runs fail at
  // the first byte, at 64 KiB and at 128 KiB into the 200 KiB content. Each must leave the old
  // file whole and no temporary behind.
  for (size_t fail_at : {size_t{0}, size_t{64 * 1024}, size_t{128 * 1024}}) {
    SetWriteFaultHookForTesting([fail_at](size_t offset) { return offset < fail_at; });
    EXPECT_FALSE(WriteFileAtomically(path, big));
    EXPECT_EQ(test::ReadBytes(path), "old");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(AtomicWrite, FailsInAMissingDirectory) {
  EXPECT_FALSE(WriteFileAtomically(dir_.File("gone/f.txt"), "x"));
}

TEST_F(AtomicWrite, KeepsThePermissionsOfTheReplacedFile) {
  const std::string path = dir_.File("f.txt");
  test::WriteBytes(path, "old");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(FileIo, ReadsMissingFileAsNothing) {
  test::TempDir dir;
  EXPECT_FALSE(ReadFileBytes(dir.File("none")).has_value());
  EXPECT_FALSE(FileExists(dir.File("none")));
  // FileExists is true only for files, so a directory that exists still reports false.
  EXPECT_FALSE(FileExists(dir.path()));  // a directory is not a data file
}

}  // namespace
}  // namespace tavik
