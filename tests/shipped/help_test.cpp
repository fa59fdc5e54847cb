// SPDX-License-Identifier: GPL-3.0-or-later
// The two help pages of a fresh installation: each is HTML written as
// well-formed XML in UTF-8, self-contained, in its own language, and names
// every command of the bar by its caption in that language and every file the
// game keeps in its directory.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dictionary/attempt_list.h"
#include "dictionary/draw_memory.h"
#include "settings/game_settings.h"
#include "text/file_io.h"
#include "text/paths.h"
#include "text/text_table.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;

struct HelpPage {
  std::string_view name;  // without ".html", as the help command is given it
  const char* lang;       // the page's lang attribute
  int langage;            // the Langage value that opens it
};

void PrintTo(const HelpPage& page, std::ostream* os) {
  *os << page.name;
}

const HelpPage kPages[] = {
    {kHelpFileFrench, "fr", 0},
    {kHelpFileEnglish, "en", 1},
};

// What the checks need from one page, gathered in one pass of the reader.
struct ParsedPage {
  QString error;  // empty when the page is well-formed
  QString doctype;
  QString root;
  QString lang;
  bool charset_utf8 = false;
  std::vector<QString> forbidden;  // script and link elements, outside references
  QString text;                    // all character data, blanks collapsed
};

ParsedPage Parse(const QByteArray& bytes) {
  ParsedPage page;
  QXmlStreamReader reader(bytes);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isDTD()) {
      page.doctype = reader.dtdName().toString();
    } else if (reader.isStartElement()) {
      const QString name = reader.name().toString().toLower();
      const QXmlStreamAttributes attributes = reader.attributes();
      if (page.root.isEmpty()) {
        page.root = name;
        page.lang = attributes.value("lang").toString();
      }
      if (name == "meta" && attributes.value("charset").toString().toLower() == "utf-8")
        page.charset_utf8 = true;
      if (name == "script" || name == "link" || name == "iframe" || name == "object" ||
          name == "embed")
        page.forbidden.push_back("<" + name + ">");
      for (const QXmlStreamAttribute& attribute : attributes) {
        const QString key = attribute.name().toString().toLower();
        const QString value = attribute.value().toString();
        if (key == "src" || (key == "href" && !value.startsWith('#')) || key.startsWith("on"))
          page.forbidden.push_back(key + "=\"" + value + "\"");
      }
    } else if (reader.isCharacters()) {
      page.text += reader.text();
      page.text += ' ';
    }
  }
  if (reader.hasError()) {
    page.error = QString("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
  }
  page.text = page.text.simplified();
  return page;
}

class ShippedHelpTest : public testing::TestWithParam<HelpPage> {
 protected:
  void SetUp() override {
    const fs::path path =
        fs::path(TAVIK_SOURCE_DIR) / "data" / (std::string(GetParam().name) + ".html");
    const std::optional<std::string> bytes = ReadFileBytes(path.string());
    ASSERT_TRUE(bytes.has_value()) << "missing help page " << path;
    bytes_ = QByteArray::fromStdString(*bytes);
    page_ = Parse(bytes_);
  }

  QByteArray bytes_;
  ParsedPage page_;
};

TEST_P(ShippedHelpTest, IsWellFormedSelfContainedHtmlInItsLanguage) {
  EXPECT_TRUE(page_.error.isEmpty()) << page_.error.toStdString();

  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8(bytes_);
  EXPECT_FALSE(utf8.hasError() || decoded.isEmpty()) << "not valid UTF-8";

  EXPECT_EQ(page_.doctype.toStdString(), "html");
  EXPECT_EQ(page_.root.toStdString(), "html");
  EXPECT_EQ(page_.lang.toStdString(), GetParam().lang);
  EXPECT_TRUE(page_.charset_utf8) << "no <meta charset=\"utf-8\"/>";
  for (const QString& item : page_.forbidden)
    ADD_FAILURE() << "not self-contained: " << item.toStdString();
}

TEST_P(ShippedHelpTest, NamesEveryCommandOfTheBarInItsLanguage) {
  // Button 0 shows one of three captions by the state of the game; buttons 1
  // to 6 keep theirs.
  const TextId captions[] = {TextId::kNewGame,     TextId::kStopGame, TextId::kStopSave,
                             TextId::kAdjustments, TextId::kScores,   TextId::kDictionary,
                             TextId::kSounds,      TextId::kAbout,    TextId::kHelp};
  for (const TextId id : captions) {
    const std::string& caption = Text(id, GetParam().langage == 1);
    ASSERT_FALSE(caption.empty()) << "no text for " << static_cast<int>(id);
    EXPECT_TRUE(page_.text.contains(QString::fromStdString(caption)))
        << "the caption \"" << caption << "\" is not named";
  }
}

TEST_P(ShippedHelpTest, NamesEveryFileOfTheGameDirectory) {
  std::vector<std::string> names = {std::string(kSettingsFileName)};
  for (const int length : {6, 7}) {
    names.push_back(DictionaryFileName("0", length));
    names.push_back(DictionaryFileName("1", length));
    names.push_back(ScoreFileName(length));
    names.push_back(SavedGameFileName(length));
    names.push_back(AttemptListFileName("0", length));
    names.push_back(AttemptListFileName("1", length));
  }
  names.emplace_back(kDrawMemoryFileName);
  for (const std::string_view sound : kDefaultSoundFiles) names.emplace_back(sound);
  for (const std::string& name : names) {
    EXPECT_TRUE(page_.text.contains(QString::fromStdString(name)))
        << "the file " << name << " is not named";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedHelp, ShippedHelpTest, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<HelpPage>& info) {
                           return std::string(info.param.lang);
                         });

// The parser above must see the faults it is there to catch.
TEST(ShippedHelpParser, SeesTheFaultsOfABrokenPage) {
  const ParsedPage unclosed =
      Parse("<!DOCTYPE html><html lang=\"fr\"><body><p>texte</body></html>");
  EXPECT_FALSE(unclosed.error.isEmpty());

  const ParsedPage html_entity = Parse("<!DOCTYPE html><html lang=\"fr\"><p>a&nbsp;b</p></html>");
  EXPECT_FALSE(html_entity.error.isEmpty());

  const ParsedPage outside = Parse(
      "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"UTF-8\"/>"
      "<script>x()</script><link href=\"style.css\"/></head>"
      "<body><a href=\"#files\">files</a><img src=\"a.png\"/></body></html>");
  EXPECT_TRUE(outside.error.isEmpty()) << outside.error.toStdString();
  EXPECT_TRUE(outside.charset_utf8);
  EXPECT_EQ(outside.lang.toStdString(), "en");
  std::vector<std::string> forbidden;
  for (const QString& item : outside.forbidden) forbidden.push_back(item.toStdString());
  EXPECT_EQ(forbidden, (std::vector<std::string>{"<script>", "<link>", "href=\"style.css\"",
                                                 "src=\"a.png\""}));
}

}  // namespace
}  // namespace tavik
