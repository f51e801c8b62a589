/*
 * Shows the first-level subfolders of strTopFolder as rows of check boxes and returns the ticked
 * names. Each showing passes through showEvent to StartReading, which clears the old list and
 * prints a reading note. A zero-delay timer then calls Form_Activate, which reads the disk through
 * ReadSubfolders with a progress callback, ticks the names passed in and sizes a pool of at most
 * intMaxNumCheckboxes boxes. The scroll bar's value is the index of the subfolder in the first
 * row; ShowRows copies subfolder state into the boxes, and clicks write it back through SetTicked
 * or SetAllTicked. While blnActivating is set, the row, scroll, select, deselect and Accept
 * handlers do nothing, and it is cleared only once at least one subfolder is listed.
 */
#include "windows/frmSelectSubfolders.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "common/CharClasses.h"
#include "common/Formatting.h"
#include "modules/SubfolderSelection.h"
#include "windows/PictureBox.h"
#include "windows/QtText.h"
#include "windows/Twips.h"

namespace tovl {
namespace {

// Indexes into cmdSelectDeselectAllSubfolders, and the values its click handler receives.
constexpr int kDeselectAll = 0, kSelectAll = 1;
constexpr std::string_view kReadingNote = "Reading disk . . .";
constexpr int kReadingNotePoints = 11;
// Sizes in twips, turned into pixels with TwipsToPixels; kRowMargin below is in pixels and is used
// as it stands.
constexpr int kWidth = 9600, kHeight = 6000, kHeightBesideRows = 1400, kMinimumRowHeight = 300;
constexpr int kRowMargin = 4;
constexpr std::string_view kCloseMessage =
    "Please exit this window only by clicking on 'Accept' or 'Cancel'.";

// Red comes from the low byte, then green, then blue: 65536 * 255 + 256 * 128 gives red 0, green
// 128, blue 255.
QColor ColourOf(std::int32_t lngColour) {
  return QColor(lngColour & 0xFF, (lngColour >> 8) & 0xFF, (lngColour >> 16) & 0xFF);
}

// A caption shows "&" as itself, never as the mark of a shortcut key.
QString Caption(const Subfolder& subfolder) {
  // For example "A&B" becomes "A&&B", which the check box shows as A&B.
  QString caption = PathToQString(CaptionName(subfolder)) + ToQString(subfolder.details);
  return caption.replace('&', "&&");
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // The button that has focus does not become the dialog's default, so Enter does not press it.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmSelectSubfolders::frmSelectSubfolders(Host& host, QWidget* parent)
    : QDialog(parent),
      picSubfolders(new PictureBox(this)),
      vsbScrollBar(new QScrollBar(Qt::Vertical, this)),
      lblNumSubfolders(new QLabel(this)),
      cmdSelectDeselectAllSubfolders{
          Button("Deselect all", "cmdSelectDeselectAllSubfolders(0)", this),
          Button("Select all", "cmdSelectDeselectAllSubfolders(1)", this)},
      cmdAccept(Button("Accept", "cmdAccept", this)),
      cmdCancel(Button("Cancel", "cmdCancel", this)),
      host_(host) {
  setObjectName("frmSelectSubfolders");
  picSubfolders->setObjectName("picSubfolders");
  vsbScrollBar->setObjectName("vsbScrollBar");
  lblNumSubfolders->setObjectName("lblNumSubfolders");
  picSubfolders->setAccessibleName("Subfolders");
  vsbScrollBar->setAccessibleName("Scroll the subfolders");
  vsbScrollBar->setFocusPolicy(Qt::StrongFocus);
  lblNumSubfolders->setAutoFillBackground(true);
  // Lets eventFilter see wheel turns over the row area.
  picSubfolders->installEventFilter(this);

  auto* rows = new QVBoxLayout(picSubfolders);
  rows->setContentsMargins(kRowMargin, kRowMargin, kRowMargin, kRowMargin);
  rows->setSpacing(0);
  // The stretch stays below the rows, because LoadCheckBoxes inserts each box at its own index,
  // ahead of it.
  rows->addStretch();
  // Makes box 0, which must exist before any showing: UnloadCheckBoxes, LoadCheckBoxes and
  // Form_Activate all use the first or last box.
  LoadCheckBoxes(1);

  auto* top = new QHBoxLayout;
  top->addWidget(picSubfolders, 1);
  top->addWidget(vsbScrollBar);
  auto* bottom = new QHBoxLayout;
  // Select all is laid out before Deselect all, though its index is 1.
  bottom->addWidget(cmdSelectDeselectAllSubfolders[kSelectAll]);
  bottom->addWidget(cmdSelectDeselectAllSubfolders[kDeselectAll]);
  bottom->addSpacing(TwipsToPixels(150));
  bottom->addWidget(lblNumSubfolders, 1);
  bottom->addWidget(cmdAccept);
  bottom->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);

  for (const int intIndex : {kDeselectAll, kSelectAll}) {
    connect(cmdSelectDeselectAllSubfolders[intIndex], &QPushButton::clicked, this,
            [this, intIndex] { cmdSelectDeselectAllSubfolders_Click(intIndex); });
  }
  connect(cmdAccept, &QPushButton::clicked, this, &frmSelectSubfolders::cmdAccept_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmSelectSubfolders::cmdCancel_Click);
  connect(vsbScrollBar, &QScrollBar::valueChanged, this, &frmSelectSubfolders::vsbScrollBar_Change);
  resize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
}

void frmSelectSubfolders::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  StartReading();
}

// Each showing reads the disk afresh: the note first, the reading once it can be seen.
void frmSelectSubfolders::StartReading() {
  blnActivating = true;
  blnCancel = false;
  Subfolders.clear();
  SetColours();
  UnloadCheckBoxes();
  lblNumSubfolders->clear();
  picSubfolders->Print(ToQString(kReadingNote), kReadingNotePoints);
  setWindowTitle(ToQString(strCaption));
  // Undoes the fixed height that a previous showing gave the row area.
  picSubfolders->setMinimumHeight(0);
  picSubfolders->setMaximumHeight(QWIDGETSIZE_MAX);
  vsbScrollBar->hide();
  // A zero range also puts the value at 0, so the first row starts at the first subfolder.
  vsbScrollBar->setRange(0, 0);
  EnableChoosing(false);
  QTimer::singleShot(0, this, &frmSelectSubfolders::Form_Activate);
}

void frmSelectSubfolders::Form_Activate() {
  // Does nothing if the window was hidden in the meantime, or if a reading has already listed
  // subfolders.
  if (!isVisible() || !blnActivating || !Subfolders.empty()) return;
  const SubfolderReading options{blnExcludeRecycleBin, blnOmitTotalFilesize};
  // Called as the reading progresses. It adds one " ." to the note for each step done, lets the
  // host handle pending events so that a Cancel click is seen, and returns false once Cancel was
  // clicked or the window hidden.
  const auto keepGoing = [this](int intDone) {
    picSubfolders->Print(ToQString(std::string(kReadingNote) + RepeatText(" .", intDone)),
                         kReadingNotePoints);
    host_.DoEvents();
    return !blnCancel && isVisible();
  };
  const Status read = ReadSubfolders(strTopFolder, options, Subfolders, keepGoing, host_);
  // A stopped reading needs no message, since the window was cancelled or hidden.
  if (read.Is(SubfolderListFailure::kStopped)) return;
  if (!read.Ok()) {
    host_.MsgBox(read.Text(), MsgButtons::OK, MsgIcon::Exclamation, "Select subfolders");
    done(QDialog::Rejected);
    return;
  }
  // Names the caller passed in start ticked.
  TickNames(Subfolders, strFoldersPassedToSelectFoldersForm);

  const int intCount = static_cast<int>(Subfolders.size());
  // There is at least one row even when intMaxNumCheckboxes is zero or negative. With 40
  // subfolders and a maximum of 13, 13 rows are shown, the scroll range is 0 to 27 and a page step
  // moves 12.
  const int intMaxRows = std::max<int>(1, intMaxNumCheckboxes);
  const int intRows = std::min(intCount, intMaxRows);
  // With no subfolders the reading note stays in the area.
  if (intCount > 0) picSubfolders->Cls();
  LoadCheckBoxes(intRows);
  // The row height is box 0's own height or the minimum, whichever is larger; box 0 exists even
  // when no rows are loaded.
  const int intRowHeight =
      std::max(chkSubfolder[0]->sizeHint().height(), TwipsToPixels(kMinimumRowHeight));
  for (QCheckBox* chk : chkSubfolder) chk->setFixedHeight(intRowHeight);
  if (intCount > 0) {
    // Margins above and below the rows are added. The window is then resized to fit the rows plus
    // the room for the buttons, but never below its minimum size.
    const int intHeight = intRows * intRowHeight + 2 * kRowMargin;
    picSubfolders->setFixedHeight(intHeight);
    resize(width(),
           std::max(intHeight + TwipsToPixels(kHeightBesideRows), minimumSizeHint().height()));
  }
  if (intCount > intRows) {
    vsbScrollBar->setRange(0, intCount - intRows);
    vsbScrollBar->setSingleStep(1);
    vsbScrollBar->setPageStep(std::max(1, intMaxRows - 1));
    vsbScrollBar->show();
    vsbScrollBar->raise();
  }
  ShowRows();
  ShowSummary();
  cmdCancel->setFocus();
  // With no subfolders the window stays in its reading state, and only Cancel leaves it.
  if (intCount == 0) return;
  blnActivating = false;
  EnableChoosing(true);
}

void frmSelectSubfolders::chkSubfolder_Click(int intIndex) {
  if (blnActivating) return;
  const std::size_t row = static_cast<std::size_t>(intIndex);
  // The box's row plus the scroll value gives the subfolder's index.
  Subfolder& subfolder = Subfolders[static_cast<std::size_t>(vsbScrollBar->value()) + row];
  QCheckBox* chk = chkSubfolder[row];
  // SetTicked's result is put back in the box, so a tick it refuses is undone.
  chk->setChecked(SetTicked(subfolder, chk->isChecked()));
  ShowSummary();
}

void frmSelectSubfolders::vsbScrollBar_Change() {
  // Rows are redrawn only after the reading.
  if (!blnActivating) ShowRows();
}

void frmSelectSubfolders::cmdSelectDeselectAllSubfolders_Click(int intIndex) {
  if (blnActivating) return;
  // Ticks or clears every subfolder, not just the rows visible.
  SetAllTicked(Subfolders, intIndex == kSelectAll);
  ShowRows();
  ShowSummary();
  cmdAccept->setFocus();
}

void frmSelectSubfolders::cmdAccept_Click() {
  if (blnActivating) return;
  blnFolderSelectionAccepted = true;
  // The outputs are set before done() hands control back to the caller.
  strFoldersReturnedFromSelectFoldersForm = TickedNames(Subfolders);
  UnloadCheckBoxes();
  done(QDialog::Accepted);
}

void frmSelectSubfolders::cmdCancel_Click() {
  // This is not guarded by blnActivating, so it also works during the reading. There, blnCancel
  // makes the progress callback stop ReadSubfolders.
  blnFolderSelectionAccepted = false;
  UnloadCheckBoxes();
  blnCancel = true;
  done(QDialog::Rejected);
}

void frmSelectSubfolders::reject() { cmdCancel_Click(); }

void frmSelectSubfolders::closeEvent(QCloseEvent* event) {
  // Only a close while the window is still shown, such as from the title bar, gives the message. A
  // close after done() has hidden the window is accepted quietly.
  if (isVisible()) {
    host_.MsgBox(kCloseMessage, MsgButtons::OK, MsgIcon::None, "Select Folders");
    cmdCancel_Click();
  }
  event->accept();
}

// The wheel turned over the rows, or over a row's check box, scrolls them.
bool frmSelectSubfolders::eventFilter(QObject* watched, QEvent* event) {
  // Check boxes are children of the row area, so a wheel turned over one also counts.
  const bool blnOverRows = watched == picSubfolders || watched->parent() == picSubfolders;
  // When the scroll bar is hidden, every row is already shown, and the wheel gets the default
  // handling.
  if (blnOverRows && event->type() == QEvent::Wheel && vsbScrollBar->isVisible()) {
    QCoreApplication::sendEvent(vsbScrollBar, event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Row r shows the subfolder r places below the first visible one.
void frmSelectSubfolders::ShowRows() {
  const std::size_t first = static_cast<std::size_t>(vsbScrollBar->value());
  // Stops at the last box or the last subfolder, whichever comes first; the scroll range keeps
  // first plus the row count within the list.
  for (std::size_t row = 0; row < chkSubfolder.size() && first + row < Subfolders.size(); ++row) {
    const Subfolder& subfolder = Subfolders[first + row];
    QCheckBox* chk = chkSubfolder[row];
    chk->setText(Caption(subfolder));
    chk->setChecked(subfolder.ticked);
    // A subfolder that CanBeTicked refuses shows a disabled box.
    chk->setEnabled(CanBeTicked(subfolder));
  }
}

// Check box 0 is always there; the others are made for the rows shown.
void frmSelectSubfolders::LoadCheckBoxes(int intRows) {
  auto* rows = static_cast<QVBoxLayout*>(picSubfolders->layout());
  // Boxes already made are reused; only the missing ones are added, each connected with its row
  // index.
  for (int intIndex = static_cast<int>(chkSubfolder.size()); intIndex < intRows; ++intIndex) {
    auto* chk = new QCheckBox(picSubfolders);
    chk->setObjectName(QString("chkSubfolder(%1)").arg(intIndex));
    chk->installEventFilter(this);
    rows->insertWidget(intIndex, chk);
    connect(chk, &QCheckBox::clicked, this, [this, intIndex] { chkSubfolder_Click(intIndex); });
    chkSubfolder.push_back(chk);
  }
  for (std::size_t row = 0; row < chkSubfolder.size(); ++row) {
    // Boxes beyond intRows are hidden, not deleted.
    chkSubfolder[row]->setVisible(static_cast<int>(row) < intRows);
  }
  // Tab order runs from the last box to the scroll bar, then through the buttons in their laid-out
  // order.
  QWidget* previous = chkSubfolder.back();
  for (QWidget* next : {static_cast<QWidget*>(vsbScrollBar),
                        static_cast<QWidget*>(cmdSelectDeselectAllSubfolders[kSelectAll]),
                        static_cast<QWidget*>(cmdSelectDeselectAllSubfolders[kDeselectAll]),
                        static_cast<QWidget*>(cmdAccept), static_cast<QWidget*>(cmdCancel)}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void frmSelectSubfolders::UnloadCheckBoxes() {
  // Deletes every box but box 0, which the other methods rely on, and then hides it.
  while (chkSubfolder.size() > 1) {
    delete chkSubfolder.back();
    chkSubfolder.pop_back();
  }
  chkSubfolder[0]->hide();
}

void frmSelectSubfolders::ShowSummary() {
  const SelectionTotals totals = TotalsOf(Subfolders);
  dblTotalBytesSelected = totals.bytes;
  blnOver = totals.over;
  // The total is shown only when it is not omitted and the caption contains "included" in any
  // letter case.
  const bool blnWithTotal =
      !blnOmitTotalFilesize && LowerCase(strCaption).find("included") != std::string::npos;
  lblNumSubfolders->setText(
      ToQString(SelectionSummary(totals, static_cast<int>(Subfolders.size()), blnWithTotal)));
}

void frmSelectSubfolders::SetColours() {
  // A value of -1 picks a pale yellow background and black text; otherwise both colours come from
  // the inputs.
  const bool blnDefault = lngBackColor == -1;
  const QColor back = blnDefault ? QColor(255, 255, 192) : ColourOf(lngBackColor);
  const QColor fore = blnDefault ? QColor(Qt::black) : ColourOf(lngLabelForeColor);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, back);
  setPalette(palette);
  QPalette label = lblNumSubfolders->palette();
  label.setColor(QPalette::Window, back);
  label.setColor(QPalette::WindowText, fore);
  // The label fills its own background, as set in the constructor, so it needs the same background
  // colour.
  lblNumSubfolders->setPalette(label);
}

void frmSelectSubfolders::EnableChoosing(bool blnEnabled) {
  // Cancel is never disabled here, so the window can always be left.
  for (QPushButton* button : cmdSelectDeselectAllSubfolders) button->setEnabled(blnEnabled);
  cmdAccept->setEnabled(blnEnabled);
}

}  // namespace tovl
