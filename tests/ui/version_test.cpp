// SPDX-License-Identifier: GPL-3.0-or-later
// The first-start language choice as a player meets it: it comes before the
// main window has any caption, "Other countries" only explains, French or
// English closes it and is written once, and it comes back when the settings
// file is gone.
#include "ui/version.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "text/file_io.h"
#include "ui/panel3d.h"
#include "ui/qt_host.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Panel3D;
using tavik::Zizadi95;
using tavik::ui::Version;
using namespace tavik::test;

namespace {

struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next message box with OK after noting what it says, as long as
// `context` lives.
void AnswerMessage(SeenMessage* seen, bool* shown, QObject* context) {
  WhenShown<QMessageBox>(
      [seen](QMessageBox* box) {
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        box->defaultButton()->click();
      },
      shown, context);
}

}  // namespace

class VersionWindowTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // Starts the main window; `act` answers the language dialog if it opens,
  // which French closes if act left it open, so that a failed check never
  // leaves the start-up waiting. Returns whether it opened.
  bool StartWithChoice(const std::function<void(Version*)>& act) {
    return ActOnModal<Version>(
        [this] {
          window_ = std::make_unique<Zizadi95>(1, std::make_unique<SilentPlayer>());
          window_->Load();
        },
        act, {"Choix(0)"});
  }

 private slots:
  void init() { dir_ = std::make_unique<OneWordGameDir>(); }
  void cleanup() {
    tavik::SetWriteFaultHookForTesting(nullptr);
    StopGame();
  }

  void otherCountriesThenEnglishStoresOneAndWritesOnce() {
    int writes = 0;
    QString caption_while_open = QStringLiteral("unset");
    SeenMessage message;
    bool message_shown = false;
    QVERIFY(StartWithChoice([&](Version* d) {
      caption_while_open = Caption(window_.get(), QStringLiteral("Bouton(1)"));
      QVERIFY(dir_->Exists("tavik98.INI"));
      const QByteArray defaults = dir_->Read("tavik98.INI");
      tavik::SetWriteFaultHookForTesting([&writes](size_t offset) {
        writes += offset == 0 ? 1 : 0;
        return true;
      });

      AnswerMessage(&message, &message_shown, d);
      ClickOnControl(Control<QPushButton>(d, QStringLiteral("Choix(2)")));
      QVERIFY(message_shown);
      QVERIFY(d->isVisible());
      QCOMPARE(writes, 0);
      QCOMPARE(dir_->Read("tavik98.INI"), defaults);

      ClickOnControl(Control<QPushButton>(d, QStringLiteral("Choix(1)")));
      QVERIFY(!d->isVisible());
    }));
    tavik::SetWriteFaultHookForTesting(nullptr);

    QCOMPARE(caption_while_open, QString());
    QCOMPARE(message.title, QStringLiteral("Info"));
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.text, QStringLiteral("Interface game use only French or English language\n"
                                          "but the word dictionary can be translate in all "
                                          "language.\nSee help file for more information"));
    QCOMPARE(writes, 1);
    QCOMPARE(window_->game().settings().Langage, std::string("1"));
    QVERIFY(dir_->Read("tavik98.INI").contains(",\"7\",\"1\",\"1\","));
    // Then the captions and the dictionary of the chosen language.
    QCOMPARE(Caption(window_.get(), QStringLiteral("Bouton(1)")), QStringLiteral("Adjustments"));
    QCOMPARE(window_->game().model().NomFichier, dir_->StdFile("tavik98.dk7"));
  }

  void picturesChooseLikeTheirButtons_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");  // inside the target; (0, 0) for its middle
    QTest::addColumn<QString>("langage");
    QTest::addColumn<bool>("message");
    QTest::newRow("French flag") << "Drapeaux(0)" << QPoint() << "0" << false;
    QTest::newRow("British flag") << "Drapeaux(1)" << QPoint() << "1" << false;
    QTest::newRow("globe") << "Drapeaux(2)" << QPoint() << "0" << true;
    QTest::newRow("yellow box around the globe") << "Fond(2)" << QPoint(3, 3) << "0" << true;
    QTest::newRow("Français") << "Choix(0)" << QPoint() << "0" << false;
  }
  void picturesChooseLikeTheirButtons() {
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(QString, langage);
    QFETCH(bool, message);
    SeenMessage seen_message;
    bool message_shown = false;
    QVERIFY(StartWithChoice([&](Version* d) {
      if (message) AnswerMessage(&seen_message, &message_shown, d);
      ClickOnControl(Control<QWidget>(d, target), at);
      QCOMPARE(d->isVisible(), message);
      // After the message the dialog is still there; French ends it.
    }));
    QCOMPARE(message_shown, message);
    QCOMPARE(QString::fromStdString(window_->game().settings().Langage), langage);
  }

  void escapeAndCloseRequestLeaveItOpen() {
    QVERIFY(StartWithChoice([&](Version* d) {
      QTest::keyClick(d, Qt::Key_Escape);
      d->close();
      QTest::qWait(50);
      QVERIFY(d->isVisible());
      QCOMPARE(window_->game().settings().Langage, std::string("5"));
    }));
    QCOMPARE(window_->game().settings().Langage, std::string("0"));
  }

  void fixedTextsAndLayout() {
    QVERIFY(StartWithChoice([&](Version* d) {
      // No title bar; the title, for a screen reader and a task bar, names
      // the choice in both languages.
      QCOMPARE(d->windowTitle(), QStringLiteral("Choix de la langue / Language choice"));
      QCOMPARE(d->accessibleName(), d->windowTitle());
      QVERIFY(!(d->windowFlags() & Qt::WindowTitleHint));
      QCOMPARE(d->size(), QSize(tavik::TwipsToPixels(7008), tavik::TwipsToPixels(2568)));
      QCOMPARE(Caption(d, QStringLiteral("Intro")), QStringLiteral("TAVIK 98"));
      const char* const texts[] = {"Français", "English", "Other countries"};
      for (int i = 0; i < 3; ++i) {
        QCOMPARE(Control<QPushButton>(d, QStringLiteral("Choix(%1)").arg(i))->text(),
                 QString::fromUtf8(texts[i]));
      }
      auto* fond = Control<QWidget>(d, QStringLiteral("Fond(2)"));
      auto* globe = Control<Panel3D>(d, QStringLiteral("Drapeaux(2)"));
      QCOMPARE(globe->parentWidget(), fond);
      QVERIFY(!globe->picture().isNull());
      QVERIFY(qAbs(globe->x() - (fond->width() - globe->width()) / 2) <= 0);
      QVERIFY(qAbs(globe->y() - (fond->height() - globe->height()) / 2) <= 0);
      // Centred over the place the main window is about to take.
      const QRect main = window_->FrameForDialogs();
      QVERIFY(qAbs(d->x() - (main.x() + main.width() / 2 - d->width() / 2)) <= 1);
      QVERIFY(qAbs(d->y() - (main.y() + main.height() / 2 - d->height() / 2)) <= 1);
    }));
  }

  void deletingTheSettingsFileBringsTheDialogBack() {
    QVERIFY(StartWithChoice(
        [](Version* d) { ClickOnControl(Control<QPushButton>(d, QStringLiteral("Choix(1)"))); }));
    window_.reset();
    QVERIFY(!StartWithChoice([](Version*) {}));
    QCOMPARE(window_->game().settings().Langage, std::string("1"));
    window_.reset();
    QVERIFY(QFile::remove(QString::fromStdString(dir_->StdFile("tavik98.INI"))));
    QVERIFY(StartWithChoice([](Version*) {}));
  }
};

QTEST_MAIN(VersionWindowTest)
#include "version_test.moc"
