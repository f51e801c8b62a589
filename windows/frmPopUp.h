#pragma once
// The pop-up note: a short message shown over the window that asked for it, for a fixed time or
// until it is clicked. The caller waits until the note has closed, so it is never left behind a
// window that changes underneath it. One window, reused for every note.
#include <QDialog>
#include <string_view>

class QLabel;
class QTimer;

namespace tovl {

class frmPopUp : public QDialog {
  Q_OBJECT

 public:
  explicit frmPopUp(QWidget* parent = nullptr);

  // Shows strMessage in a note intWidth by intHeight twips, intTop and intLeft twips from the
  // top left corner of frmMe, for intInterval milliseconds; returns when the note has closed.
  void PopUpInForm(const QWidget& frmMe, std::string_view strMessage, int intWidth, int intHeight,
                   int intInterval, int intTop, int intLeft);
  // The same inside the window of `control`, just above it (below it where the window has no
  // room above), wherever the window stands and however it is laid out.
  void PopUpNear(const QWidget& control, std::string_view strMessage, int intWidth, int intHeight,
                 int intInterval);
  // The same at intTop and intLeft twips on the screen.
  void PopUp(std::string_view strMessage, int intWidth, int intHeight, int intInterval, int intTop,
             int intLeft);

  QLabel* const lblMessage;
  QTimer* const Timer1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer1_Timer();
  void ShowNote(std::string_view strMessage, int intWidth, int intHeight, int intInterval,
                QPoint topLeft);
};

}  // namespace tovl
