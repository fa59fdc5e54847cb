// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lecture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <utility>

#include "ui/accessibility.h"
#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/panel3d.h"
#include "ui/twips.h"

namespace tavik {
namespace {

constexpr int kWidth = 2712;
constexpr int kHeight = 2436;
constexpr int kTimer1Milliseconds = 10;
// About one frame of the screen.
constexpr qint64 kFrameMilliseconds = 16;
// The longest wait for the window system to put the window on the screen.
constexpr qint64 kLongestWaitForScreen = 2000;

}  // namespace

Lecture::Lecture(QWidget* parent, const QRect& main_window, QString caption, Load load)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint),
      caption_(std::move(caption)),
      load_(std::move(load)) {
  // Enabled as the window loads; it can only fire once the window runs its
  // modal loop, that is once it is shown.
  timer1_.setSingleShot(true);
  connect(&timer1_, &QTimer::timeout, this, &Lecture::OnTimer1);
  timer1_.start(kTimer1Milliseconds);
  waited_for_screen_.start();
  setObjectName(QStringLiteral("Lecture"));
  setModal(true);
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  setAutoFillBackground(true);
  QPalette palette = GamePalette(ColorFromBgr(0x00C0C0C0));
  // The version and the scale in black whatever the desktop's colours.
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setFont(SansFont(12, true));

  picture1_ = new QLabel(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setPixmap(GamePicture(QStringLiteral("game_title")));
  const QSize picture = picture1_->pixmap().deviceIndependentSize().toSize();
  picture1_->setGeometry(width() / 2 - picture.width() / 2, TwipsToPixels(120), picture.width(),
                         picture.height());

  label1_ = new QLabel(QStringLiteral(" 3.0"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(SansFont(7.8, true));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->adjustSize();
  label1_->move(width() / 2 - label1_->width() / 2, TwipsToPixels(720));

  panneau_ = new Panel3D(this);
  panneau_->setObjectName(QStringLiteral("Panneau"));
  panneau_->setGeometry(TwipsRect(120, 1080, 2448, 732));
  panneau_->setForeColor(ColorFromBgr(0x00FF0000));
  panneau_->setBackColor(ColorFromBgr(0x00C0C0C0));
  panneau_->setWordWrap(true);

  pourcent_ = new Panel3D(this);
  pourcent_->setObjectName(QStringLiteral("Pourcent"));
  pourcent_->setGeometry(TwipsRect(120, 1920, 2448, 252));
  pourcent_->setBevel(Panel3D::Bevel::Inset);
  pourcent_->setFill(Panel3D::Fill::LeftToRight);

  const char* const scale[] = {"0", "50", "100%"};
  const int lefts[] = {120, 1200, 2280};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString::fromLatin1(scale[i]), this);
    label->setObjectName(QStringLiteral("Pc(%1)").arg(i));
    ui::HideFromTree(label);
    label->setFont(SansFont(7.8));
    label->setGeometry(TwipsRect(lefts[i], 2160, 495, 255));
  }

  // What loads names the window and its bar from the window's first moment
  // on the screen, before the caption shows it; the title, read by a screen
  // reader and a task bar, is the same though no title bar shows it. The
  // caption panel and the scale tell nothing more; the picture is the title.
  setWindowTitle(caption_);
  setAccessibleName(caption_);
  ui::Traits(pourcent_).role = QAccessible::ProgressBar;
  ui::SetName(pourcent_, caption_);
  ui::SetValue(pourcent_, 0, 100);
  ui::HideFromTree(panneau_);
  ui::HideFromTree(picture1_);

  move(main_window.x() + main_window.width() / 2 - width() / 2,
       main_window.y() + main_window.height() / 2 - height() / 2);
}

void Lecture::OnTimer1() {
  timer1_.stop();
  // The load holds the event loop until it ends: it waits until the window
  // system has put the window on the screen (drawing before that is lost),
  // so that the player sees the caption and the bar for the whole load.
  // A window the system never shows holds up nothing for long.
  const bool exposed = windowHandle() != nullptr && windowHandle()->isExposed();
  if (!exposed && waited_for_screen_.elapsed() < kLongestWaitForScreen) {
    timer1_.start(kTimer1Milliseconds);
    return;
  }
  pourcent_->setFillPercent(0);
  ui::SetValue(pourcent_, 0, 100);
  panneau_->setCaption(caption_);
  // The whole window in one paint: each paint is a round trip to the display.
  repaint();
  QElapsedTimer since_painted;
  since_painted.start();
  Load load = std::move(load_);
  load_ = nullptr;
  QPointer<Lecture> alive(this);
  if (load) {
    load([this, alive, &since_painted](int percent) {
      if (!alive) return;
      pourcent_->setFillPercent(percent);
      ui::SetValue(pourcent_, percent, 100);
      // The bar always holds the last percentage; the screen, which shows a
      // new frame every 16 ms or so, is not asked for more.
      if (since_painted.hasExpired(kFrameMilliseconds)) {
        pourcent_->repaintNow();
        since_painted.start();
      }
    });
  }
  if (alive) accept();
}

}  // namespace tavik
