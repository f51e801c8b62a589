// The search window's search and report: the words, the search and report buttons, and what the
// search module shows of them through the window's SearchView.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "modules/SearchModule.h"
#include "search/QueryParsing.h"
#include "windows/QtHost.h"
#include "windows/QtText.h"
#include "windows/frmMain.h"
#include "windows/frmSearchMain.h"

namespace tovl {

// Runs on each edit of the search words. When ApplyInputAid changes the text, the text is replaced
// and the caret moves back by the drop in length, so it stays after the same typed character. For
// example, with 10 characters typed and the caret at 10, aided text of 8 puts the caret at 8.
void frmSearchMain::txbSearchWords_Change() {
  const std::string typed = FromQString(txbSearchWords->text());
  if (!typed.empty()) {
    const std::string aided = ApplyInputAid(typed);
    if (aided != typed) {
      const int cursor = txbSearchWords->cursorPosition() - int(typed.size() - aided.size());
      txbSearchWords->setText(ToQString(aided));
      txbSearchWords->setCursorPosition(cursor);
      // This pass sets neither the changed flag nor the clear button; both are set only on a pass
      // where the text needs no aid.
      return;
    }
  }
  // Set on every edit that needs no aid, including one that empties the box; the clear button
  // shows only when there are words.
  module_->blnSearchWordsChanged = true;
  cmdClear[kClearSearchWords]->setVisible(!typed.empty());
}

void frmSearchMain::cmdSearch_Click() {
  // While a search runs, the button is a stop button. A click only asks the search to stop and
  // puts the search caption back at once, leaving stopRequested_ set for the search to see.
  if (searchRunning_) {
    stopRequested_ = true;
    searchRunning_ = false;
    cmdSearch->setText(kSearchCaption);
    return;
  }
  // A click while busy_ is set does nothing.
  if (busy_) return;
  // The module searches with the form as the controls hold it now, so the controls are copied into
  // module_->form first.
  ReadForm();
  if (chkGenerateHTML->isChecked() && optTextReport->isChecked()) {
    PlaceLargeDisplay(LargeDisplayPlace::BelowTheSearchType);
  }
  // cmdSearch is passed to WhileLocked so it stays usable as the stop button while the window is
  // locked.
  WhileLocked(cmdSearch, [&] { module_->Search(); });
  // The search may change the search type and the extract count in the form, so those two are
  // shown back in their controls.
  ShowFormChanges();
}

void frmSearchMain::cmdGenerateHTML_Click() {
  // A click while the report runs only asks it to stop. Unlike the search button, its caption is
  // put back by SetReportRunning.
  if (reportRunning_) {
    reportStopRequested_ = true;
    return;
  }
  if (busy_) return;
  ReadForm();
  if (optTextReport->isChecked()) PlaceLargeDisplay(LargeDisplayPlace::BelowTheSearchType);
  // No button is passed to WhileLocked; SetReportRunning enables this one while the report runs.
  WhileLocked(nullptr, [&] { module_->ReportLastSearch(); });
  ShowFormChanges();
}

void frmSearchMain::chkSortMatches_Click() {
  // A late sort is asked for only when the last search found files, all files were searched and
  // the box is now ticked; any other click clears the request.
  module_->blnSortRequestedLate = module_->result().intNumFilesFound > 0 &&
                                  optSearchAllFiles->isChecked() && chkSortMatches->isChecked();
  SetFocusToNextInput();
}

void frmSearchMain::ReadForm() {
  // Copies each control the module reads into module_->form, with each combo box giving its index
  // narrowed to 16 bits.
  SearchForm& form = module_->form;
  form.txbIndexFile = PathFromQString(txbIndexFile->text());
  form.txbTopFolder = PathFromQString(txbTopFolder->text());
  form.optSearchSingleFile = optSearchSingleFile->isChecked();
  form.txbSingleFile = PathFromQString(txbSingleFile->text());
  form.txbSearchWords = FromQString(txbSearchWords->text());
  form.cboSearchType = static_cast<std::int16_t>(cboSearchType->currentIndex());
  form.chkSortMatches = chkSortMatches->isChecked();
  form.chkGenerateHTML = chkGenerateHTML->isChecked();
  form.optHTMLReport = optHTMLReport->isChecked();
  form.chkDisplayDescriptions = chkDisplayDescriptions->isChecked();
  form.chkDisplayFilepaths = chkDisplayFilepaths->isChecked();
  form.txbMaxNumExtracts = FromQString(txbMaxNumExtracts->text());
  form.cboSizeOfExtract = static_cast<std::int16_t>(cboSizeOfExtract->currentIndex());
  form.chkOnQuitDeleteDataFile = chkOnQuitDeleteDataFile->isChecked();
  form.optByFolder = optByFolder->isChecked();
  form.caption = FromQString(strFullCaption_);
}

// Only the search type and the extract count are written back from the form.
void frmSearchMain::ShowFormChanges() {
  const SearchForm& form = module_->form;
  cboSearchType->setCurrentIndex(form.cboSearchType);
  txbMaxNumExtracts->setText(ToQString(form.txbMaxNumExtracts));
}

void frmSearchMain::ShowFilesFound(std::string_view text) {
  // Text gathered by AppendFileFound but not yet shown is dropped, since the whole list is
  // replaced.
  filesFoundGathered_.clear();
  txbFiles->setPlainText(ToQString(text));
}

// Gathered text reaches the box only when ShowGatheredFilesFound runs.
void frmSearchMain::AppendFileFound(std::string_view text) { filesFoundGathered_ += text; }

std::string frmSearchMain::FilesFoundText() const {
  // Pending gathered text is shown first, so the text returned holds every file found so far.
  ShowGatheredFilesFound();
  return FromQString(txbFiles->toPlainText());
}

void frmSearchMain::ShowGatheredFilesFound() const {
  if (filesFoundGathered_.empty()) return;
  // std::exchange hands over the gathered text and empties the buffer in one step, so no text is
  // appended twice.
  QtHost::AppendLinesTo(*txbFiles, std::exchange(filesFoundGathered_, std::string()));
}

void frmSearchMain::ShowNumFilesFound(std::string_view text) {
  lblNumFilesFound->setText(ToQString(text));
}

void frmSearchMain::ShowSearchableWords(std::string_view text) {
  lblSearchableWords->setText(ToQString(text));
}

void frmSearchMain::ShowIndexTitle(std::string_view title) {
  lblTitle[1]->setText(ToQString(title));
}

// A running operation's button is a stop button, enabled in the window locked meanwhile.
void frmSearchMain::SetSearchRunning(bool running) {
  // stopRequested_ is cleared only when a search starts, so a stop that was asked for stays set
  // after the search ends, until the next search.
  searchRunning_ = running;
  if (running) stopRequested_ = false;
  cmdSearch->setText(running ? kStopCaption : kSearchCaption);
  if (running) cmdSearch->setEnabled(true);
}

void frmSearchMain::SetReportRunning(bool running) {
  reportRunning_ = running;
  // The report's stop request is cleared both when it starts and when it ends.
  reportStopRequested_ = false;
  cmdGenerateHTML->setText(running ? kStopCaption : kReportCaption);
  if (running) cmdGenerateHTML->setEnabled(true);
}

bool frmSearchMain::QuitRequested() const { return launcher_.blnQuit(); }

}  // namespace tovl
