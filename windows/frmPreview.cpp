/*
 * Drives the preview window: a read-only text box filled piece by piece from a HitText, with its
 * hits highlighted. Preview resets all state and opens the file through HitText with the DOCX
 * dialogue. It reads until the first hit appears, shows that text, and starts a zero-interval
 * timer whose ReadPiece reads one more piece on each event-loop turn until the text is complete.
 * ShowTextRead appends only what has been read past shown_, and GoToHit selects and centres one
 * hit. MarkHitsInSight redraws highlights for only the visible hits whenever the text, the scroll
 * position, the box size or the current hit changes.
 */
#include "windows/frmPreview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/FileProc.h"
#include "windows/NamedControl.h"
#include "windows/QtText.h"
#include "windows/Shell.h"
#include "windows/Twips.h"

namespace tovl {
namespace {

// The window's smallest size, in twips.
constexpr int kStartWidth = 9600, kStartHeight = 7200;
// A piece read between two events: some milliseconds of reading and showing.
constexpr std::size_t kPieceSize = std::size_t(1) << 20;
// Marks are drawn for the hits in sight, and at most this many.
constexpr std::size_t kMostMarksInSight = 2000;

constexpr const char* kChangedNote =
    "This file was changed after the index was made: the marks show where the words are now.";
constexpr const char* kGoneNote = "This file is no longer there: it was moved or deleted.";

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(parent), name);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  return label;
}

// The mark spans hit.position up to hit.position + hit.length in the box's document. It has the
// same extent that GoToHit selects.
QTextEdit::ExtraSelection Mark(QPlainTextEdit& box, const Hit& hit, const QColor& colour) {
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(box.document());
  mark.cursor.setPosition(static_cast<int>(hit.position));
  mark.cursor.setPosition(static_cast<int>(hit.position + hit.length), QTextCursor::KeepAnchor);
  mark.format.setBackground(colour);
  return mark;
}

}  // namespace

frmPreview::frmPreview(Host& host, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lblPath(Label(this, "lblPath")),
      lblTitle(Label(this, "lblTitle")),
      lblNote(Label(this, "lblNote")),
      txbText(Named(new QPlainTextEdit(this), "txbText")),
      cmdPreviousHit(Button(this, "cmdPreviousHit", "Previous hit")),
      cmdNextHit(Button(this, "cmdNextHit", "Next hit")),
      lblHitCount(Named(new QLabel(this), "lblHitCount")),
      cmdOpen(Button(this, "cmdOpen", "Open")),
      cmdOpenFolder(Button(this, "cmdOpenFolder", "Open containing folder")),
      cmdClose(Button(this, "cmdClose", "Close")),
      host_(host),
      documents_(host),
      reading_(new QTimer(this)) {
  setObjectName("frmPreview");
  txbText->setReadOnly(true);
  txbText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txbText->setUndoRedoEnabled(false);
  txbText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txbText->setAccessibleName("Text of the file");
  // The filter catches Enter and Shift+Enter in the text box, and its resizes.
  txbText->installEventFilter(this);
  // The labels have no name of their own: a screen reader reads what they show.
  QPalette palette = lblNote->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);
  lblNote->setPalette(palette);

  auto* steps = new QHBoxLayout;
  steps->addWidget(cmdPreviousHit);
  steps->addWidget(cmdNextHit);
  steps->addWidget(lblHitCount, 1);
  steps->addWidget(cmdOpen);
  steps->addWidget(cmdOpenFolder);
  steps->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblPath);
  layout->addWidget(lblTitle);
  layout->addWidget(lblNote);
  layout->addWidget(txbText, 1);
  layout->addLayout(steps);
  // The designed size is the smallest; what the window grows by goes to the text.
  setMinimumSize(TwipsToPixels(kStartWidth), TwipsToPixels(kStartHeight));
  resize(minimumSize());
  QWidget* const readingOrder[] = {txbText, cmdPreviousHit, cmdNextHit,
                                   cmdOpen, cmdOpenFolder,  cmdClose};
  // Each pair links one control to the next, so Tab runs text, previous hit, next hit, open, open
  // folder, close.
  for (std::size_t i = 1; i < std::size(readingOrder); ++i) {
    setTabOrder(readingOrder[i - 1], readingOrder[i]);
  }

  connect(cmdNextHit, &QPushButton::clicked, this, &frmPreview::NextHit);
  connect(cmdPreviousHit, &QPushButton::clicked, this, &frmPreview::PreviousHit);
  connect(cmdOpen, &QPushButton::clicked, this, &frmPreview::cmdOpen_Click);
  connect(cmdOpenFolder, &QPushButton::clicked, this, &frmPreview::cmdOpenFolder_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(reading_, &QTimer::timeout, this, &frmPreview::ReadPiece);
  // Scrolling changes which hits are in sight, so the marks are redrawn.
  connect(txbText->verticalScrollBar(), &QScrollBar::valueChanged, this,
          &frmPreview::MarkHitsInSight);
}

