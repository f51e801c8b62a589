/*
 * Checks which widget kinds EnableFormControls switches, using one window with eight control kinds
 * plus a separate top-level child window. Check boxes, push buttons, radio buttons and combo boxes
 * follow the enabled flag in every case. The group box follows it only with frames, the line and
 * plain-text edits only with textBoxes, and the label only with labels.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/FormControls.h"

namespace tovl {
namespace {

TEST(EnableFormControls, TouchesTheKindsItIsToldTo) {
  QWidget window;
  QWidget* const controls[] = {new QCheckBox(&window),      new QPushButton(&window),
                               new QRadioButton(&window),   new QComboBox(&window),
                               new QGroupBox(&window),      new QLineEdit(&window),
                               new QPlainTextEdit(&window), new QLabel(&window)};
  // otherWindow is a child of window but a top-level window of its own. Its button stays enabled
  // in every case, so the function does not reach into other windows under the same parent.
  QWidget otherWindow(&window, Qt::Window);
  auto* buttonOfOtherWindow = new QPushButton(&otherWindow);

  struct Case {
    bool enabled, frames, textBoxes, labels;
    // Enabled states of the controls above, in their order.
    std::array<bool, 8> states;
  };
  const Case cases[] = {
      {false, false, false, false, {false, false, false, false, true, true, true, true}},
      {false, true, false, false, {false, false, false, false, false, true, true, true}},
      {false, false, true, true, {false, false, false, false, true, false, false, false}},
      {true, true, true, true, {true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    // Each case starts from the opposite of its target: all enabled before a disabling call, all
    // disabled before an enabling one. A control the call leaves untouched therefore shows up in
    // the wrong state.
    for (QWidget* control : controls) control->setEnabled(true);
    if (c.enabled) {
      for (QWidget* control : controls) control->setEnabled(false);
    }
    EnableFormControls(window, c.enabled, c.frames, c.textBoxes, c.labels);
    for (std::size_t i = 0; i < std::size(controls); ++i) {
      // &c - cases is the case's index; it is printed with the class name to tell which row and
      // which control failed.
      EXPECT_EQ(controls[i]->isEnabled(), c.states[i])
          << controls[i]->metaObject()->className() << " in case " << (&c - cases);
    }
    EXPECT_TRUE(buttonOfOtherWindow->isEnabled());
  }
}

}  // namespace
}  // namespace tovl
