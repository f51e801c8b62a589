// The index run on its own: no host and no window, only a Pace and a progress that records
// what the run tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "common/Pace.h"
#include "index/IndexFilePlacing.h"
#include "index/IndexRun.h"
#include "tests/DocumentFiles.h"
#include "tests/PdfFile.h"
#include "tests/ZipFile.h"

namespace fs = std::filesystem;

namespace tovl {
namespace {

class NoQuestions final : public DocxQuestions {
 public:
  bool ScanBigPart(std::string_view) override { return false; }
  bool ScanDespiteChecksum(std::string_view) override { return false; }
  bool StopRequested() override { return false; }
  Pace& ReadingPace() override { return pace_; }

 private:
  NoPace pace_;
};

// Writes each step the run tells as one line; stops or quits when the test says so.
class RecordedProgress final : public IndexRunProgress {
 public:
  void CountingBegun() override { steps.push_back("counting"); }
  bool FileCounted(std::string_view path, std::uintmax_t, std::int32_t count, double) override {
    steps.push_back("counted " + std::string(path) + " #" + std::to_string(count));
    return count != endListingAt;
  }
  void FilesCounted(std::int32_t count, double) override {
    steps.push_back("files " + std::to_string(count));
  }
  void CountingEnded() override { steps.push_back("counting ended"); }
  void ExtractionBegun() override { steps.push_back("extraction"); }
  void FileBegun(std::int16_t number, std::string_view path, std::uintmax_t) override {
    requested = requested || number == requestAtFile;
    steps.push_back("file #" + std::to_string(number) + " " + fs::path(path).filename().string());
  }
  void TextSizeGrew(double) override {}
  void WordsFound(std::int32_t words, std::int16_t) override {
    steps.push_back("words " + std::to_string(words));
  }
  void DataFileWritten(std::int32_t words) override {
    steps.push_back("data file " + std::to_string(words));
  }
  void ExtractionEnded() override { steps.push_back("extraction ended"); }
  void ProgressMarkEnded() override { steps.push_back("mark ended"); }
  void DocumentsNotRead(const std::vector<DocumentNotRead>& documents) override {
    std::string line = "not read";
    for (const DocumentNotRead& document : documents) {
      line += " " + fs::path(document.path).filename().string() + " " +
              std::to_string(document.reason.Code());
    }
    steps.push_back(line);
    notRead.insert(notRead.end(), documents.begin(), documents.end());
  }
  void RunEnded(RunOutcome outcome) override {
    steps.push_back(outcome == RunOutcome::Completed ? "completed" : "ended");
  }
  bool StopRequested() override { return requested && !requestIsQuit; }
  bool QuitRequested() override { return requested && requestIsQuit; }
  void ShowFailure(const Status& failure, std::string_view path) override {
    steps.push_back("failure " + std::to_string(failure.Code()) + " " + std::string(path));
  }
  bool StopAfterDocxProblem(const Status&, std::string_view) override { return true; }
  DocxQuestions& Documents() override { return questions_; }

  std::vector<std::string> steps;
  std::vector<DocumentNotRead> notRead;
  std::int32_t endListingAt = -1;
  // The person asks for a stop, or a quit, once the file numbered so has begun.
  std::int16_t requestAtFile = -1;
  bool requestIsQuit = false;
  bool requested = false;

 private:
  NoQuestions questions_;
};

class IndexEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(top);
    fs::create_directories(out);
    choices.topFolder = top;
    choices.minimumFilesize = "0";
    choices.maximumFilesize = "0";
  }
  void Write(const std::string& relative, const std::string& content) {
    fs::create_directories(fs::path(top + relative).parent_path());
    std::ofstream(top + relative, std::ios::binary) << content;
  }
  std::vector<std::string> WriteEveryKind();
  std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::set<std::string> OutputNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(out))
      names.insert(entry.path().filename().string());
    return names;
  }

  TempFolder folder;
  std::string top = folder.Path() + "top/";
  std::string out = folder.Path() + "out/";
  SelectionChoices choices;
  NoPace pace;
  RecordedProgress progress;
  IndexRun run{progress, pace};
};

