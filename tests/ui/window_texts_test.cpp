// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the game, in both languages, at the longest values its
// texts can show (a coefficient of 24.00, scores of 99999, the widest date of
// every locale, names of six wide letters, sound files deep in long folders):
// each text fits its control without being cut (a score row inside the frame
// of a new score, a path keeping its file name whole, no mark of
// punctuation alone on the last line of a wrapped text), and on a dark
// desktop every text still reads, at least 4.5:1 against what lies beneath
// it, read back from the window's pixels.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop_colours.h"
#include "scores/score_table.h"
#include "text/codepage.h"
#include "ui/ajoutmot.h"
#include "ui/apropos.h"
#include "ui/colors.h"
#include "ui/dialogue.h"
#include "ui/fonts.h"
#include "ui/gestionmots.h"
#include "ui/panel3d.h"
#include "ui/quibo.h"
#include "ui/regles.h"
#include "ui/saisie.h"
#include "ui/sauve.h"
#include "ui/scores.h"
#include "ui/sons.h"
#include "ui/version.h"
#include "window_test_kit.h"
#include "windows/sons.h"

namespace {

using tavik::ContrastRatio;
using tavik::Game;
using tavik::Panel3D;
using tavik::ui::ScoreColumn;
using tavik::test::GameDir;
using tavik::test::OneWordGameDir;

// The date every locale writes, short form, on the day the game was tried.
const QDate kDay(2026, 12, 13);

// The dates a score row can hold: the short date of every locale Qt knows
// that the score file can keep (Windows-1252), widest first in the score
// table's font, led by the two seen cut on screen.
QStringList WidestDates(int count) {
  QStringList dates{QStringLiteral("13 Dec 2026"), QStringLiteral("13/12/2026")};
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    // The day of the trial, and a day of two digits in every month (the
    // names of the months differ in width).
    for (int month = 0; month <= 12; ++month) {
      const QDate day = month == 0 ? kDay : QDate(kDay.year(), month, 28);
      const QString date = locale.toString(day, QLocale::ShortFormat);
      if (!tavik::Utf8ToCp1252(date.toStdString()) || dates.contains(date)) continue;
      dates << date;
    }
  }
  const QFontMetricsF metrics(tavik::SansFont(12, true));
  std::stable_sort(dates.begin() + 2, dates.end(), [&](const QString& a, const QString& b) {
    return metrics.horizontalAdvance(a) > metrics.horizontalAdvance(b);
  });
  return dates.mid(0, count);
}

// Ten rows at their widest.
tavik::ScoreTable WidestScores() {
  tavik::ScoreTable table;
  const QStringList dates = WidestDates(tavik::kScoreRows);
  for (int row = 0; row < tavik::kScoreRows; ++row) {
    table.rows[row] = {"WWWWWW", "99999", "999", "99", dates.value(row).toStdString()};
  }
  return table;
}

