// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a game directory written by the test, the
// faults of its data files that stop the game at its start, the main window
// started in it, the one answerer of the modal windows the game opens, and
// the player's clicks and keys, named by where they go: into a window through
// its window-system handle (as the X server delivers them, key preview and
// all), into a window's focused control, or onto a control itself.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/word_list.h"
#include "engine/game.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"
#include "silent_host.h"
#include "sound/sound_player.h"
#include "ui/panel3d.h"
#include "ui/zizadi95.h"
#include "x_client.h"
#include "x_test_input.h"

namespace tavik::test {

inline QString SourceDir() {
  return QStringLiteral(TAVIK_SOURCE_DIR);
}

// A fresh directory for one start of the game. It becomes the working
// directory on Enter; the one before comes back when the object goes.
class GameDir {
 public:
  GameDir() : previous_(QDir::currentPath()) {}
  ~GameDir() { QDir::setCurrent(previous_); }
  GameDir(const GameDir&) = delete;
  GameDir& operator=(const GameDir&) = delete;

  bool IsValid() const { return dir_.isValid(); }
  QString Path() const { return dir_.path(); }
  std::string StdPath() const { return dir_.path().toStdString(); }
  QString File(const QString& name) const { return dir_.filePath(name); }
  std::string StdFile(const QString& name) const { return File(name).toStdString(); }
  void Enter() const { QDir::setCurrent(dir_.path()); }

