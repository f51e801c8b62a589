#pragma once
// Loading an index file for the search: its file list and lexicon into memory, and its data
// file made current beside it, reused when it belongs to the index (DataFile.h), built again
// from the occurrence rows otherwise, and held open.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Compressor.h"
#include "common/StagedFile.h"
#include "common/Status.h"
#include "search/IndexFields.h"
#include "search/LoadedIndex.h"

namespace tovl {

// The expanded text of an index file: its length, and its text at least up to the end of the
// lexicon, which is all a load needs when the data file is current.
struct ExpandedIndex {
  ExpandedHead head;
  std::string whole;
  std::string_view text;  // in head or in whole
  std::int64_t length = 0;
  // Whether the text holds the occurrence rows too.
  bool Complete() const { return length == static_cast<std::int64_t>(text.size()); }
};

// What a load tells the module that started it, as it goes.
class IndexLoadProgress {
 public:
  virtual ~IndexLoadProgress() = default;
  // The index's title was read, before the rest of the lexicon.
  virtual void TitleRead(std::string_view title) = 0;
  // The data file is being built again from the occurrence rows...
  virtual void CreatingDataFile() = 0;
  // ...and the build ended: ok, or why it failed.
  virtual void DataFileCreated(const Status& created) = 0;
};

// The code of ReadIndexFile's failure when the disk has no room for the data file.
inline constexpr std::int32_t kNoRoomForDataFile = -100;

// Expands the index file, opened for the load (OpenCompressedFile), through `compressor`; with
// `whole` false, keeps the text only up to the end of the lexicon. A file longer than mostLength
// once expanded is refused as damaged (kCorruptedFile). A failure is the compressor's.
Status ExpandIndexFile(const CompressorSession& compressor, const InputFile& indexFile, bool whole,
                       ExpandedIndex& copy, std::uint64_t mostLength = kAnyLength);
// Reads the expanded index and makes the data file current, expanding the same open index file
// again when the rows are needed and were not kept: the load reads one index file, whatever
// takes its name meanwhile. On success the index holds its data file open. A failure's text is
// the message for the person.
Status ReadIndexFile(const InputFile& indexFile, ExpandedIndex& copy, LoadedIndex& index,
                     IndexLoadProgress& progress);
// Where LoadIndexFile failed.
enum class IndexLoadFailure {
  kNone,
  kNoCompressor,  // the compressor could not take the memory it needs
  kNotExpanded,   // the index file could not be opened or expanded: the compressor's code
  kNotRead,       // ReadIndexFile failed: its status
};

struct IndexLoadOutcome {
  IndexLoadFailure failure = IndexLoadFailure::kNone;
  Status status;
  bool Ok() const { return failure == IndexLoadFailure::kNone; }
};

// Loads the index file at the path: opens it, expands it and reads it (ReadIndexFile). The
// index takes the names of the index file and its data file once the file is expanded.
IndexLoadOutcome LoadIndexFile(const std::string& indexFile, LoadedIndex& index,
                               IndexLoadProgress& progress);

// The readers and the builder of ReadIndexFile, each continuing where the last one stopped.
Status ReadFileList(IndexFields& fields, LoadedIndex& index);
Status ReadLexicon(IndexFields& fields, LoadedIndex& index, IndexLoadProgress& progress);
Status CreateDataFile(IndexFields& fields, LoadedIndex& index, std::int64_t copyLength,
                      IndexLoadProgress& progress);

}  // namespace tovl