// The lines of a caption.
QStringList Lines(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Where(QWidget* window, QWidget* control) {
  return window->objectName() + QLatin1Char('/') + control->objectName();
}

// The room of a score row: centred in its column and inside the two-pixel
// frame of a new score with a pixel of air each side; the column less its
// bevel where the column has no frame.
double ScoreRowRoom(const ScoreColumn* column) {
  const auto* frame = column->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  if (frame == nullptr) return column->width() - 2;
  const double centre = column->width() / 2.0;
  const double left = frame->x() + 2 + 1;
  const double right = frame->x() + frame->width() - 2 - 1;
  return 2 * std::min(centre - left, right - centre);
}

// The lines a wrapped caption is drawn on, as its panel lays it out.
QStringList WrappedLines(const Panel3D* panel) {
  QStringList lines;
  for (const QString& paragraph : panel->displayedCaption().split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, panel->captionFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(panel->contentsRectangle().width());
      lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}

// Every text wider than the room its control gives it.
QStringList CutTexts(QWidget* window) {
  QStringList cut;
  auto check = [&](QWidget* control, const QString& text, const QFont& font, int room) {
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > room) {
      cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                 .arg(Where(window, control), text)
                 .arg(width, 0, 'f', 1)
                 .arg(room);
    }
  };
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window)) continue;
    if (auto* panel = qobject_cast<Panel3D*>(control)) {
      if (panel->wordWrap()) {
        // A mark of punctuation never starts a line of its own.
        for (const QString& line : WrappedLines(panel)) {
          if (!line.isEmpty() && line.count(QRegularExpression(QStringLiteral("[!?:;]"))) ==
                                     line.size()) {
            cut << QStringLiteral("%1 \"%2\": \"%3\" alone on a line")
                       .arg(Where(window, panel), panel->caption(), line);
          }
        }
        continue;
      }
      for (const QString& line : Lines(panel->caption())) {
        check(panel, line, panel->captionFont(), panel->contentsRectangle().width());
      }
    } else if (auto* column = qobject_cast<ScoreColumn*>(control)) {
      for (const QString& row : column->rows()) {
        check(column, row, column->rowFont(), ScoreRowRoom(column));
      }
    } else if (auto* box = qobject_cast<tavik::ui::EventFileBox*>(control)) {
      // A path that does not fit keeps its file name whole.
      const QString path = box->text();
      const QString shown = box->ShownText();
      check(box, shown, box->font(), box->TextArea().width());
      const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')));
      if (path.contains(QLatin1Char('/')) && !shown.endsWith(name)) {
        cut << QStringLiteral("%1 \"%2\" shown as \"%3\"").arg(Where(window, box), path, shown);
      }
    } else {
      const tavik::TextRoom text = tavik::TextRoomOf(control);
      if (text.room >= 0) check(control, text.text, control->font(), text.room);
    }
  }
  return cut;
}

// Takes a control's text away and gives it back, without telling the window.
struct TextSwap {
  std::function<QString()> get;
  std::function<void(const QString&)> set;
};
std::optional<TextSwap> TextOf(QWidget* control) {
  if (auto* panel = qobject_cast<Panel3D*>(control)) {
    return TextSwap{[=] { return panel->caption(); },
                    [=](const QString& t) { panel->setCaption(t); }};
  }
  if (auto* column = qobject_cast<ScoreColumn*>(control)) {
    return TextSwap{[=] { return column->caption(); },
                    [=](const QString& t) { column->setCaption(t); }};
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    return TextSwap{[=] { return label->text(); }, [=](const QString& t) { label->setText(t); }};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    return TextSwap{[=] { return button->text(); }, [=](const QString& t) { button->setText(t); }};
  }
  if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    return TextSwap{[=] { return frame->title(); }, [=](const QString& t) { frame->setTitle(t); }};
  }
  if (auto* box = qobject_cast<QLineEdit*>(control)) {
    return TextSwap{[=] { return box->text(); }, [=](const QString& t) { box->setText(t); }};
  }
  return std::nullopt;
}

