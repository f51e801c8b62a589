#pragma once
// Reads the files of an index run ahead of the lexicon, on a thread of its own: each file's
// lines are read (a document's converted by the conversion workers, further ahead still) and
// cut into words, and handed back in file order, as pieces of a bounded size. The lexicon thus
// takes the same words in the same order whatever the number of threads; the look-ahead is
// bounded in files and in bytes. A DOCX document is left to the run's own thread, whose
// questions it may ask.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/Status.h"
#include "doctext/ConversionWorkers.h"
#include "doctext/DocumentKind.h"
#include "doctext/LineReader.h"
#include "index/TextCutter.h"
#include "index/WordBatch.h"

namespace tovl {

// A file the counting walk admitted: how its text is read (1 DOCX or a converted document, 2
// lines ended by LF alone, others by CR LF), its full path, its size then, and the kind of a
// document that is converted before it is read.
struct CountedFile {
  int textKind;
  std::string path;
  std::uintmax_t size;
  DocumentKind document = DocumentKind::kNone;
};

inline constexpr int kDocxTextKind = 1;
inline constexpr int kLfTextKind = 2;

class FileReadAhead {
 public:
  // What the reader made of a file, in one piece or more.
  struct Piece {
    bool first = false;
    bool last = false;
    // In the first piece: the file's size when it was read, whether it is a DOCX document to
    // read on the run's thread, and the bytes of text it adds, when it adds any.
    std::uintmax_t size = 0;
    bool docx = false;
    std::optional<std::uintmax_t> textSize;
    WordBatch words;
    // In the last piece: why the file could not be read to its end, and why a converted
    // document could not be read.
    Status readFailure;
    std::optional<Status> notRead;
    // Memory ran out on the reader's thread; nothing follows.
    bool outOfMemory = false;
  };

  // At most so many pieces, and so many bytes of them, are ahead of the lexicon.
  static constexpr std::size_t kMostPieces = 64;
  static constexpr std::size_t kMostBytes = 16u << 20;

  // Starts reading `files`, which outlive the reader, with documents converted by
  // `conversionWorkers` threads.
  FileReadAhead(const std::vector<CountedFile>& files, const std::vector<std::string>& commonWords,
                int conversionWorkers, const ConversionBounds& bounds);
  // Stops the reading and the conversions, and waits for their threads.
  ~FileReadAhead();
  FileReadAhead(const FileReadAhead&) = delete;
  FileReadAhead& operator=(const FileReadAhead&) = delete;

  // The next piece, in file order, waiting at most `wait` for it.
  std::optional<Piece> Next(std::chrono::milliseconds wait);

 private:
  void ReadAll();
  void ReadFile(const CountedFile& file);
  void ReadDocument(const CountedFile& file, Piece& piece);
  void ReadTextSource(const CountedFile& file, Piece& piece);
  // Cuts a line into the piece's words, handing on each full piece; false when the rest of the
  // file is not to be read.
  bool Cut(std::string_view line, LinePart part, Piece& piece);
  // Hands the piece on, once there is room ahead, and starts the next one of the same file.
  bool HandOn(Piece& piece);
  bool Stopped() const { return stop_.load(std::memory_order_relaxed); }

  const std::vector<CountedFile>& files_;
  ConversionWorkers conversions_;
  TextCutter cutter_;
  LineReader reader_;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Piece> pieces_;
  std::size_t bytes_ = 0;  // of pieces_
  std::thread thread_;
};

}  // namespace tovl
