// SPDX-License-Identifier: GPL-3.0-or-later
// Where the dialogs open under a window manager that frames them (openbox):
// the framed dialog, title bar and borders included, is centred over the
// framed main window (a little lower for some), or on the screen. The places
// are read from the X server and the manager's own frame extents.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

#include "ui/apropos.h"
#include "ui/gestionmots.h"
#include "ui/saisie.h"
#include "ui/sauve.h"
#include "ui/twips.h"
#include "window_test_kit.h"
#include "x_client.h"

using tavik::test::WindowPlace;
using tavik::test::XClient;
using namespace tavik::test;

namespace {

using MakeDialog = std::function<std::unique_ptr<QWidget>(tavik::Game&, QWidget*)>;

struct DialogCase {
  const char* name;
  MakeDialog make;
  bool on_screen;   // centred on the screen rather than over the main window
  int lower_twips;  // how much lower than the centre
};

const DialogCase kDialogs[] = {
    {"name window",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Saisie>(g, p); }, false,
     0},
    {"about", [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Apropos>(g, p); },
     false, 0},
    {"dictionary manager",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::GestionMots>(g, p); },
     false, 50},
    {"save prompt",
     [](tavik::Game& g, QWidget* p) { return std::make_unique<tavik::ui::Sauve>(g, 1, p); }, true,
     0},
};

}  // namespace

class DialogCentringTest : public QObject, private MainWindowTest {
  Q_OBJECT

 private:
  // The framed place of a window once its manager has framed it and it has
  // stopped moving.
  std::optional<WindowPlace> SettledFrame(QWidget* window) {
    std::optional<WindowPlace> last;
    int steady = 0;
    for (int i = 0; i < 250 && steady < 5; ++i) {
      QTest::qWait(20);
      const auto now = x_->FramePlace(static_cast<xcb_window_t>(window->winId()));
      const bool same = now && last && now->x == last->x && now->y == last->y &&
                        now->width == last->width && now->height == last->height;
      steady = same ? steady + 1 : 0;
      last = now;
    }
    return steady >= 5 ? last : std::nullopt;
  }

 private slots:
  void initTestCase() {
    QVERIFY(ConnectToServer());
    QTRY_VERIFY_WITH_TIMEOUT(x_->ManagerRunning(), 20000);
    QTest::qWait(1000);  // the manager settles before the first window
  }
  void cleanupTestCase() { DisconnectFromServer(); }
  void cleanup() { StopGame(); }

  void framedDialogIsCentred_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kDialogs)); ++i) QTest::newRow(kDialogs[i].name) << i;
  }
  void framedDialogIsCentred() {
    QFETCH(int, index);
    const DialogCase& c = kDialogs[index];
    QVERIFY(StartGame("1"));
    const std::optional<WindowPlace> main = SettledFrame(window_.get());
    QVERIFY2(main.has_value(), "the manager did not frame the main window");

    const std::unique_ptr<QWidget> dialog = c.make(window_->game(), window_.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const std::optional<WindowPlace> framed = SettledFrame(dialog.get());
    QVERIFY2(framed.has_value(), "the manager did not frame the dialog");
    const WindowPlace inside = x_->Geometry(static_cast<xcb_window_t>(dialog->winId()));
    // The manager does frame it: a title bar at least.
    QVERIFY(framed->height > inside.height);

    int centre_x = 0;
    int centre_y = 0;
    if (c.on_screen) {
      const QRect screen = window_->screen()->geometry();
      centre_x = screen.x() + screen.width() / 2;
      centre_y = screen.y() + screen.height() / 2;
    } else {
      centre_x = main->x + main->width / 2;
      centre_y = main->y + main->height / 2 + tavik::TwipsToPixels(c.lower_twips);
    }
    const QString where = QStringLiteral("frame %1,%2 %3x%4, centre wanted %5,%6")
                              .arg(framed->x)
                              .arg(framed->y)
                              .arg(framed->width)
                              .arg(framed->height)
                              .arg(centre_x)
                              .arg(centre_y);
    QVERIFY2(qAbs(framed->x + framed->width / 2 - centre_x) <= 1, qPrintable(where));
    QVERIFY2(qAbs(framed->y + framed->height / 2 - centre_y) <= 1, qPrintable(where));
  }
};

QTEST_MAIN(DialogCentringTest)
#include "dialog_centring_wm_test.moc"
