// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus window: its texts in both languages, its place over the main
// window, and that only "Super !" closes it.
#include "ui/quibo.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/game.h"
#include "ui/panel3d.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"
#include "window_test_kit.h"

using tavik::Quibo;

class QuiboTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<tavik::Zizadi95> main_;

 private slots:
  void init() {
    main_ = std::make_unique<tavik::Zizadi95>(1, std::make_unique<tavik::test::SilentPlayer>());
    main_->move(60, 40);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }
  void cleanup() { main_.reset(); }

  void texts_data() {
    QTest::addColumn<QString>("langage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("French") << "0" << QStringLiteral("Félicitations")
                            << QStringLiteral("Vous avez gagné le bonus de 500 points !");
    QTest::newRow("English") << "1"
                             << "Congratulations"
                             << "You won a bonus of 500 points !";
  }
  void texts() {
    QFETCH(QString, langage);
    QFETCH(QString, title);
    QFETCH(QString, message);
    main_->game().SetSetting(&tavik::GameSettings::Langage, langage.toStdString());
    Quibo quibo(main_.get(), main_->game());
    QCOMPARE(quibo.windowTitle(), title);
    QCOMPARE(quibo.SSPanel1()->caption(), message);
    QCOMPARE(quibo.OK()->text(), QStringLiteral("Super !"));
    QCOMPARE(quibo.size(), QSize(tavik::TwipsToPixels(5148), tavik::TwipsToPixels(2736)));
    // Centred on the main window.
    const QRect main = main_->frameGeometry();
    QCOMPARE(quibo.pos(), QPoint(main.x() + main.width() / 2 - quibo.width() / 2,
                                 main.y() + main.height() / 2 - quibo.height() / 2));
    // Bid lies beyond the right edge, out of sight.
    QVERIFY(quibo.Bid()->x() >= quibo.width());
  }

  // Only "Super !" closes the window, clicked or pressed from the keyboard
  // (it has the focus from the start); Escape and the close request leave
  // it open.
  void onlySuperCloses_data() {
    QTest::addColumn<bool>("by_keyboard");
    QTest::newRow("click") << false;
    QTest::newRow("Enter") << true;
  }
  void onlySuperCloses() {
    QFETCH(bool, by_keyboard);
    Quibo quibo(main_.get(), main_->game());
    bool focus_on_super = false;
    bool open_after_escape = false;
    QTimer::singleShot(0, &quibo, [&] {
      focus_on_super = quibo.focusWidget() == quibo.OK();
      QTest::keyClick(quibo.windowHandle(), Qt::Key_Escape);
      quibo.close();
      open_after_escape = quibo.isVisible();
      if (by_keyboard) {
        QTest::keyClick(quibo.windowHandle(), Qt::Key_Return);
      } else {
        QTest::mouseClick(quibo.OK(), Qt::LeftButton);
      }
    });
    QCOMPARE(quibo.exec(), int(QDialog::Accepted));
    QVERIFY(focus_on_super);
    QVERIFY(open_after_escape);
    QVERIFY(!quibo.isVisible());
  }
};

QTEST_MAIN(QuiboTest)
#include "quibo_test.moc"
