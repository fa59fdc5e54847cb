#include "ui/sauve.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "engine/game.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/game_pictures.h"
#include "ui/grooves.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/placement.h"
#include "ui/twips.h"

namespace tavik::ui {
namespace {

constexpr int kWidth = 4956;
constexpr int kHeight = 2808;
constexpr Colour kBack = 0x00C0C0C0;
constexpr Colour kGrooveDark = 0x00404040;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* Picture(QWidget* parent, const char* name, const char* file, int left, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setPixmap(GamePicture(QString::fromLatin1(file)));
  label->move(TwipsToPixels(left), TwipsToPixels(top));
  label->adjustSize();  // sized to its picture
  return label;
}

}  // namespace

Sauve::Sauve(Game& game, int16_t save_prompt_mode, QWidget* parent)
    : QDialog(parent), form_(game, save_prompt_mode) {
  setObjectName(QStringLiteral("Sauve"));
  // A title and no buttons of its own.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColorFromBgr(kBack));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setWindowTitle(Q(form_.Caption));

  Picture1_ = Picture(this, "Picture1", "game_miniature", 240, 240);
  Picture2_ = Picture(this, "Picture2", "disc_drive", 3360, 240);
  Message_ = new QLabel(MessageBoxText(Q(form_.Message)), this);
  Message_->setObjectName(QStringLiteral("Message"));
  Message_->setGeometry(TwipsRect(2400, 1080, 2535, 855));
  Message_->setFont(SansFont(9.6));
  Message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  const struct {
    QPushButton** button;
    const SauveButton* model;
    const char* name;
    int left;
  } buttons[3] = {{&Oui_, &form_.Oui, "Oui", 2280},
                  {&OK_, &form_.OK, "OK", 2880},
                  {&Non_, &form_.Non, "Non", 3720}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(Q(b.model->caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setGeometry(TwipsRect(b.left, 2280, 1095, 375));
    button->setVisible(b.model->visible);
    button->setDefault(b.model->is_default);
    *b.button = button;
  }
  connect(Oui_, &QPushButton::clicked, this, [this] {
    form_.ClickOui();
    if (form_.Closed) accept();
  });
  connect(Non_, &QPushButton::clicked, this, [this] {
    form_.ClickNon();
    if (form_.Closed) accept();
  });
  connect(OK_, &QPushButton::clicked, this, [this] {
    form_.ClickOK();
    if (form_.Closed) accept();
  });
  (form_.Oui.is_default ? Oui_ : OK_)->setFocus(Qt::OtherFocusReason);
  // Centred on the screen, not on the main window.
  CentreOnScreen(this, parent);
}

void Sauve::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  PaintGrooves(painter, 0, 5120, {2400, 2460, 2520}, ColorFromBgr(kGrooveDark));
}

int16_t ShowSaveWindow(Game& game, int16_t save_prompt_mode, QWidget* parent) {
  RunModal<Sauve>(game, save_prompt_mode, parent);
  return save_prompt_mode == kSaveQuestion ? game.state().RestoreChosen : int16_t{0};
}

}  // namespace tavik::ui
