// SPDX-License-Identifier: GPL-3.0-or-later
// How windows run their modal dialogs, and the hourglass.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <utility>

namespace tavik {

// Owns a dialog for one modal run. The dialog is watched through a QPointer:
// if its parent is destroyed while exec() runs its nested loop, the dialog
// goes with it and is not deleted twice. Read the results through -> after
// exec() and check the holder is still true first.
//   ModalDialog<Settings> dialog(this, model);
//   if (dialog.exec() == QDialog::Accepted && dialog) Apply(dialog->result());
template <typename Dialog>
class ModalDialog {
 public:
  template <typename... Args>
  explicit ModalDialog(Args&&... args) : dialog_(new Dialog(std::forward<Args>(args)...)) {}
  ~ModalDialog() { delete dialog_.data(); }
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // QDialog::Rejected when the dialog is already gone.
  int exec() { return dialog_ ? dialog_->exec() : QDialog::Rejected; }

  explicit operator bool() const { return !dialog_.isNull(); }
  Dialog* get() const { return dialog_.data(); }
  Dialog* operator->() const { return dialog_.data(); }

 private:
  QPointer<Dialog> dialog_;
};

// Creates the dialog with the given arguments (the parent first), runs it
// modally and deletes it; returns the result of exec().
template <typename Dialog, typename... Args>
int RunModal(Args&&... args) {
  ModalDialog<Dialog> dialog(std::forward<Args>(args)...);
  return dialog.exec();
}

// The hourglass over the whole screen for as long as the object lives; the
// previous pointer comes back when it goes, even on an early return.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace tavik
