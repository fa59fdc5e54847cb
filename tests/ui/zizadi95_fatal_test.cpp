// The game executable itself, started as a child process in a directory of
// its own on the test's X server: a start that cannot find or read its data
// shows its stop message and, once the message is closed, ends at once with
// a failure status; a sound start shows the main window and ends cleanly
// when it is closed. The test closes the windows as a player would, with the
// close request of the window system.
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "zizadi95_fixture.h"

using namespace tavik::test;

namespace {

// A connection of its own to the X server the game draws on.
class XServer {
 public:
  XServer() : connection_(xcb_connect(nullptr, &screen_number_)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number_ && it.rem > 0; ++i) xcb_screen_next(&it);
    if (it.rem > 0) root_ = it.data->root;
  }
  ~XServer() { xcb_disconnect(connection_); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool ok() const { return xcb_connection_has_error(connection_) == 0 && root_ != 0; }

  // The top-level windows on the screen whose title is `title`.
  std::vector<xcb_window_t> Shown(const std::string& title) {
    std::vector<xcb_window_t> found;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
    if (tree == nullptr) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    for (int i = 0; i < count; ++i) {
      if (IsViewable(children[i]) && Title(children[i]) == title) found.push_back(children[i]);
    }
    free(tree);
    return found;
  }

  // Asks the window to close, as the close button of its frame does.
  void RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = Atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

 private:
  bool IsViewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    if (attributes == nullptr) return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable;
  }

  std::string Title(xcb_window_t window) {
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
      xcb_get_property_reply_t* reply =
          xcb_get_property_reply(connection_,
                                 xcb_get_property(connection_, 0, window, Atom(property),
                                                  XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                 nullptr);
      if (reply == nullptr) continue;
      const int length = xcb_get_property_value_length(reply);
      std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<size_t>(length > 0 ? length : 0));
      free(reply);
      if (!title.empty()) return title;
    }
    return {};
  }

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name),
        nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
  }

  int screen_number_ = 0;
  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
};

const QString kGame = QStringLiteral(TAVIK_GAME_EXECUTABLE);
const std::string kBoxTitle = "Tavik 98";
const std::string kMainTitle = "Tavik 98 -  3.0 -";

}  // namespace

class Zizadi95FatalTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<QProcess> game_;
  std::unique_ptr<XServer> x_;

  // English settings, dictionaries of two words, the shipped score files.
  void PrepareDir() {
    dir_ = std::make_unique<GameDir>();
    QVERIFY(dir_->IsValid());
    QVERIFY(dir_->WriteSettings(dir_->Settings()));
    QVERIFY(dir_->WriteDictionary(QStringLiteral("tavik98.dk7"), {"ABRICOT", "CAMIONS"}));
    QVERIFY(dir_->CopyShipped(QStringLiteral("tavik98.SC7")));
  }

  void StartGame() {
    game_ = std::make_unique<QProcess>();
    game_->setWorkingDirectory(dir_->Path());
    game_->setProcessChannelMode(QProcess::ForwardedChannels);
    game_->start(kGame, {});
    QVERIFY2(game_->waitForStarted(10000), qPrintable(game_->errorString()));
  }

  // Waits for one window of the title to be on the screen.
  xcb_window_t WaitForWindow(const std::string& title) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && game_->state() == QProcess::Running) {
      const std::vector<xcb_window_t> shown = x_->Shown(title);
      if (shown.size() == 1) return shown.front();
      QTest::qWait(20);
    }
    return 0;
  }

 private slots:
  // One connection for the whole test: the server starts afresh whenever
  // its last client leaves, and takes no new one meanwhile.
  void initTestCase() {
    x_ = std::make_unique<XServer>();
    QVERIFY(x_->ok());
  }
  void cleanupTestCase() { x_.reset(); }

  void cleanup() {
    if (game_ && game_->state() != QProcess::NotRunning) {
      game_->kill();
      game_->waitForFinished(5000);
    }
    game_.reset();
    dir_.reset();
  }

  void fatalStartEndsWithAFailure_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing dictionary") << "missing dictionary";
    QTest::newRow("extra word record") << "extra word";
    QTest::newRow("missing score file") << "missing scores";
    QTest::newRow("nine-line score file") << "nine lines";
  }
  void fatalStartEndsWithAFailure() {
    QFETCH(QString, fault);
    PrepareDir();
    const QString dictionary = QStringLiteral("tavik98.dk7");
    const QString scores = QStringLiteral("tavik98.SC7");
    if (fault == QLatin1String("missing dictionary")) {
      QVERIFY(dir_->Remove(dictionary));
    } else if (fault == QLatin1String("extra word")) {
      QVERIFY(dir_->Write(dictionary, dir_->Read(dictionary) + "EXTRAWD"));
    } else if (fault == QLatin1String("missing scores")) {
      QVERIFY(dir_->Remove(scores));
    } else {
      QByteArray bytes = dir_->Read(scores);
      bytes.truncate(bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2);
      QCOMPARE(bytes.count("\r\n"), 9);
      QVERIFY(dir_->Write(scores, bytes));
    }
    const QByteArray settings = dir_->Read(QStringLiteral("tavik98.INI"));

    StartGame();
    const xcb_window_t box = WaitForWindow(kBoxTitle);
    QVERIFY2(box != 0, "the stop message did not show");
    // The message comes before the main window is ever shown.
    QVERIFY(x_->Shown(kMainTitle).empty());
    QCOMPARE(game_->state(), QProcess::Running);

    x_->RequestClose(box);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), EXIT_FAILURE);
    // Nothing was written on the way out.
    QCOMPARE(dir_->Read(QStringLiteral("tavik98.INI")), settings);
  }

  void soundStartShowsTheGameAndEndsCleanly() {
    PrepareDir();
    StartGame();
    const xcb_window_t main = WaitForWindow(kMainTitle);
    QVERIFY2(main != 0, "the main window did not show");
    x_->RequestClose(main);
    QVERIFY(game_->waitForFinished(20000));
    QCOMPARE(game_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->exitCode(), 0);
  }
};

QTEST_GUILESS_MAIN(Zizadi95FatalTest)
#include "zizadi95_fatal_test.moc"
