#include "windows/FormControls.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace tovl {
namespace {

// The controls of window (not those of other windows it owns) of one of the kinds.
template <typename... Kinds>
QList<QWidget*> ControlsOf(QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() == &window && (qobject_cast<Kinds*>(control) || ...)) {
      controls.append(control);
    }
  }
  return controls;
}

template <typename... Kinds>
void SetEnabledOf(QWidget& window, bool enabled) {
  for (QWidget* control : ControlsOf<Kinds...>(window)) control->setEnabled(enabled);
}

void SetBackColor(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
}

}  // namespace

void EnableFormControls(QWidget& window, bool blnEnabled, bool blnFrames, bool blnTextBoxes,
                        bool blnLabels) {
  SetEnabledOf<QCheckBox, QPushButton, QRadioButton, QComboBox>(window, blnEnabled);
  if (blnFrames) SetEnabledOf<QGroupBox>(window, blnEnabled);
  if (blnTextBoxes) SetEnabledOf<QLineEdit, QPlainTextEdit, QTextEdit>(window, blnEnabled);
  if (blnLabels) SetEnabledOf<QLabel>(window, blnEnabled);
  window.repaint();
}

// The controls are not filled: they show the window through them, and inside a frame the frame's
// panel, which the style draws a shade off the window's colour.
void SetFormBackColor(QWidget& window, const QColor& colour) {
  SetBackColor(window, colour);
  window.setAutoFillBackground(true);
  for (QWidget* control : ControlsOf<QCheckBox, QLabel, QGroupBox, QRadioButton>(window)) {
    SetBackColor(*control, colour);
  }
}

}  // namespace tovl