TEST_F(IndexEngine, ARunWritesItsFilesAndTellsItsStepsInOrder) {
  Write("a.txt", "apple pear\r\n");
  Write("sub/b.txt", "pear plum\r\n");
  choices.includedFolders = "sub\r\n";

  const IndexRunResult result =
      run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", {});

  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  EXPECT_TRUE(result.status.Ok());
  EXPECT_EQ(OutputNames(), (std::set<std::string>{"p_data.tovl", "p_index.tovl", "p_search.tovl"}));
  EXPECT_EQ(run.FileList(), (std::vector<std::string>{"", "a.txt", "sub/b.txt"}));
  EXPECT_EQ(run.lexicon().NumWords(), 3);
  EXPECT_EQ(progress.steps,
            (std::vector<std::string>{"counting", "counted a.txt #1", "counted sub/b.txt #2",
                                      "files 2", "counting ended", "extraction", "file #1 a.txt",
                                      "file #2 b.txt", "words 3", "data file 3", "extraction ended",
                                      "mark ended", "completed"}));
}

// Each failure is told once, where the run meets it, and comes back as the run's status; the
// run leaves nothing in the output folder.
TEST_F(IndexEngine, AFailureIsToldOnceAndReturned) {
  struct Case {
    const char* name;
    std::string folderName;
    IndexRunFailure failure;
  };
  const Case cases[] = {
      {"a folder name the index cannot hold", "bad\"name", IndexRunFailure::kFolderNameInvalid},
      {"a file name the index cannot hold", "", IndexRunFailure::kFileNameInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(top);
    Write("a.txt", "apple\r\n");
    std::string failedPath;
    if (c.folderName.empty()) {
      Write("b\"c.txt", "pear\r\n");
      failedPath = top + "b\"c.txt";
    } else {
      Write(c.folderName + "/b.txt", "pear\r\n");
      failedPath = top + c.folderName;
      choices.includedFolders = c.folderName + "\r\n";
    }
    progress.steps.clear();

    const IndexRunResult result =
        run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", {});

    EXPECT_EQ(result.outcome, RunOutcome::Stopped);
    EXPECT_EQ(FailureOf(result.status), c.failure);
    const std::string told =
        "failure " + std::to_string(static_cast<int>(c.failure)) + " " + failedPath;
    EXPECT_EQ(std::count(progress.steps.begin(), progress.steps.end(), told), 1);
    EXPECT_TRUE(OutputNames().empty());
    choices.includedFolders.clear();
  }
}

// PDF, OpenDocument and EPUB documents are admitted by name and signature and read through their
// text; one that cannot be read keeps its line with no words and is told once, at the run's end.
// A file named as a document without its signature is taken or left as any other file: a PDF
// by its extension, which is excluded; an ODT by the text test.
TEST_F(IndexEngine, DocumentsAreReadThroughTheirTextAndThoseNotReadAreToldAtTheEnd) {
  PdfFixture pdf;
  pdf.pages = {{"pdfword one"}, {"pdfpage xylophone"}};
  Write("a.pdf", PdfBytes(pdf));
  WriteOdf(top + "b.odt", kOdtType,
           OdfContent("<office:text><text:p>odtword</text:p></office:text>"));
  WriteOdf(top + "c.ods", kOdsType,
           OdfContent("<office:spreadsheet><table:table><table:table-row><table:table-cell>"
                      "<text:p>odsword</text:p></table:table-cell></table:table-row>"
                      "</table:table></office:spreadsheet>"));
  WriteOdf(top + "d.odp", kOdpType,
           OdfContent("<office:presentation><draw:page><draw:frame><draw:text-box><text:p>"
                      "odpword</text:p></draw:text-box></draw:frame></draw:page>"
                      "</office:presentation>"));
  WriteEpub(top + "e.epub", EpubPackage("T", {{"c1", "c1.xhtml"}}, {"c1"}),
            {{"OEBPS/c1.xhtml", Xhtml("<p>epubword &amp; more</p>")}});
  const std::string sound = PdfBytes(pdf);
  Write("f.pdf", sound.substr(0, sound.size() / 2));
  Write("g.pdf", "pdfplain\r\n");
  Write("h.odt", "plainword\r\n");

  const IndexRunResult result =
      run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", {});

  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  const std::set<std::string> listed(run.FileList().begin() + 1, run.FileList().end());
  EXPECT_EQ(listed, (std::set<std::string>{"a.pdf", "b.odt", "c.ods", "d.odp", "e.epub", "f.pdf",
                                           "h.odt"}));
  std::set<std::string> words;
  for (std::int32_t i = 1; i <= run.lexicon().NumWords(); ++i)
    words.insert(std::string(run.lexicon().Word(i)));
  for (const char* word : {"pdfword", "pdfpage", "xylophone", "odtword", "odsword", "odpword",
                           "epubword", "more", "plainword"}) {
    EXPECT_TRUE(words.contains(word)) << word;
  }
  // Nothing of the documents' markup or their archives' bytes.
  for (const char* word : {"tj", "endstream", "mimetype", "chapter", "color", "pdfplain"})
    EXPECT_FALSE(words.contains(word)) << word;
  const std::vector<std::string> last(progress.steps.end() - 3, progress.steps.end());
  EXPECT_EQ(last, (std::vector<std::string>{"not read f.pdf " + std::to_string(kDocumentUnreadable),
                                            "mark ended", "completed"}));
}

// Hostile documents among sound files: the run completes, names each of them once with its
// reason, and loses nothing of the other files.
TEST_F(IndexEngine, HostileDocumentsAreEachNamedOnceAndTheRunGoesOn) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> write;
    std::int32_t code;
    const char* reason;  // a piece of it
  };
  PdfFixture sound;
  sound.pages = {{"soundpdf words"}};
  const std::string pdf = PdfBytes(sound);
  const Case cases[] = {
      {"encrypted.pdf",
       [&](const std::string& path) {
         PdfFixture encrypted = sound;
         encrypted.extraTrailer = EncryptedTrailer();
         std::ofstream(path, std::ios::binary) << PdfBytes(encrypted);
       },
       kDocumentEncrypted, "encrypted"},
      {"cut.pdf",
       [&](const std::string& path) {
         std::ofstream(path, std::ios::binary) << pdf.substr(0, pdf.size() / 2);
       },
       kDocumentUnreadable, "cannot be opened"},
      {"bomb.odt",
       [](const std::string& path) { WriteOdf(path, kOdtType, std::string((1u << 20) + 1, ' ')); },
       kDocumentTooLarge, "inflate to more than 1048576 bytes"},
      {"outside.epub",
       [](const std::string& path) {
         WriteEpub(path, EpubPackage("Book", {{"c", "../../etc/passwd"}}, {"c"}),
                   {{"OEBPS/chapter.xhtml", Xhtml("<p>Chapter</p>")}});
       },
       kDocumentUnreadable, "leaves the archive"},
      {"malformed.epub",
       [](const std::string& path) { WriteEpub(path, "<package><manifest>", {}); },
       kDocumentUnreadable, "is not well-formed XML"},
  };
  for (const Case& c : cases) c.write(top + c.name);
  Write("sound.pdf", pdf);
  WriteOdf(top + "sound.odt", kOdtType,
           OdfContent("<office:text><text:p>soundodt</text:p></office:text>"));
  Write("plain.txt", "soundtext\r\n");
  IndexRunOptions options;
  options.conversionBounds.inflated = 1u << 20;

  const IndexRunResult result =
      run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", options);

  EXPECT_EQ(result.outcome, RunOutcome::Completed);
  std::set<std::string> listed(run.FileList().begin() + 1, run.FileList().end());
  std::set<std::string> expected = {"sound.pdf", "sound.odt", "plain.txt"};
  for (const Case& c : cases) expected.insert(c.name);
  EXPECT_EQ(listed, expected);
  std::set<std::string> words;
  for (std::int32_t i = 1; i <= run.lexicon().NumWords(); ++i)
    words.insert(std::string(run.lexicon().Word(i)));
  EXPECT_EQ(words, (std::set<std::string>{"soundpdf", "words", "soundodt", "soundtext"}));
  ASSERT_EQ(progress.notRead.size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto named = std::find_if(
        progress.notRead.begin(), progress.notRead.end(),
        [&](const DocumentNotRead& d) { return fs::path(d.path).filename() == c.name; });
    ASSERT_NE(named, progress.notRead.end());
    EXPECT_EQ(named->reason.Code(), c.code);
    EXPECT_NE(named->reason.Text().find(c.reason), std::string::npos) << named->reason.Text();
  }
}

