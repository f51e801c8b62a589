#pragma once
// A box that holds other controls and has text printed into it: cleared, then written from its
// top left corner, wrapped at its width.
#include <QFrame>
#include <QString>

namespace tovl {

class PictureBox : public QFrame {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  void Cls();
  void Print(const QString& text, int pointSize);
  const QString& PrintedText() const { return printed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString printed_;
  int pointSize_ = 0;
};

}  // namespace tovl