  // A file shipped in data/.
  bool CopyShipped(const QString& name) const {
    return QFile::copy(SourceDir() + QStringLiteral("/data/") + name, File(name));
  }
  bool Exists(const QString& name) const { return QFile::exists(File(name)); }
  bool Write(const QString& name, const QByteArray& bytes) const {
    QFile file(File(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
  }
  QByteArray Read(const QString& name) const {
    QFile file(File(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  bool Remove(const QString& name) const { return QFile::remove(File(name)); }

  // The settings the game starts with: the defaults of this directory, in
  // the given language ("1" English, "0" French), changed by the caller.
  GameSettings Settings(const std::string& langage = "1") const {
    GameSettings settings = DefaultSettings(StdPath());
    settings.Langage = langage;
    return settings;
  }
  bool WriteSettings(const GameSettings& settings) const {
    return SaveSettings(StdPath(), settings);
  }
  // A dictionary of the given words (in ascending order) through the game's
  // own writer.
  bool WriteDictionary(const QString& name, const std::vector<std::string>& words,
                       int length = 7) const {
    WordList list;
    list.length = length;
    for (const std::string& word : words) list.entries.push_back(length == 6 ? word + " " : word);
    return SaveDictionary(StdFile(name), list);
  }
  // A score table whose every row holds the score: a high one keeps a
  // finished game out of the table.
  bool WriteScores(const QString& name, int score) const {
    ScoreTable table = ClearedScoreTable();
    for (ScoreEntry& row : table.rows) row.score = std::to_string(score);
    return WriteScoreFile(StdFile(name), table);
  }
  // Cleared score files, and a dictionary of one word for each language and
  // length: what the game needs to start with no question but the language.
  void WriteOneWordGame(const std::string& word7, const std::string& word6) const {
    for (const char* name : {"tavik98.da7", "tavik98.dk7"}) WriteOneWord(name, 7, word7);
    for (const char* name : {"tavik98.da6", "tavik98.dk6"}) WriteOneWord(name, 6, word6);
    for (const char* name : {"tavik98.SC6", "tavik98.SC7"}) {
      WriteScoreFile(StdFile(QLatin1String(name)), ClearedScoreTable());
    }
  }

 private:
  void WriteOneWord(const char* name, int length, const std::string& word) const {
    WordList list;
    list.length = length;
    list.entries = {word};
    SaveDictionary(StdFile(QLatin1String(name)), list);
  }

  QString previous_;
  QTemporaryDir dir_;
};

// A game directory holding one-word dictionaries of both languages and
// lengths and cleared score files; it is the working directory for as long
// as the object lives.
class OneWordGameDir : public GameDir {
 public:
  explicit OneWordGameDir(const std::string& word7 = "ABRICOT",
                          const std::string& word6 = "BALLON") {
    WriteOneWordGame(word7, word6);
    Enter();
  }
};

// The faults of the seven-letter data files that stop the game at its start,
// named as the tests' rows, each with the stop message the game shows for it
// in English.
struct FatalStartFault {
  const char* name;
  const char* message;
};
inline constexpr FatalStartFault kFatalStartFaults[] = {
    {"missing dictionary", "Cannot find Dictionary file !"},
    {"extra word record", "Dictionary file incorrect !"},
    {"missing score file", "Cannot find SCORE file !"},
    {"nine-line score file", "Cannot find SCORE file !"},
};

// Gives the directory's seven-letter dictionary or score file the fault of
// that name; false, with a warning, when the fault could not be made.
inline bool MakeFatalStartFault(const GameDir& dir, const QString& name) {
  const QString dictionary = QStringLiteral("tavik98.dk7");
  const QString scores = QStringLiteral("tavik98.SC7");
  if (name == QLatin1String("missing dictionary")) return dir.Remove(dictionary);
  if (name == QLatin1String("extra word record")) {
    return dir.Write(dictionary, dir.Read(dictionary) + "EXTRAWD");
  }
  if (name == QLatin1String("missing score file")) return dir.Remove(scores);
  if (name == QLatin1String("nine-line score file")) {
    QByteArray bytes = dir.Read(scores);
    bytes.truncate(bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2);
    if (bytes.count("\r\n") != 9) {
      qWarning("the cut score file holds %d lines, not 9", static_cast<int>(bytes.count("\r\n")));
      return false;
    }
    return dir.Write(scores, bytes);
  }
  qWarning("no fault named %s", qPrintable(name));
  return false;
}

// The main window of a game in the working directory, loaded and shown.
inline std::unique_ptr<Zizadi95> StartMainWindow(uint32_t seed = 1) {
  auto window = std::make_unique<Zizadi95>(seed, std::make_unique<SilentPlayer>());
  window->Load();
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// A child control of a window by its object name ("Lettre(0)", "OK").
template <typename T>
T* Control(QWidget* window, const QString& name) {
  return window->findChild<T*>(name);
}

// The caption of a 3-D panel of a window, or a note that it is missing.
inline QString Caption(QWidget* window, const QString& name) {
  auto* panel = Control<Panel3D>(window, name);
  return panel != nullptr ? panel->caption() : QStringLiteral("<missing %1>").arg(name);
}

// What a modal window looked like when the answerer met it.
struct SeenWindow {
  QString name;  // objectName, or the class name when it has none
  QString title;
  QString text;  // a message box's text
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the modal windows the game opens, from a timer, since a modal
// window shows only once its opener has entered its own loop: every few
// milliseconds it looks for the top modal window on screen and, for each new
// one, notes it and lets `answer` act on it. `answer` returns true when it
// has taken the window; otherwise a message box gets its default button, the
// language choice "English" and another window its OK button.
//
// Made with Once, it takes the first window its answer takes and stops (no
// default answer), and it stops at the deadline: a window slow to open on a
// loaded machine is still answered, so that its opener never waits on, and
// a window that never came cannot be taken for a later one.
class ModalAnswerer {
 public:
  using Answer = std::function<bool(QWidget*)>;
  enum class Mode { kEvery, kOnce };

  explicit ModalAnswerer(Answer answer = nullptr, Mode mode = Mode::kEvery,
                         QDeadlineTimer deadline = QDeadlineTimer::Forever)
      : answer_(std::move(answer)), mode_(mode), deadline_(deadline) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(15);
  }
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  const std::vector<SeenWindow>& seen() const { return seen_; }
  int Count(const QString& name) const {
    int n = 0;
    for (const SeenWindow& w : seen_) n += w.name == name ? 1 : 0;
    return n;
  }
  bool Done() const { return !timer_.isActive(); }
  // Runs when a Once answerer stops, its window taken or its time up.
  void OnDone(std::function<void()> done) { done_ = std::move(done); }

 private:
  void Poll() {
    if (mode_ == Mode::kOnce && deadline_.hasExpired()) return Stop();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == last_) return;
    SeenWindow seen;
    seen.name = modal->objectName().isEmpty()
                    ? QString::fromLatin1(modal->metaObject()->className())
                    : modal->objectName();
    seen.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.text = box->text();
      seen.icon = box->icon();
    }
    if (mode_ == Mode::kOnce) {
      // The answer may open windows of its own, for other answerers.
      timer_.stop();
      if (answer_(modal)) {
        seen_.push_back(seen);
        return Stop();
      }
      timer_.start(15);
      return;
    }
    bool answered = answer_ && answer_(modal);
    if (!answered) answered = AnswerByDefault(modal);
    if (answered) {
      seen_.push_back(seen);
      last_ = modal;
    }
  }

  void Stop() {
    timer_.stop();
    if (done_) done_();
  }

  static bool AnswerByDefault(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* button = box->defaultButton();
      if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().first();
      if (button == nullptr) return false;
      button->click();
      return true;
    }
    // The language choice takes English; other windows their OK button.
    const bool language = modal->objectName() == QLatin1String("Version");
    auto* button = modal->findChild<QAbstractButton*>(language ? QStringLiteral("Choix(1)")
                                                               : QStringLiteral("OK"));
    if (button == nullptr) return false;
    button->click();
    return true;
  }

  Answer answer_;
  Mode mode_;
  QDeadlineTimer deadline_;
  QTimer timer_;
  QPointer<QWidget> last_;
  std::vector<SeenWindow> seen_;
  std::function<void()> done_;
};

// Runs act on the modal window of type T once it is on screen, through a
// Once answerer that lives until it is done or `context` goes. Sets *seen,
// when given, to true when act has run. 60 s at the most.
template <typename T>
void WhenShown(std::function<void(T*)> act, bool* seen = nullptr, QObject* context = qApp,
               QDeadlineTimer deadline = QDeadlineTimer(60000)) {
  auto* answerer = new ModalAnswerer(
      [act = std::move(act), seen](QWidget* modal) {
        T* window = qobject_cast<T*>(modal);
        if (window == nullptr) return false;
        if (seen != nullptr) *seen = true;
        act(window);
        return true;
      },
      ModalAnswerer::Mode::kOnce, deadline);
  // The answerer goes with its context, or once it is done.
  auto* owner = new QObject(context);
  QObject::connect(owner, &QObject::destroyed, [answerer] { delete answerer; });
  answerer->OnDone([owner] { owner->deleteLater(); });
}

// Closes a modal window when it goes, if it is still open, with the first of
// the named buttons that is shown, so that a failed check never leaves the
// window waiting.
class CloseAtLast {
 public:
  CloseAtLast(QWidget* window, std::vector<const char*> buttons)
      : window_(window), buttons_(std::move(buttons)) {}
  ~CloseAtLast() {
    if (window_ == nullptr || !window_->isVisible()) return;
    for (const char* name : buttons_) {
      auto* button = Control<QPushButton>(window_, QLatin1String(name));
      if (button != nullptr && button->isVisible()) {
        button->click();
        return;
      }
    }
  }
  CloseAtLast(const CloseAtLast&) = delete;
  CloseAtLast& operator=(const CloseAtLast&) = delete;

 private:
  QPointer<QWidget> window_;
  std::vector<const char*> buttons_;
};

// Runs `open`, which brings up a modal window of type T, and `act` on that
// window once it is on screen; then closes it with the first shown of the
// named buttons if act left it open. False when the window never came.
template <typename T>
bool ActOnModal(const std::function<void()>& open, const std::function<void(T*)>& act,
                const std::vector<const char*>& close_buttons) {
  bool seen = false;
  QObject watch;  // stops the watch for the window when this returns
  WhenShown<T>(
      [&](T* window) {
        const CloseAtLast close(window, close_buttons);
        act(window);
      },
      &seen, &watch);
  open();
  return seen;
}

// Input into a window through its window-system handle, as the X server
// delivers the player's: the window's key preview sees a key first, and a
// click lands on whatever control lies at the place.
inline QPoint CentreIn(const QWidget* widget, const QWidget* window) {
  return widget->mapTo(window, widget->rect().center());
}

inline void ClickInWindow(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, CentreIn(widget, window));
}

inline void PressInWindow(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = widget->window();
  QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, CentreIn(widget, window));
}

inline void ReleaseInWindow(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = widget->window();
  QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, CentreIn(widget, window));
}

inline void MoveInWindow(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseMove(window->windowHandle(), CentreIn(widget, window));
}

inline void MoveInWindow(QWidget* window, QPoint position) {
  QTest::mouseMove(window->windowHandle(), position);
}

inline void TypeIntoWindow(QWidget* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window->windowHandle(), c.toLatin1());
}

