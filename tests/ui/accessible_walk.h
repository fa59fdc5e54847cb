// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the accessible tree of a window as a screen reader does: every
// object it shows, each with the object it lies in.
#pragma once

#include <QAccessible>
#include <QWidget>
#include <functional>

namespace tavik::test {

inline void WalkShownTree(
    QWidget* window,
    const std::function<void(QAccessibleInterface* object, QAccessibleInterface* in)>& visit) {
  std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface,
                                                             int depth) {
    if (depth > 30) return;
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* child = iface->child(i);
      if (child == nullptr || child->state().invisible) continue;
      visit(child, iface);
      walk(child, depth + 1);
    }
  };
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window)) walk(root, 0);
}

}  // namespace tavik::test
