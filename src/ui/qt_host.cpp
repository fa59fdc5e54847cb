// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_host.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/game.h"
#include "text/paths.h"
#include "ui/dialogs.h"
#include "ui/help_launcher.h"
#include "ui/lecture.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/quibo.h"
#include "ui/twips.h"
#include "ui/zizadi95.h"

namespace tavik {
namespace {

MessageStyle StyleOf(int style) {
  switch (style) {
    case kStyleInformation:
      return MessageStyle::Exclamation;
    case kStyleQuestion:
      return MessageStyle::Question;
    default:
      return MessageStyle::Stop;
  }
}

// Written by the signal handler, read between two looks at the sound.
volatile std::sig_atomic_t end_requested = 0;

}  // namespace

void NoteEndRequested() {
  end_requested = 1;
}

bool EndRequested() {
  return end_requested != 0;
}

QtHost::QtHost(Zizadi95& window, std::unique_ptr<SoundPlayer> player)
    : window_(window), player_(std::move(player)), directory_(CurrentRepertoire()) {}

QtHost::~QtHost() {
  if (busy_) QApplication::restoreOverrideCursor();
}

char QtHost::DecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  // The numbers of the files are single bytes; a separator outside ASCII
  // cannot be written into them, and the point stands in for it.
  if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7F) {
    return static_cast<char>(point.at(0).unicode());
  }
  return '.';
}

std::string QtHost::ShortDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void QtHost::Beep() {
  QApplication::beep();
}

// The game pauses while a sound plays (and between the steps of the ball
// draw), with no event handled meanwhile. Once the game is asked to end it
// pauses no more, and the sound it waits for stops: the wait ends at once.
void QtHost::Pause(int milliseconds) {
  if (EndRequested()) {
    player_->Command("Close");
    return;
  }
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtHost::Repaint() {
  window_.Render(Zizadi95::Paint::kNow);
}

void QtHost::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool QtHost::IsMaximized() {
  return window_.isMaximized();
}

int QtHost::MinimumWindowHeight() {
  return Zizadi95::kFrameHeightTwips;
}

ScreenSize QtHost::Screen() {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect area = screen->geometry();
  return {PixelsToTwips(area.width()), PixelsToTwips(area.height())};
}

int QtHost::ShowMessage(std::string_view text, std::string_view title, int style) {
  window_.Render(Zizadi95::Paint::kNow);
  QWidget* parent = window_.isVisible() ? &window_ : nullptr;
  return static_cast<int>(tavik::ShowMessage(parent, QString::fromUtf8(text.data(), text.size()),
                                             StyleOf(style),
                                             QString::fromUtf8(title.data(), title.size())));
}

void QtHost::Fatal(std::string_view message) {
  ShowMessage(message, "", kStyleStop);
  if (fatal_exit_) fatal_exit_();
  // Nothing is saved: the program ends here, without its closing steps.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

// Every modal window opens over the main window as the game has just left
// it: the board covered, the messages written, the timers as asked.

int16_t QtHost::AskAddWord() {
  window_.Render(Zizadi95::Paint::kNow);
  return ui::AskAddWord(*game_, &window_);
}

void QtHost::ShowBonus() {
  window_.Render(Zizadi95::Paint::kNow);
  RunModal<Quibo>(&window_, *game_);
}

int16_t QtHost::ShowSaveWindow(int16_t save_prompt_mode) {
  window_.Render(Zizadi95::Paint::kNow);
  return ui::ShowSaveWindow(*game_, save_prompt_mode, &window_);
}

std::string QtHost::AskPlayerName() {
  window_.Render(Zizadi95::Paint::kNow);
  return ui::AskPlayerName(*game_, &window_);
}

void QtHost::ShowScores() {
  window_.Render(Zizadi95::Paint::kNow);
  ui::ShowScores(*game_, &window_);
}

void QtHost::RunLoadingWindow(std::string_view caption,
                              const std::function<void(const Progress&)>& load) {
  window_.Render(Zizadi95::Paint::kNow);
  RunModal<Lecture>(&window_, window_.FrameForDialogs(),
                    QString::fromUtf8(caption.data(), caption.size()), load);
}

void QtHost::OpenDialog(Dialog dialog) {
  window_.Render(Zizadi95::Paint::kNow);
  if (before_dialog_) before_dialog_(dialog);
  switch (dialog) {
    case Dialog::kLanguageChoice:
      ui::ShowLanguageChoice(*game_, &window_);
      break;
    case Dialog::kSettings:
      ui::ShowSettingsDialog(*game_, &window_);
      break;
    case Dialog::kDictionaryManager:
      ui::ShowDictionaryManager(*game_, &window_);
      break;
    case Dialog::kSoundSettings:
      ui::ShowSoundSettings(*game_, &window_);
      break;
    case Dialog::kAbout:
      ui::ShowAbout(*game_, &window_);
      break;
  }
}

bool QtHost::StartHelpViewer(const std::string& help_path) {
  return OpenHelp(QString::fromStdString(help_path), help_program_, &window_);
}

}  // namespace tavik
