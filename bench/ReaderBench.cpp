// Reading a large text file line by line, and repairing lines, as the index run does per line.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "doctext/LineReader.h"
#include "doctext/Utf8Repair.h"

namespace tovl {
namespace {

// Generation stops once the text reaches this size, so each file ends up slightly larger; the
// bytes-processed figure counts this constant rather than the actual size.
constexpr std::size_t kFileSize = 20 * 1024 * 1024;

// Lines of 40 to 120 characters of words, ended as asked.
std::string GeneratedText(std::string_view lineEnd) {
  static const char* const words[] = {"index",  "the",  "document", "of",     "search",
                                      "folder", "word", "lexicon",  "report", "a"};
  std::string text;
  // The extra room covers the last line, which can run past kFileSize.
  text.reserve(kFileSize + 256);
  unsigned seed = 7;
  while (text.size() < kFileSize) {
    // A linear congruential step on an unsigned seed that wraps modulo 2^32. With seed 7 the first
    // step gives 3429651764, and 3429651764 % 80 = 4, so the first line is 44 characters long.
    // Lengths range over 40 to 119.
    std::size_t lineLength = 40 + (seed = seed * 1103515245 + 12345) % 80;
    // Words are appended until the line reaches at least lineLength characters, not counting its
    // end, so a line can overrun by one word and its blank.
    for (std::size_t start = text.size(); text.size() - start < lineLength;) {
      // The same generator picks the word from the three bits just above bit 16 of the new seed.
      text += words[(seed = seed * 1103515245 + 12345) >> 16 & 7];
      text += ' ';
    }
    text += lineEnd;
  }
  return text;
}

// The two test files, written once into a temporary folder that goes when the program ends.
class TextFiles {
 public:
  // Both files draw on the same seed sequence, so their lines hold the same words and differ only
  // in how they end.
  TextFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovl-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside pattern's own buffer, so pattern then names the folder it
    // created.
    folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
    crLf = Write("crlf.txt", GeneratedText("\r\n"));
    lf = Write("lf.txt", GeneratedText("\n"));
  }
  // The error_code overload of remove_all reports failure through ignored rather than throwing
  // from the destructor.
  ~TextFiles() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  std::string crLf;
  std::string lf;

 private:
  // Binary mode writes "\r\n" byte for byte, with no translation of line ends.
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
  }
  std::string folder_;
};

// A function-local static writes the files on the first benchmark that asks for them and deletes
// them at program exit.
const TextFiles& Files() {
  static const TextFiles files;
  return files;
}

// A new reader is opened on each iteration, so opening the file is part of the timed work. lfLines
// chooses ReadLfLine for the LF file and ReadLine for the CRLF file.
void ReadAllLines(benchmark::State& state, const std::string& path, bool lfLines) {
  std::string line;
  for (auto _ : state) {
    LineReader reader;
    if (!reader.Open(path).Ok()) {
      state.SkipWithError("cannot open the generated file");
      return;
    }
    std::size_t lines = 0;
    while (lfLines ? reader.ReadLfLine(line) : reader.ReadLine(line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}

void BM_ReadLine(benchmark::State& state) { ReadAllLines(state, Files().crLf, false); }
void BM_ReadLfLine(benchmark::State& state) { ReadAllLines(state, Files().lf, true); }
BENCHMARK(BM_ReadLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLfLine)->Unit(benchmark::kMillisecond);

const std::vector<std::string>& AsciiLines() {
  static const std::vector<std::string> lines = {
      "The index run reads every line of every file and cuts it into words.",
      "<p class=\"body\">Search words are letters and blanks; a trailing star marks a stem.</p>",
      "2024-05-01 12:00:03 INFO request served in 12 ms, 4096 bytes",
      "    indented code line with (brackets) and = signs;",
  };
  return lines;
}

// These lines hold multi-byte UTF-8 sequences, in contrast to the pure ASCII lines above.
const std::vector<std::string>& Utf8Lines() {
  static const std::vector<std::string> lines = {
      "Le caf\xC3\xA9 \xC3\xA0 c\xC3\xB4t\xC3\xA9 de l\xE2\x80\x99"
      "\xC3\xA9glise \xE2\x80\x94 d\xC3\xA9j\xC3\xA0 ferm\xC3\xA9.",
      "\xE2\x80\x9CGr\xC3\xBC\xC3\x9F"
      "e aus M\xC3\xBCnchen\xE2\x80\x9D, sagte sie\xE2\x80\xA6",
      "\xC2\xA9 2024 \xC2\xB7 Se\xC3\xB1or Mu\xC3\xB1oz \xC2\xA0 \xC4\x8D"
      "esk\xC3\xBD text",
      "na\xC3\xAFve r\xC3\xA9sum\xC3\xA9 \xE2\x80\x93 co\xC3\xB6perate "
      "\xE2\x80\x98quoted\xE2\x80\x99",
  };
  return lines;
}

void RepairLines(benchmark::State& state, const std::vector<std::string>& lines) {
  std::string line;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& original : lines) {
      // Each line is refilled from its original before repair, so every pass repairs the same
      // unrepaired input.
      line = original;
      RepairUtf8Latin(line);
      RepairUtf8Punctuation(line);
      benchmark::DoNotOptimize(line.data());
      // Throughput counts the original bytes, whatever size the repair leaves the line.
      bytes += original.size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_RepairAsciiLines(benchmark::State& state) { RepairLines(state, AsciiLines()); }
void BM_RepairUtf8Lines(benchmark::State& state) { RepairLines(state, Utf8Lines()); }
BENCHMARK(BM_RepairAsciiLines);
BENCHMARK(BM_RepairUtf8Lines);

}  // namespace
}  // namespace tovl
