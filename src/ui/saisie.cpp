#include "ui/saisie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "ui/typed_key.h"

namespace tavik::ui {
namespace {

constexpr int kWidth = 4128;
constexpr int kHeight = 1656;
constexpr Colour kBack = 0x00C0C0C0;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

Saisie::Saisie(Game& game, QWidget* parent)
    : QDialog(parent), form_(game, [this] {
        ++beeps_;
        QApplication::beep();
      }) {
  setObjectName(QStringLiteral("Saisie"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColorFromBgr(kBack));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setFont(SansFont(7.8, true));
  setWindowTitle(Q(form_.Caption));
  // The window itself takes every key: none of its controls takes the focus.
  setFocusPolicy(Qt::StrongFocus);

  Fond_ = new QGroupBox(Q(form_.Fond), this);
  Fond_->setObjectName(QStringLiteral("Fond"));
  Fond_->setGeometry(TwipsRect(120, 120, 3855, 1335));
  Fond_->setFont(SansFont(9.6));
  Fond_->setFocusPolicy(Qt::NoFocus);
  for (int i = 0; i < SaisieModel::kMaxLetters; ++i) {
    auto* cell = new Panel3D(Fond_);
    cell->setObjectName(QStringLiteral("Relief(%1)").arg(i));
    cell->setGeometry(TwipsRect(120 + 600 * i, 480, 612, 612));
    cell->setBackColor(ColorFromBgr(kBack));
    cell->setBevel(Panel3D::Bevel::Raised);
    cell->setBevelWidth(3);
    auto* letter = new QLabel(cell);
    letter->setObjectName(QStringLiteral("Saisie1(%1)").arg(i));
    letter->setGeometry(TwipsRect(120, 90, 375, 375));
    letter->setFont(SansFont(18));
    letter->setAlignment(Qt::AlignCenter);
    letter->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Relief_[i] = cell;
    Saisie1_[i] = letter;
  }

  Render();
  setFocus(Qt::OtherFocusReason);
  CentreOverMainWindow(this, parent);
}

void Saisie::Render() {
  for (int i = 0; i < SaisieModel::kMaxLetters; ++i) Saisie1_[i]->setText(Q(form_.Saisie1[i]));
}

void Saisie::keyPressEvent(QKeyEvent* event) {
  const int code = TypedCode(event);
  if (code < 0) return;  // a key that types nothing
  const bool accepted = form_.KeyPress(code);
  Render();
  if (accepted) done(QDialog::Accepted);
}

void Saisie::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) form_.KeyRelease();
}

void Saisie::closeEvent(QCloseEvent* event) {
  event->ignore();
}

std::string AskPlayerName(Game& game, QWidget* parent) {
  ModalDialog<Saisie> dialog(game, parent);
  dialog.exec();
  return dialog ? dialog->form().Name : std::string();
}

}  // namespace tavik::ui
