/*
 * A sunken frame filled with the palette's base colour that draws one stored text in its paint
 * event, wrapped inside a small margin. Print replaces the text and its point size, and Cls
 * empties it; both ask for a repaint and keep the accessible description equal to what is drawn.
 */
#include "windows/PictureBox.h"

#include <QPainter>

namespace tovl {
namespace {

// Pixels left clear between the frame's contents and the text, on each side.
constexpr int kTextMargin = 6;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void PictureBox::Cls() {
  printed_.clear();
  setAccessibleDescription(QString());
  update();
}

void PictureBox::Print(const QString& text, int pointSize) {
  printed_ = text;
  pointSize_ = pointSize;
  setAccessibleDescription(text);
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  // An empty text draws nothing, so pointSize_ is only read after Print has set it.
  if (printed_.isEmpty()) return;
  QPainter painter(this);
  QFont font = painter.font();
  font.setPointSize(pointSize_);
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::Text));
  const QRect area = contentsRect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, printed_);
}

}  // namespace tovl