TEST_F(IndexEngine, AListingEndsAtOnceWhenItsProgressSaysSo) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) Write(name, "words\r\n");
  progress.endListingAt = 2;

  const IndexRunResult result = run.ListFiles(FileSelection(choices), {});

  EXPECT_EQ(result.outcome, RunOutcome::Listed);
  EXPECT_EQ(run.NumFilesCounted(), 2);
  EXPECT_TRUE(OutputNames().empty());
}

TEST_F(IndexEngine, TheFileLimitEndsTheRunBeforeAnythingIsWritten) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) Write(name, "words\r\n");
  IndexRunOptions options;
  options.maxNumFiles = 2;

  const IndexRunResult result =
      run.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", options);

  EXPECT_EQ(result.outcome, RunOutcome::FileLimit);
  EXPECT_TRUE(run.FileLimitReached());
  EXPECT_FALSE(result.pastCounting);
  EXPECT_TRUE(OutputNames().empty());
}

// "w" and the number's digits, each followed by "q": a word (no character four times in a row)
// of its own for every number.
std::string NumberedWord(int number) {
  std::string word = "w";
  for (const char digit : std::to_string(number)) word.append({digit, 'q'});
  return word;
}

// A tree of every kind of file the run reads: text long enough to be handed over in many pieces,
// and a line longer than the reader holds at once, HTML, mail, DOCX and converted documents.
// "a.txt" alone is in the top folder, the rest in a subfolder: it is the first file read. Returns
// the "words" steps a run tells while it reads it, line by line.
std::vector<std::string> IndexEngine::WriteEveryKind() {
  std::vector<std::string> wordsSteps;
  std::string text;
  std::int32_t words = 0, shown = 0;
  for (int line = 0; line < 2000; ++line) {
    for (int i = 0; i < 7; ++i) text.append(" ").append(NumberedWord(line * 7 + i));
    // The same word again, and common to every line: only the first is new.
    text += " again\r\n";
    words += line == 0 ? 8 : 7;
    if (words > shown + 90) {
      wordsSteps.push_back("words " + std::to_string(words));
      shown = words;
    }
  }
  Write("a.txt", text);
  choices.includedFolders = "more\r\n";
  std::string longLine;
  for (int i = 0; i < 40000; ++i) longLine += "long" + std::to_string(i) + " ";
  Write("more/b.txt", longLine + "\r\nend\r\n");
  Write("more/c.htm", "<html><p class=\"x\r\nhidden\">seen</p>\r\nsome &amp; more</html>\r\n");
  Write("more/d.eml",
        "From: someone\r\nSubject: a letter\r\nContent-Transfer-Encoding: base64\r\n"
        "QUJDREVGR0hJSktMTU5PUA==\r\n");
  WriteZip(top + "more/e.docx", {{"word/document.xml",
                                  "<w:document><w:body><w:p><w:r><w:t>docxword garden</w:t>"
                                  "</w:r></w:p></w:body></w:document>"}});
  PdfFixture pdf;
  pdf.pages = {{"pdfword one"}, {"pdfpage garden", NumberedWord(3)}};
  const std::string pdfBytes = PdfBytes(pdf);
  Write("more/f.pdf", pdfBytes);
  WriteOdf(top + "more/g.odt", kOdtType,
           OdfContent("<office:text><text:p>odtword garden</text:p></office:text>"));
  Write("more/h.pdf", pdfBytes.substr(0, pdfBytes.size() / 2));
  Write("more/i.txt", "after every document\r\n");
  return wordsSteps;
}