inline void KeyIntoWindow(QWidget* window, Qt::Key key) {
  QTest::keyClick(window->windowHandle(), key);
}

// Input straight to a control, past the window system and the window's key
// preview.

// Clicks a control in its middle (or at `at`) with the left button.
inline void ClickOnControl(QWidget* control, QPoint at = QPoint()) {
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier,
                    at.isNull() ? control->rect().center() : at);
}

// Where a window's keys go: its focused control, or the window itself while
// none has the focus (before the window system has activated it).
inline QWidget* FocusOf(QWidget* window) {
  QWidget* focus = window->focusWidget();
  return focus != nullptr ? focus : window;
}

// A key, and characters, into a window's focused control.
inline void KeyIntoFocus(QWidget* window, Qt::Key key) {
  QTest::keyClick(FocusOf(window), key);
}
inline void TypeIntoFocus(QWidget* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(FocusOf(window), c.toLatin1());
}
// A key into the focused control of the active window, whichever it is.
inline void KeyIntoFocus(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) target = QApplication::activeWindow();
  if (target != nullptr) QTest::keyClick(target, key);
}

// The test's connection to its X server, and the server's own test keyboard
// and mouse (XTest): one for the whole test, from initTestCase to
// cleanupTestCase, since the server starts afresh whenever its last client
// leaves and takes no new one meanwhile.
class XServerTest {
 protected:
  bool ConnectToServer() {
    x_ = std::make_unique<XClient>();
    return x_->ok();
  }
  bool ConnectToServerWithInput() {
    if (!ConnectToServer()) return false;
    input_ = std::make_unique<XTestInput>();
    return input_->ok();
  }
  void DisconnectFromServer() {
    input_.reset();
    x_.reset();
  }

  std::unique_ptr<XClient> x_;
  std::unique_ptr<XTestInput> input_;
};

// The game directory and the main window of a window test. StartGame makes
// both afresh; StopGame, from the test class's cleanup, ends them, the
// window first.
class MainWindowTest : protected XServerTest {
 protected:
  // A fresh game directory holding the settings of the given language, as
  // `prepare` leaves them (it may also write more files into dir_), and the
  // main window started there. False when the window never showed.
  bool StartGame(const std::string& langage,
                 const std::function<void(GameSettings&)>& prepare = {}) {
    window_.reset();
    dir_ = std::make_unique<OneWordGameDir>();
    GameSettings settings = dir_->Settings(langage);
    if (prepare) prepare(settings);
    dir_->WriteSettings(settings);
    window_ = StartMainWindow();
    return window_ != nullptr;
  }

  void StopGame() {
    window_.reset();
    dir_.reset();
  }

  std::unique_ptr<GameDir> dir_;
  std::unique_ptr<Zizadi95> window_;
};

}  // namespace tavik::test
