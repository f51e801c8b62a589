#pragma once
// What a person with a screen reader or a keyboard needs of a shown window: every control it
// names has a name the reader says, and Tab visits the controls in reading order.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <vector>

namespace tovl {

// The window's own controls: the widgets named after the window's table. The toolkit's inner
// widgets (scroll bars, viewports) are named "qt_..." or not at all.
inline std::vector<QWidget*> NamedControls(QWidget& window) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (widget->window() == &window && !name.isEmpty() && !name.startsWith("qt_")) {
      controls.push_back(widget);
    }
  }
  return controls;
}

inline QString AccessibleName(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// A label with no text says nothing: there is nothing for a reader to name.
inline bool IsEmptyLabel(QWidget& widget) {
  auto* label = qobject_cast<QLabel*>(&widget);
  return label != nullptr && label->text().isEmpty() && label->accessibleName().isEmpty();
}

// True when b comes after a in reading order: on a later line, or further right on the same.
inline bool ReadsAfter(const QRect& a, const QRect& b) {
  const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
  return sameLine ? b.left() > a.left() : b.top() >= a.bottom();
}

inline void ExpectAccessible(QWidget& window) {
  SCOPED_TRACE(window.objectName().toStdString());
  for (QWidget* control : NamedControls(window)) {
    if (!control->isVisible() || IsEmptyLabel(*control)) continue;
    EXPECT_FALSE(AccessibleName(*control).isEmpty()) << control->objectName().toStdString();
  }
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->window() == &window && widget->isVisible() &&
        (widget->focusPolicy() & Qt::TabFocus)) {
      EXPECT_FALSE(widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
          << "a control Tab reaches has no name of the window's table: "
          << widget->metaObject()->className();
    }
  }
  std::vector<QWidget*> tabOrder;
  for (QWidget* widget = window.nextInFocusChain(); widget != &window;
       widget = widget->nextInFocusChain()) {
    if (widget->window() == &window && widget->isVisible() && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus)) {
      tabOrder.push_back(widget);
    }
  }
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    const QRect before(tabOrder[i - 1]->mapTo(&window, QPoint()), tabOrder[i - 1]->size());
    const QRect after(tabOrder[i]->mapTo(&window, QPoint()), tabOrder[i]->size());
    EXPECT_TRUE(ReadsAfter(before, after))
        << tabOrder[i]->objectName().toStdString() << " is reached by Tab after "
        << tabOrder[i - 1]->objectName().toStdString();
  }
}

}  // namespace tovl
