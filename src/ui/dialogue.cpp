// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogue.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <utility>

#include "text/paths.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_keys.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/twips.h"
#include "windows/sons.h"

namespace tavik::ui {
namespace {

// Twips, turned into the dialog's fixed pixel size by SetUpDialogFrame.
constexpr int kWidth = 5712;
constexpr int kHeight = 3708;
// Each directory item keeps its full path under this role; its visible text is only the last part
// of the path, so navigation reads the path from here.
constexpr int kPathRole = Qt::UserRole;

// Black on white, whatever the desktop's colours.
void BlackOnWhite(QWidget* widget) {
  // Starts from the widget's own palette, so only the field's background and text colours change.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  widget->setPalette(palette);
}

// Volumes that are invalid or not ready are skipped; each kept one gives its root path, file
// system type and name, in that order, to DriveRoots.
std::vector<MountedVolume> MountedVolumes() {
  std::vector<MountedVolume> volumes;
  for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
    if (!info.isValid() || !info.isReady()) continue;
    volumes.push_back({info.rootPath().toStdString(), info.fileSystemType().toStdString(),
                       info.name().toStdString()});
  }
  return volumes;
}

}  // namespace

// Order matters: Build makes the controls Connect wires; FillDrives fills drives_ before
// FillDirectories looks up the current drive in it; Render runs after the lists are filled.
// english_ is read once, so the names keep the language the game had when the chooser opened.
Dialogue::Dialogue(SoundSettings& sounds, QWidget* parent, QWidget* main_window,
                   std::function<void()> changed)
    : QDialog(parent),
      form_(sounds, CurrentRepertoire()),
      changed_(std::move(changed)),
      english_(SpeaksEnglish(sounds.game())) {
  // A fixed border with a title and a close box only.
  SetUpDialogFrame(this, {.name = "Dialogue",
                          .width = kWidth,
                          .height = kHeight,
                          .flags = kTitleOnly | Qt::WindowCloseButtonHint});
  setFont(SansFont(7.8));
  Build();
  Connect();
  FillDrives();
  FillDirectories();
  FillFiles();
  Render();
  CentreOverMainWindow(this, main_window);
}

void Dialogue::Build() {
  // The three lists sit in this group box, so TabInReadingOrder visits them together before the
  // label and buttons below.
  auto* frame = Place(new QGroupBox(this), "Frame1", 120, 0, 5415, 2655);
  Drive1_ = Place(new QComboBox(frame), "Drive1", 120, 240, 5175, 315);
  Dir1_ = Place(new QTreeWidget(frame), "Dir1", 120, 720, 2895, 1830);
  Dir1_->setHeaderHidden(true);
  Dir1_->setRootIsDecorated(false);
  Dir1_->setItemsExpandable(false);
  Dir1_->setExpandsOnDoubleClick(false);
  // With no branch marks, this indent is all that shows how deep each directory lies.
  Dir1_->setIndentation(TwipsToPixels(180));
  // Every directory of the tree is open: no branch marks.
  Dir1_->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; }"));
  File1_ = Place(new QListWidget(frame), "File1", 3240, 720, 2055, 1815);
  for (QWidget* list : {static_cast<QWidget*>(Drive1_), static_cast<QWidget*>(Dir1_),
                        static_cast<QWidget*>(File1_)}) {
    BlackOnWhite(list);
  }

  Label1_ = Place(new QLabel(this), "Label1", 240, 2810, 855, 255);
  Label1_->setFont(SansFont(9.6));
  NomWave_ = Place(new Panel3D(this), "NomWave", 960, 2760, 4452, 372);
  NomWave_->setBackColor(Qt::white);
  NomWave_->setForeColor(Qt::black);
  NomWave_->setBevel(Panel3D::Bevel::Inset);
  NomWave_->setBevelWidth(2);

  PlayFic_ = Place(new QPushButton(this), "PlayFic", 240, 3240, 1335, 390);
  PlayFic_->setFont(SymbolFont(18));
  PlayFic_->setText(WingdingsText('>'));
  // The OK text is never changed; Render sets the Annuler text from the model.
  Ouvrir_ = Place(new QPushButton(QStringLiteral("OK"), this), "Ouvrir", 2160, 3240, 1335, 390);
  Annuler_ = Place(new QPushButton(this), "Annuler", 4080, 3240, 1335, 390);
  // Enter anywhere but on another button chooses no sound.
  Annuler_->setDefault(true);

  // Named in the language the game speaks while the chooser is open.
  const bool english = english_;
  SetName(PlayFic_, Said(Say::kPlayTheSound, english));
  SetName(File1_, Said(Say::kSoundFiles, english));
  SetName(Dir1_, Said(Say::kFolders, english));
  SetName(Drive1_, Said(Say::kDrive, english));
  // The label is read as part of the name it stands before.
  HideFromTree(Label1_);
  Traits(NomWave_).role = QAccessible::StaticText;
  // The lists' highlight is no focus of their own.
  CurrentItemOnlyWithFocus(Dir1_);
  CurrentItemOnlyWithFocus(File1_);
  // Called last in Build, so that every control already exists when the order is set.
  TabInReadingOrder(this);
}