// Every text that reads below 4.5:1 somewhere: the window is drawn with the
// text and without it, and the pixels the text changed are compared with
// what lies beneath them, on each colour beneath (the countdown's digits lie
// over the bar's fill and over the empty part).
QStringList FaintTexts(QWidget* window) {
  QStringList faint;
  // The focus frame round the text of the focused control follows the text:
  // it is no part of it, and is left out of the pictures.
  const bool marked = window->testAttribute(Qt::WA_KeyboardFocusChange);
  window->setAttribute(Qt::WA_KeyboardFocusChange, false);
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || !control->isEnabled()) continue;
    const std::optional<TextSwap> swap = TextOf(control);
    if (!swap) continue;
    const QString text = swap->get();
    if (text.trimmed().isEmpty()) continue;
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage with = window->grab(area).toImage();
    {
      const QSignalBlocker quiet(control);
      swap->set(QString());
    }
    const QImage without = window->grab(area).toImage();
    {
      const QSignalBlocker quiet(control);
      swap->set(text);
    }
    struct Beneath {
      int pixels = 0;
      double best = 1.0;
    };
    QHash<QRgb, Beneath> by_colour;
    for (int y = 0; y < with.height() && y < without.height(); ++y) {
      for (int x = 0; x < with.width() && x < without.width(); ++x) {
        const QRgb ink = with.pixel(x, y);
        const QRgb under = without.pixel(x, y);
        if (ink == under) continue;
        Beneath& b = by_colour[under];
        ++b.pixels;
        b.best = std::max(b.best, ContrastRatio(QColor(ink), QColor(under)));
      }
    }
    for (auto it = by_colour.cbegin(); it != by_colour.cend(); ++it) {
      // A few pixels over a bevel's line are no part of the text's body.
      if (it.value().pixels < 8 || it.value().best >= tavik::kReadableContrast) continue;
      faint << QStringLiteral("%1 \"%2\": %3:1 on %4")
                   .arg(Where(window, control), text)
                   .arg(it.value().best, 0, 'f', 2)
                   .arg(QColor(it.key()).name());
    }
  }
  window->setAttribute(Qt::WA_KeyboardFocusChange, marked);
  return faint;
}

// How far two colours lie apart, the largest of their channels' differences.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// The rows of pixels a text inks at least a quarter of: in `with` against
// `without`, the same place drawn without the text.
int InkedRows(const QImage& with, const QImage& without) {
  int full = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) full = std::max(full, Distance(with.pixel(x, y), without.pixel(x, y)));
  }
  int rows = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (full > 0 && 4 * Distance(with.pixel(x, y), without.pixel(x, y)) >= full) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// Every caption of one line whose ink a bevel cuts: the panel's text inks
