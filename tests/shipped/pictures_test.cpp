// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of a fresh checkout: every PNG the resource file lists exists
// and loads, each picture has the pixel size its control is laid out for (the
// @2x render exactly double), no render is stale or missing beside its SVG
// source, and the desktop icons exist at their sizes.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace {

const QString kSourceDir = QStringLiteral(TAVIK_SOURCE_DIR);
const QString kUiDir = kSourceDir + "/src/ui";
const QString kPictureDir = kSourceDir + "/src/ui/pictures";
const QString kSvgDir = kSourceDir + "/data/pictures";
const QString kIconDir = kSourceDir + "/data/icons/hicolor";

struct QrcEntry {
  QString prefix;
  QString alias;  // the name under the prefix; the file name when empty
  QString file;   // relative to src/ui
};

struct Qrc {
  QString error;  // empty when the file is well-formed
  std::vector<QrcEntry> entries;
};

Qrc ReadQrc(const QString& path) {
  Qrc qrc;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qrc.error = "cannot open " + path;
    return qrc;
  }
  QXmlStreamReader reader(&file);
  QString prefix;
  while (!reader.atEnd()) {
    reader.readNext();
    if (!reader.isStartElement()) continue;
    if (reader.name() == QLatin1String("qresource")) {
      prefix = reader.attributes().value("prefix").toString();
    } else if (reader.name() == QLatin1String("file")) {
      QrcEntry entry;
      entry.prefix = prefix;
      entry.alias = reader.attributes().value("alias").toString();
      entry.file = reader.readElementText().trimmed();
      qrc.entries.push_back(entry);
    }
  }
  if (reader.hasError()) qrc.error = reader.errorString();
  return qrc;
}

QStringList Files(const QString& dir, const QString& pattern) {
  return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
}

QString OneX(const QString& name) {
  return kPictureDir + "/" + name + ".png";
}
QString TwoX(const QString& name) {
  return kPictureDir + "/" + name + "@2x.png";
}

// The size an SVG source declares on its root element, in pixels.
QSize SvgSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader reader(&file);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const auto attributes = reader.attributes();
      return {attributes.value("width").toInt(), attributes.value("height").toInt()};
    }
  }
  return {};
}

TEST(Pictures, ResourceFileListsLoadablePicturesUnderTheirOwnNames) {
  const Qrc qrc = ReadQrc(kUiDir + "/pictures.qrc");
  ASSERT_TRUE(qrc.error.isEmpty()) << qrc.error.toStdString();
  ASSERT_FALSE(qrc.entries.empty());

  QSet<QString> names;
  for (const QrcEntry& entry : qrc.entries) {
    SCOPED_TRACE(entry.file.toStdString());
    EXPECT_EQ(entry.prefix, "/pictures");
    // The windows ask for ":/pictures/<file name>", and Qt finds the @2x file
    // by that name: the resource name must be the PNG's own file name.
    const QString name = entry.alias.isEmpty() ? entry.file : entry.alias;
    EXPECT_EQ(name, QFileInfo(entry.file).fileName());
    EXPECT_FALSE(names.contains(name)) << "listed twice";
    names.insert(name);

    const QString path = kUiDir + "/" + entry.file;
    ASSERT_TRUE(QFileInfo::exists(path)) << "missing";
    QImage image(path);
    EXPECT_FALSE(image.isNull()) << "does not load as an image";
  }

  // A picture that is rendered but not listed would be missing at run time.
  for (const QString& png : Files(kPictureDir, "*.png")) {
    EXPECT_TRUE(names.contains(png)) << png.toStdString() << " is not in pictures.qrc";
  }
}

TEST(Pictures, EachPictureHasTheSizeOfItsControlAndADoubleSizeTwin) {
  struct Case {
    const char* name;
    int width;
    int height;
  };
  // Sizes in pixels; a control's twips divided by 15.
  const Case cases[] = {
      {"game_title", 163, 34},         // GameTitr: loading window and about box
      {"game_miniature", 127, 123},    // GamePict: saved-game window and about box
      {"disc_drive", 32, 32},          // the saved-game window's Picture2
      {"about_picture5", 134, 68},     // the about box's static picture
      {"face_yellow", 18, 18},         // RoueIco(25), in a 372-twip ball cell
      {"face_green", 18, 18},          // RoueIco(26)
      {"face_black", 24, 24},          // BoulePict, in the 492-twip BouleNoire
      {"ico0_traffic_green", 32, 32},  // Ico(0..8): the 480-twip BoutImg
      {"ico1_traffic_red", 32, 32},
      {"ico2_traffic_red_diskette", 32, 32},
      {"ico3_stopwatch_notebook", 32, 32},
      {"ico4_stopwatch_notebook_grey", 32, 32},
      {"ico5_card_index", 32, 32},
      {"ico6_card_index_grey", 32, 32},
      {"ico7_music_notes", 32, 32},
      {"ico8_music_notes_grey", 32, 32},
      {"bouton2_mortarboard_diploma", 24, 24},  // the 384-twip BoutImg(2), (5), (6)
      {"bouton5_scroll_quill", 24, 24},
      {"bouton6_book_question", 24, 24},
      {"reg0_book_magnifier", 24, 24},  // Reg(0..3): 384 twips
      {"reg1_book_magnifier_crossed", 24, 24},
      {"reg2_music_notes", 24, 24},
      {"reg3_music_notes_crossed", 24, 24},
      {"flag_fr_small", 24, 24},  // Drapeau(0), (1): 384 twips
      {"flag_uk_small", 24, 24},
      {"flag_fr_large", 131, 74},      // Drapeaux(0): 1965 x 1110 twips
      {"flag_uk_large", 133, 74},      // Drapeaux(1): 1995 x 1110 twips
      {"globe", 102, 59},              // Drapeaux(2): 1524 x 888 twips
      {"bonus_background", 176, 152},  // Quibo, left of its message panel
      {"tavik98", 32, 32},             // the window icon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage one(OneX(c.name));
    const QImage two(TwoX(c.name));
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(one.size(), QSize(c.width, c.height));
    EXPECT_EQ(two.size(), QSize(2 * c.width, 2 * c.height));
  }
}

