#pragma once
// A fresh, empty folder in the system temporary folder for one test, removed with everything in
// it when the test ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tovl {

// The whole content of a file, byte for byte ("" when it cannot be read).
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovl-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern + "/";
  }
  ~TempFolder() {
    // A test may have taken permissions away; give them back so that everything can go.
    std::error_code ignored;
    for (std::filesystem::recursive_directory_iterator it(path_, ignored), end; it != end;
         it.increment(ignored)) {
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in "/".
  const std::string& Path() const { return path_; }

  // Writes a file (and the folders above it) inside the folder; returns its path.
  std::string Write(std::string_view name, std::string_view content) const {
    const std::string file = path_ + std::string(name);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    return file;
  }

  // A file of `size` zero bytes that takes no room on the disk; returns its path.
  std::string MakeSparse(std::string_view name, std::uintmax_t size) const {
    const std::string file = Write(name, "");
    std::filesystem::resize_file(file, size);
    return file;
  }

  std::string MakeFolder(std::string_view name) const {
    const std::string folder = path_ + std::string(name);
    std::filesystem::create_directories(folder);
    return folder;
  }

  // What may take a file's place: a named pipe, and a link to a device that never ends.
  std::string MakePipe(std::string_view name) const {
    const std::string pipe = path_ + std::string(name);
    if (::mkfifo(pipe.c_str(), 0600) != 0) ADD_FAILURE() << "cannot make the pipe " << pipe;
    return pipe;
  }
  std::string MakeEndlessDevice(std::string_view name) const {
    const std::string link = path_ + std::string(name);
    std::filesystem::create_symlink("/dev/zero", link);
    return link;
  }

 private:
  std::string path_;
};

// A writer held on a named pipe while it lives: the pipe has a writer and nothing written.
class PipeWriter {
 public:
  explicit PipeWriter(const std::string& pipe) : fd_(::open(pipe.c_str(), O_RDWR | O_NONBLOCK)) {
    if (fd_ < 0) ADD_FAILURE() << "cannot hold the pipe " << pipe;
  }
  ~PipeWriter() {
    if (fd_ >= 0) ::close(fd_);
  }
  PipeWriter(const PipeWriter&) = delete;
  PipeWriter& operator=(const PipeWriter&) = delete;

 private:
  int fd_;
};

// What may stand in a file's place without being a regular file, made in a folder under names
// ending in `suffix`: a named pipe without a writer, one with a writer and nothing written, and
// a link to a device that never ends.
struct NotRegularFiles {
  NotRegularFiles(const TempFolder& folder, const std::string& suffix)
      : pipe(folder.MakePipe("pipe" + suffix)),
        heldPipe(folder.MakePipe("held" + suffix)),
        device(folder.MakeEndlessDevice("zero" + suffix)),
        writer_(heldPipe) {}

  std::vector<std::string> All() const { return {pipe, heldPipe, device}; }

  const std::string pipe;
  const std::string heldPipe;
  const std::string device;

 private:
  PipeWriter writer_;
};

// A test fixture with its own temporary folder.
class TempFolderTest : public ::testing::Test {
 protected:
  // The path of a name inside the folder.
  std::string PathOf(const std::string& name) const { return temp_.Path() + name; }
  std::string MakeFile(const std::string& name, const std::string& content = "x") const {
    return temp_.Write(name, content);
  }
  std::string MakeFolder(const std::string& name) const { return temp_.MakeFolder(name); }

  TempFolder temp_;
  // The folder's path without the trailing "/".
  std::string folder_ = temp_.Path().substr(0, temp_.Path().size() - 1);
};

}  // namespace tovl