// fewer rows of pixels than the same text drawn free in the same font.
QStringList ClippedCaptions(QWidget* window) {
  QStringList clipped;
  for (Panel3D* panel : window->findChildren<Panel3D*>()) {
    const QString text = panel->caption();
    if (!panel->isVisibleTo(window) || panel->wordWrap() || text.trimmed().isEmpty() ||
        Lines(text).size() != 1) {
      continue;
    }
    const QFont font = panel->captionFont();
    const QFontMetricsF metrics(font);
    // At the screen's scale, as the panel is drawn.
    const qreal scale = panel->devicePixelRatioF();
    QImage free(static_cast<int>(scale * (metrics.horizontalAdvance(text) + 20)),
                static_cast<int>(scale * 4 * metrics.height()), QImage::Format_RGB32);
    free.setDevicePixelRatio(scale);
    free.fill(Qt::white);
    QImage blank = free;
    {
      QPainter painter(&free);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(QPointF(10, 2 * metrics.height()), text);
    }
    const int free_rows = InkedRows(free, blank);
    const QImage with = panel->grab().toImage();
    {
      const QSignalBlocker quiet(panel);
      panel->setCaption(QString());
    }
    const QImage without = panel->grab().toImage();
    {
      const QSignalBlocker quiet(panel);
      panel->setCaption(text);
    }
    const int rows = InkedRows(with, without);
    if (rows < free_rows) {
      clipped << QStringLiteral("%1 \"%2\": %3 rows of ink of %4")
                     .arg(Where(window, panel), text)
                     .arg(rows)
                     .arg(free_rows);
    }
  }
  return clipped;
}

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<tavik::Zizadi95> main_;
  std::unique_ptr<tavik::SoundSettings> sounds_;

  // The game at its highest coefficient (no letter shown, word check on,
  // 5 seconds), in the language, with the widest score tables.
  void Start(const QString& langage) {
    main_.reset();
    dir_ = std::make_unique<OneWordGameDir>();
    tavik::GameSettings settings = dir_->Settings(langage.toStdString());
    settings.OptionVal = "0";
    settings.MotExistant = "1";
    settings.IntervalTemps = "5";
    // Every sound deep in folders of long names.
    const std::string folders =
        "/Sons choisis pour chaque moment de la partie/Enregistrements du samedi soir/";
    for (size_t event = 0; event < settings.FichiersSons.size(); ++event) {
      settings.FichiersSons[event] =
          dir_->StdPath() + folders + std::string(tavik::kDefaultSoundFiles[event]);
    }
    dir_->WriteSettings(settings);
    for (const char* name : {"tavik98.SC6", "tavik98.SC7"}) {
      QVERIFY(tavik::WriteScoreFile(dir_->StdFile(name), WidestScores()));
    }
    main_ = tavik::test::StartMainWindow();
    QVERIFY(main_);
    Game& game = main_->game();
    QVERIFY2(game.model().VisuPoids.caption.find("24") != std::string::npos,
             game.model().VisuPoids.caption.c_str());
    // A score of 99999, and the countdown halfway down its bar.
    game.model().Score.caption = "99999";
    game.model().Temps.fill_style = tavik::kFillLeftToRight;
    game.model().Temps.percent = 50;
    game.model().InfoTimer = "30";
    main_->Render(tavik::Zizadi95::Paint::kNow);
    sounds_ = std::make_unique<tavik::SoundSettings>(game);
    sounds_->Open();
  }

  // Every window of the game but the main one, each made by its opener.
  std::vector<std::function<QWidget*()>> Openers() {
    Game& game = main_->game();
    QWidget* main = main_.get();
    using namespace tavik::ui;
    return {
        [&game, main] { return new regles(game, main); },
        [&game, main] { return new GestionMots(game, main); },
        [&game, main] { return new AjoutMot(game, main); },
        [&game, main] { return new Apropos(game, main); },
        [&game, main] { return new tavik::Quibo(main, game); },
        [&game, main] {
          auto* name = new Saisie(game, main);
          name->show();
          tavik::test::TypeIntoFocus(name, QStringLiteral("WWWWWW"));
          return name;
        },
        [&game, main] { return new Sauve(game, 1, main); },
        [&game, main] { return new Sauve(game, 0, main); },
        [&game, main] { return new Scores(game, main); },
        [&game, main] { return new Sons(game, main); },
        [this, main] { return new Dialogue(*sounds_, main, main, [] {}); },
        [&game, main] { return new Version(game, main); },
    };
  }

  // Runs check on the main window and on every other window in turn.
  void ForEveryWindow(const std::function<QStringList(QWidget*)>& check, QStringList& found) {
    found << check(main_.get());
    for (const auto& open : Openers()) {
      std::unique_ptr<QWidget> window(open());
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window.get()));
      found << check(window.get());
      window->hide();
    }
  }

 private slots:
  void cleanup() {
    sounds_.reset();
    main_.reset();
    dir_.reset();
  }

  void everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("langage");
    QTest::newRow("French") << QStringLiteral("0");
    QTest::newRow("English") << QStringLiteral("1");
  }
  void everyTextFitsItsControl() {
    QFETCH(QString, langage);
    Start(langage);
    if (QTest::currentTestFailed()) return;
    QStringList cut;
    ForEveryWindow(CutTexts, cut);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  }

  // The on-screen keys show both layouts' letters, "Q" among them.
  void noBevelCutsACaption_data() { everyTextFitsItsControl_data(); }
  void noBevelCutsACaption() {
    QFETCH(QString, langage);
    Start(langage);
    if (QTest::currentTestFailed()) return;
    QStringList clipped;
    ForEveryWindow(ClippedCaptions, clipped);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
  }

  void everyTextReadsOnADarkDesktop_data() { everyTextFitsItsControl_data(); }
  void everyTextReadsOnADarkDesktop() {
    QFETCH(QString, langage);
    const tavik::test::DarkDesktop dark;
    Start(langage);
    if (QTest::currentTestFailed()) return;
    QStringList faint;
    ForEveryWindow(FaintTexts, faint);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