TEST(Pictures, EverySvgSourceHasFreshRendersAndEveryRenderASource) {
  const QStringList svgs = Files(kSvgDir, "*.svg");
  ASSERT_FALSE(svgs.isEmpty());
  for (const QString& svg : svgs) {
    const QString name = QFileInfo(svg).completeBaseName();
    SCOPED_TRACE(name.toStdString());
    const QSize declared = SvgSize(kSvgDir + "/" + svg);
    ASSERT_TRUE(declared.isValid() && !declared.isEmpty()) << "no width and height on <svg>";
    // A render of another size than its source is left over from an older drawing.
    EXPECT_EQ(QImage(OneX(name)).size(), declared);
    EXPECT_EQ(QImage(TwoX(name)).size(), 2 * declared);
  }

  QSet<QString> sources;
  for (const QString& svg : svgs) sources.insert(QFileInfo(svg).completeBaseName());
  for (const QString& png : Files(kPictureDir, "*.png")) {
    QString name = QFileInfo(png).completeBaseName();
    if (name.endsWith("@2x")) name.chop(3);
    EXPECT_TRUE(sources.contains(name)) << png.toStdString() << " has no SVG source";
  }
}

TEST(Pictures, DesktopIconsExistAtEverySizeOfTheTheme) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon(kIconDir + QString("/%1x%1/apps/tavik98.png").arg(size));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
  }
  QFile scalable(kIconDir + "/scalable/apps/tavik98.svg");
  QFile source(kSvgDir + "/tavik98.svg");
  ASSERT_TRUE(scalable.open(QIODevice::ReadOnly));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  EXPECT_EQ(scalable.readAll(), source.readAll()) << "the scalable icon is not the window icon";
}

bool IsGrey(QRgb pixel) {
  return qAbs(qRed(pixel) - qGreen(pixel)) <= 2 && qAbs(qGreen(pixel) - qBlue(pixel)) <= 2;
}

// Opaque pixels that are not shades of grey.
int ColouredPixels(const QImage& image) {
  int count = 0;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      if (qAlpha(pixel) > 0 && !IsGrey(pixel)) ++count;
    }
  }
  return count;
}

TEST(Pictures, DisabledCommandIconsAreGreyTwinsOfTheEnabledOnes) {
  struct Case {
    const char* enabled;
    const char* disabled;
  };
  const Case cases[] = {
      {"ico3_stopwatch_notebook", "ico4_stopwatch_notebook_grey"},
      {"ico5_card_index", "ico6_card_index_grey"},
      {"ico7_music_notes", "ico8_music_notes_grey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disabled);
    for (const QString& path : {OneX(c.enabled), TwoX(c.enabled)}) {
      const QImage image(path);
      ASSERT_FALSE(image.isNull());
      EXPECT_GT(ColouredPixels(image), 0) << "the enabled icon has no colour";
    }
    for (const QString& path : {OneX(c.disabled), TwoX(c.disabled)}) {
      const QImage image(path);
      ASSERT_FALSE(image.isNull());
      EXPECT_EQ(ColouredPixels(image), 0) << "the disabled icon is not grey";
    }
    // Same drawing: the twins cover the same pixels.
    const QImage enabled = QImage(OneX(c.enabled)).convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = QImage(OneX(c.disabled)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(enabled.size(), disabled.size());
    int differ = 0;
    for (int y = 0; y < enabled.height(); ++y) {
      for (int x = 0; x < enabled.width(); ++x) {
        if (qAlpha(enabled.pixel(x, y)) != qAlpha(disabled.pixel(x, y))) ++differ;
      }
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(Pictures, TitleIsRedLettersInsideAGreyPanel) {
  const QImage title = QImage(OneX("game_title")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(title.isNull());
  int red = 0;
  int red_near_edge = 0;
  for (int y = 0; y < title.height(); ++y) {
    for (int x = 0; x < title.width(); ++x) {
      const QRgb pixel = title.pixel(x, y);
      ASSERT_EQ(qAlpha(pixel), 255) << "the panel must be opaque at " << x << "," << y;
      if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60) {
        ++red;
        if (x < 3 || y < 3 || x >= title.width() - 3 || y >= title.height() - 3) ++red_near_edge;
      }
    }
  }
  // The letters are there, and a wider fallback font has not pushed them
  // against the border of the panel.
  EXPECT_GT(red, title.width() * title.height() / 10);
  EXPECT_EQ(red_near_edge, 0);
  EXPECT_EQ(QColor(title.pixel(2, title.height() / 2)), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
