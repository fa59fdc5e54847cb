// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's tests share: a game directory written by the test,
// the faults of its data files that stop the game at its start, an answerer
// for the modal windows the game opens, and input sent through the window
// system as a player's would be.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "dictionary/word_list.h"
#include "scores/score_table.h"
#include "settings/game_settings.h"

namespace tavik::test {

inline QString SourceDir() {
  return QStringLiteral(TAVIK_SOURCE_DIR);
}

// A fresh directory for one start of the game; the working directory of the
// test process while the game runs in it.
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
  // English, changed by the caller.
  GameSettings Settings() const {
    GameSettings settings = DefaultSettings(StdPath());
    settings.Langage = "1";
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

 private:
  QString previous_;
  QTemporaryDir dir_;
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

// What a modal window looked like when the answerer met it.
struct SeenWindow {
  QString name;  // objectName, or the class name when it has none
  QString title;
  QString text;  // a message box's text
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the modal windows the game opens while it runs a handler: looks
// every few milliseconds for the top modal window, notes it, and lets `answer`
// close it. Without an answer of its own, a message box gets its default
// button and the language choice "English".
class ModalAnswerer {
 public:
  using Answer = std::function<bool(QWidget*)>;

  explicit ModalAnswerer(Answer answer = nullptr) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(15);
  }

  const std::vector<SeenWindow>& seen() const { return seen_; }
  int Count(const QString& name) const {
    int n = 0;
    for (const SeenWindow& w : seen_) n += w.name == name ? 1 : 0;
    return n;
  }

 private:
  void Poll() {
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
    bool answered = answer_ && answer_(modal);
    if (!answered) answered = AnswerByDefault(modal);
    if (answered) {
      seen_.push_back(seen);
      last_ = modal;
    }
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
  QTimer timer_;
  QPointer<QWidget> last_;
  std::vector<SeenWindow> seen_;
};

// Input through the window system, as the player's arrives.
inline QPoint CentreIn(const QWidget* widget, const QWidget* window) {
  return widget->mapTo(window, widget->rect().center());
}

inline void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = widget->window();
  QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, CentreIn(widget, window));
}

inline void Press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = widget->window();
  QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, CentreIn(widget, window));
}

inline void Release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
  QWidget* window = widget->window();
  QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier, CentreIn(widget, window));
}

inline void MoveTo(QWidget* widget) {
  QWidget* window = widget->window();
  QTest::mouseMove(window->windowHandle(), CentreIn(widget, window));
}

inline void MoveTo(QWidget* window, QPoint position) {
  QTest::mouseMove(window->windowHandle(), position);
}

inline void Type(QWidget* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window->windowHandle(), c.toLatin1());
}

inline void Key(QWidget* window, Qt::Key key) {
  QTest::keyClick(window->windowHandle(), key);
}

}  // namespace tavik::test
