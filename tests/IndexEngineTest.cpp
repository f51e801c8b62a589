// The index run on its own: no host and no window, only a Pace and a progress that records
// what the run tells.
#include <gtest/gtest.h>

#include <algorithm>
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
  bool StopRequested() override { return false; }
  bool QuitRequested() override { return false; }
  void ShowFailure(const Status& failure, std::string_view path) override {
    steps.push_back("failure " + std::to_string(failure.Code()) + " " + std::string(path));
  }
  bool StopAfterDocxProblem(const Status&, std::string_view) override { return true; }
  DocxQuestions& Documents() override { return questions_; }

  std::vector<std::string> steps;
  std::vector<DocumentNotRead> notRead;
  std::int32_t endListingAt = -1;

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

}  // namespace
}  // namespace tovl