frmPreview& frmPreview::Of(Host& host, QWidget& owner) {
  // Only direct children of owner are searched, and a new preview is made with owner as its
  // parent. Each owner therefore has at most one preview, and it goes when the owner is destroyed.
  if (auto* preview = owner.findChild<frmPreview*>(QString(), Qt::FindDirectChildrenOnly)) {
    return *preview;
  }
  return *new frmPreview(host, &owner);
}

void frmPreview::Preview(const PreviewSubject& subject) {
  // The timer stops first, so no piece of the previous file is read into the state that follows.
  reading_->stop();
  subject_ = subject;
  // The title uses the name after the last '/'. With no '/', rfind gives npos and npos + 1 wraps
  // to 0, so the whole path is used.
  setWindowTitle("Preview -- " + PathToQString(subject.path.substr(subject.path.rfind('/') + 1)));
  lblPath->setText(ToQString(subject.pathText));
  lblTitle->setText(ToQString(subject.title));
  lblTitle->setVisible(!subject.title.empty());
  txbText->setExtraSelections({});
  txbText->clear();
  shown_ = 0;
  current_.reset();
  text_ = std::make_unique<HitText>(subject.words, subject.searchType);
  const Status opened = text_->Open(subject.path, documents_);
  if (!opened.Ok()) {
    // When the file cannot be opened, the note gives the opener's reason if the file still exists,
    // and the gone note otherwise. text_ is dropped, so every step and reading call after this
    // returns at once.
    lblNote->setText(FileExists(subject.path) ? ToQString(opened.Text()) : kGoneNote);
    text_.reset();
  } else {
    lblNote->setText(ChangedSinceIndexMade(subject) ? kChangedNote : "");
    // The first hit is read before anything is shown; the rest of the file follows.
    while (text_->Hits().empty() && text_->ReadMore(kPieceSize)) {
    }
    ShowTextRead();
    if (!text_->Hits().empty()) GoToHit(0);
    // A zero-interval timer fires on each pass of the event loop, so the rest of the file is read
    // between the person's events.
    if (!text_->Complete()) reading_->start(0);
  }
  // The note takes room only when it has something to say.
  lblNote->setVisible(!lblNote->text().isEmpty());
  ShowHitCount();
  show();
  raise();
  activateWindow();
  txbText->setFocus();
}

void frmPreview::ReadPiece() {
  // The timer stops once ReadMore reports nothing more to read. The last piece read is still shown
  // and counted below.
  if (!text_ || !text_->ReadMore(kPieceSize)) reading_->stop();
  ShowTextRead();
  // A first hit found by a later piece becomes current, unless the person has already moved to a
  // hit.
  if (!current_ && text_ && !text_->Hits().empty()) GoToHit(0);
  ShowHitCount();
}

void frmPreview::ShowTextRead() {
  // Nothing new since the last call means nothing to insert and no marks to redraw.
  if (!text_ || shown_ == text_->Text().size()) return;
  QTextCursor end(txbText->document());
  end.movePosition(QTextCursor::End);
  // Only the tail past shown_ is appended. For example, with 3 MB read and 2 MB shown, the last 1
  // MB is inserted at the end.
  end.insertText(ToQString(std::string_view(text_->Text()).substr(shown_)));
  shown_ = text_->Text().size();
  MarkHitsInSight();
}

void frmPreview::NextHit() {
  if (!text_) return;
  // With no current hit, stepping forward starts at hit 0.
  const std::size_t next = current_ ? *current_ + 1 : 0;
  // A hit not read yet is read now.
  while (next >= text_->Hits().size() && text_->ReadMore(kPieceSize)) {
  }
  ShowTextRead();
  if (text_->Hits().empty()) return;
  // Past the last hit comes the first. For example, with 5 hits and current 4, next is 5; if
  // reading finds no more hits, hit 0 is chosen.
  GoToHit(next < text_->Hits().size() ? next : 0);
}

