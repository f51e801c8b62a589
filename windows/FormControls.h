#pragma once
// Helpers over all the controls of one window, by kind: check boxes, command buttons, option
// buttons and combo boxes; frames; text boxes; labels.
class QColor;
class QWidget;

namespace tovl {

// Enables or disables every check box, command button, option button and combo box of window;
// with blnFrames, blnTextBoxes and blnLabels its frames, text boxes and labels as well. Then
// asks for the window to be drawn again.
void EnableFormControls(QWidget& window, bool blnEnabled, bool blnFrames, bool blnTextBoxes,
                        bool blnLabels);

// Gives window and its check boxes, labels, frames and option buttons the background colour.
void SetFormBackColor(QWidget& window, const QColor& colour);

}  // namespace tovl