void Dialogue::Connect() {
  connect(Drive1_, &QComboBox::activated, this, [this](int index) {
    // Each combo index matches the entry of drives_ at the same position, since FillDrives builds
    // both from the same list.
    if (index < 0 || index >= static_cast<int>(drives_.size())) return;
    ChangeDirectory(drives_[static_cast<size_t>(index)].root);
  });
  connect(Dir1_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    // Any item works, including the ancestors in the chain, since each one stores its own full
    // path.
    ChangeDirectory(item->data(0, kPathRole).toString().toStdString());
  });
  // A file is chosen as soon as it is selected, by the mouse or the keys.
  connect(File1_, &QListWidget::itemSelectionChanged, this, [this] {
    // This also fires when the keys move the selection, so moving through the list changes the
    // chosen file. FillFiles blocks this signal, so refilling the list chooses nothing.
    const QList<QListWidgetItem*> selected = File1_->selectedItems();
    if (selected.isEmpty()) return;
    form_.OnFileClick(selected.front()->text().toStdString());
    Render();
  });
  connect(File1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    form_.OnFileClick(item->text().toStdString());
    form_.OnOuvrirClick();
    if (changed_) changed_();
    accept();
  });
  connect(Ouvrir_, &QPushButton::clicked, this, [this] {
    form_.OnOuvrirClick();
    if (changed_) changed_();
    accept();
  });
  // Cancelling also accepts, and it calls changed_ just as OK does.
  connect(Annuler_, &QPushButton::clicked, this, [this] {
    form_.OnAnnulerClick();
    if (changed_) changed_();
    accept();
  });
  // Plays the sound but leaves the dialog open.
  connect(PlayFic_, &QPushButton::clicked, this, [this] {
    form_.OnPlayFicClick();
    if (changed_) changed_();
  });
}

void Dialogue::ChangeDirectory(const std::string& directory) {
  // The model changes first, and the tree, the file list and the texts are then rebuilt from its
  // new directory.
  form_.OnDirChange(directory);
  FillDirectories();
  FillFiles();
  Render();
}

void Dialogue::FillDrives() {
  drives_ = DriveRoots(HomeDirectory(), MountedVolumes());
  const QSignalBlocker block(Drive1_);
  Drive1_->clear();
  for (const DriveEntry& drive : drives_) Drive1_->addItem(Q(drive.text));
}

void Dialogue::FillDirectories() {
  const std::string& current = form_.model().Dir1;
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  Dir1_->clear();
  // The way down from the root, each directory inside the one before, then
  // the subdirectories of the current one.
  QTreeWidgetItem* parent = nullptr;
  for (const std::string& path : DirectoryChain(current)) {
    // The root keeps "/" as its name; otherwise the part after the last slash is used, so
    // "/home/user" gives "user".
    const std::string name = path == "/" ? path : path.substr(path.rfind('/') + 1);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Dir1_);
    item->setText(0, Q(name));
    item->setIcon(0, open);
    item->setData(0, kPathRole, Q(path));
    parent = item;
  }
  for (const std::string& name : form_.Directories()) {
    // The subdirectories hang under the last item of the chain, which is the current directory.
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, Q(name));
    item->setIcon(0, closed);
    item->setData(0, kPathRole, Q(JoinPath(current, name)));
  }
  // Expanded in code because the player cannot open or close items.
  Dir1_->expandAll();
  // CurrentItemOnlyWithFocus clears this current item again unless the tree has the focus;
  // scrolling still brings the current directory to the top.
  Dir1_->setCurrentItem(parent);
  Dir1_->scrollToItem(parent, QAbstractItemView::PositionAtTop);

  // Blocked so that nothing reacts when the combo box is moved to the current directory's drive.
  const QSignalBlocker block(Drive1_);
  Drive1_->setCurrentIndex(DriveOf(drives_, current));
}

void Dialogue::FillFiles() {
  const QSignalBlocker block(File1_);
  File1_->clear();
  for (const std::string& name : form_.WaveFiles()) File1_->addItem(Q(name));
}

void Dialogue::Render() {
  const DialogueModel& m = form_.model();
  setWindowTitle(Q(m.Caption));
  Label1_->setText(Q(m.Label1));
  Annuler_->setText(Q(m.Annuler));
  NomWave_->setCaption(Q(m.NomWave));
  NomWave_->setFont(SansFont(9.6, m.NomWaveBold));
  Ouvrir_->setEnabled(m.OuvrirEnabled);
  // The label's colon is removed before Labelled adds its own: a label "Fichier :" with caption
  // "a.wav" gives "Fichier", then the label-and-value name.
  SetName(NomWave_, Labelled(Label1_->text().trimmed().remove(QLatin1Char(':')).trimmed(),
                             NomWave_->caption().trimmed(), english_));
  // CaptionFitter fits texts only when the dialog is shown, so texts changed later are fitted
  // here.
  FitCaptions(this);
}

void Dialogue::keyPressEvent(QKeyEvent* event) {
  // There is no cancel button: Escape does nothing, the close box closes.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Dialogue::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // 6000 twips is wider than the dialog's 5712, so the grooves run to its right edge.
  PaintButtonGrooves(this, 0, 6000, 3360);
}

}  // namespace tavik::ui