void frmPreview::PreviousHit() {
  if (!text_) return;
  // A hit before the current one has already been read, so no reading is needed.
  if (current_ && *current_ > 0) {
    GoToHit(*current_ - 1);
    return;
  }
  // Before the first hit comes the last, once the whole file is read.
  while (text_->ReadMore(kPieceSize)) {
  }
  ShowTextRead();
  if (!text_->Hits().empty()) GoToHit(text_->Hits().size() - 1);
}

void frmPreview::GoToHit(std::size_t k) {
  current_ = k;
  const Hit& hit = text_->Hits()[k];
  QTextCursor cursor(txbText->document());
  // Selecting the hit moves the caret there, and centerCursor scrolls it to the middle. The scroll
  // also triggers MarkHitsInSight, and the call below covers the case where nothing scrolled but
  // the current hit changed.
  cursor.setPosition(static_cast<int>(hit.position));
  cursor.setPosition(static_cast<int>(hit.position + hit.length), QTextCursor::KeepAnchor);
  txbText->setTextCursor(cursor);
  txbText->centerCursor();
  MarkHitsInSight();
  ShowHitCount();
}

void frmPreview::MarkHitsInSight() {
  if (!text_) return;
  // first and last are the document positions under the viewport's top-left and bottom-right
  // corners.
  const QRect sight = txbText->viewport()->rect();
  const auto first =
      static_cast<std::size_t>(txbText->cursorForPosition(sight.topLeft()).position());
  const auto last =
      static_cast<std::size_t>(txbText->cursorForPosition(sight.bottomRight()).position());
  const std::vector<Hit>& hits = text_->Hits();
  // lower_bound needs the hits in order of position. It finds the first hit whose end reaches
  // first, so a hit that starts above the view and runs into it is still marked.
  auto hit = std::lower_bound(hits.begin(), hits.end(), first, [](const Hit& h, std::size_t at) {
    return h.position + h.length < at;
  });
  QList<QTextEdit::ExtraSelection> marks;
  // The loop stops at the first hit starting below the view, at a hit not yet wholly in the box,
  // or at kMostMarksInSight marks.
  for (; hit != hits.end() && hit->position <= last && hit->position + hit->length <= shown_ &&
         std::size_t(marks.size()) < kMostMarksInSight;
       ++hit) {
    // The current hit is marked orange and the others yellow.
    const bool isCurrent = current_ && hit - hits.begin() == std::ptrdiff_t(*current_);
    marks.append(Mark(*txbText, *hit, isCurrent ? QColor(255, 150, 40) : QColor(255, 235, 100)));
  }
  txbText->setExtraSelections(marks);
}

void frmPreview::ShowHitCount() {
  // Without a text (the open failed) the file counts as complete with 0 hits, so the label stays
  // empty and both step buttons are disabled.
  const bool complete = text_ == nullptr || text_->Complete();
  const std::size_t count = text_ ? text_->Hits().size() : 0;
  QString said;
  if (current_) {
    // For example, current 2 with 7 hits found while reading continues gives "Hit 3 of 7 so far".
    said = QString("Hit %1 of %2").arg(*current_ + 1).arg(count) + (complete ? "" : " so far");
  } else if (text_) {
    said = complete ? "The search words do not occur in this file." : "Reading the file ...";
  }
  lblHitCount->setText(said);
  // While reading is incomplete the buttons stay enabled even with no hit yet, because pressing
  // one reads further.
  cmdNextHit->setEnabled(count > 0 || !complete);
  cmdPreviousHit->setEnabled(count > 0 || !complete);
}

// F3, Shift+F3 and Escape come here from whichever control has the focus.
void frmPreview::keyPressEvent(QKeyEvent* event) {
  // Shift+F3 is tested first, because the plain F3 branch ignores modifiers.
  if (event->key() == Qt::Key_F3 && (event->modifiers() & Qt::ShiftModifier)) {
    PreviousHit();
  } else if (event->key() == Qt::Key_F3) {
    NextHit();
  } else if (event->key() == Qt::Key_Escape) {
    close();
  } else {
    QWidget::keyPressEvent(event);
  }
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txbText && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ShiftModifier) {
        PreviousHit();
      } else {
        NextHit();
      }
      // Enter is consumed here, so it never reaches the read-only box.
      return true;
    }
  } else if (watched == txbText && event->type() == QEvent::Resize) {
    // A resize changes which hits are in sight.
    MarkHitsInSight();
  }
  return QWidget::eventFilter(watched, event);
}

void frmPreview::cmdOpen_Click() { OpenFileWithProgram(host_, subject_.path, true, true); }

void frmPreview::cmdOpenFolder_Click() { OpenContainingFolder(host_, subject_.path); }

}  // namespace tovl