// However many threads convert the documents, the lexicon takes the same words in the same
// order: the files written are the same byte for byte, and so is everything the run tells.
TEST_F(IndexEngine, OneAndTwoConversionWorkersWriteTheSameFiles) {
  const std::vector<std::string> wordsSteps = WriteEveryKind();
  std::vector<std::string> index, data;
  std::vector<std::vector<std::string>> steps;
  for (const int workers : {1, 2}) {
    SCOPED_TRACE(workers);
    const std::string into = out + std::to_string(workers) + "/";
    fs::create_directories(into);
    RecordedProgress recorded;
    IndexRun workersRun(recorded, pace);
    IndexRunOptions options;
    options.conversionWorkers = workers;
    const IndexRunResult result =
        workersRun.CreateIndex(FileSelection(choices), ProjectFiles(into, "p"), "Title", options);
    ASSERT_EQ(result.outcome, RunOutcome::Completed);
    index.push_back(Read(into + "p_index.tovl"));
    data.push_back(Read(into + "p_data.tovl"));
    steps.push_back(recorded.steps);
    // The first file's words in the order met, and shown after the lines that pass the mark.
    EXPECT_EQ(workersRun.lexicon().Word(1), NumberedWord(0));
    EXPECT_EQ(workersRun.lexicon().Word(8), "again");
    EXPECT_EQ(workersRun.lexicon().Word(14001), NumberedWord(13999));
    const auto first = std::find(recorded.steps.begin(), recorded.steps.end(), "file #1 a.txt");
    const auto second = std::find_if(first, recorded.steps.end(), [](const std::string& step) {
      return step.starts_with("file #2 ");
    });
    EXPECT_EQ(std::vector<std::string>(first + 1, second), wordsSteps);
  }
  EXPECT_FALSE(index[0].empty());
  EXPECT_TRUE(index[0] == index[1]);
  EXPECT_TRUE(data[0] == data[1]);
  EXPECT_EQ(steps[0], steps[1]);
  EXPECT_EQ(steps[0][steps[0].size() - 3], "not read h.pdf " + std::to_string(kDocumentUnreadable));
}

// A stop or a quit, asked for as the first file is read, ends the run while the second, a
// document far too large to convert in a second, is being converted ahead of the reader: the
// conversion is told to stop and the run does not wait for it to finish. Converted to its end
// the document takes many seconds; stopped, the run ends in a fraction of one. The bound is wide
// so that a slow or sanitized build does not fail it: it tells a stop heard from one waited for.
TEST_F(IndexEngine, AStopOrQuitEndsTheRunWhileALargeDocumentIsConverted) {
  Write("a.txt", "apple\r\n");
  PdfFixture pdf;
  for (int i = 0; i < 5000; ++i) pdf.pages.push_back({"page " + std::to_string(i)});
  Write("more/b.pdf", PdfBytes(pdf));
  choices.includedFolders = "more\r\n";
  struct Case {
    const char* name;
    bool quit;
    RunOutcome outcome;
  };
  const Case cases[] = {{"stop", false, RunOutcome::Stopped}, {"quit", true, RunOutcome::Quit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordedProgress recorded;
    recorded.requestAtFile = 1;
    recorded.requestIsQuit = c.quit;
    IndexRun stoppedRun(recorded, pace);
    const auto start = std::chrono::steady_clock::now();
    const IndexRunResult result =
        stoppedRun.CreateIndex(FileSelection(choices), ProjectFiles(out, "p"), "Title", {});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_TRUE(OutputNames().empty());
  }
}

}  // namespace
}  // namespace tovl
