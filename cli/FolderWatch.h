#pragma once
// The folders an index run of each watched project reads, under inotify: the top folder, each
// included subfolder and, when the subfolders of included subfolders are taken too, the whole
// tree below it, whose new subfolders are watched as they appear. A change to an index's own
// files (every ".tovl" file, which no run reads, and the work files of a run) is no change.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "modules/IndexProject.h"

namespace tovl {

class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // What to wait on for changes; -1 when the system gives no inotify instance.
  int Descriptor() const { return fd_; }

  // Watches the folders a run of project number `project` reads; false when the system's limit
  // of watches (or of inotify instances) left one of them unwatched.
  bool Add(std::size_t project, const IndexProject& settings);

  struct Changes {
    std::vector<std::size_t> changed;      // projects whose folders changed
    std::vector<std::size_t> unwatchable;  // projects with a new folder the limit left unwatched
  };
  // Reads the changes waiting, watching the new subfolders of the trees watched whole.
  Changes Read();

 private:
  struct Owner {
    std::size_t project;
    bool wholeTree;  // its subfolders belong to the project too
  };
  struct Folder {
    std::string path;  // ending in "/"
    std::vector<Owner> owners;
  };

  // Watches one folder, or the folder and every folder below it; false when the limit is reached.
  bool WatchFolder(const std::string& path, Owner owner);
  bool WatchTree(const std::string& path, std::size_t project);

  int fd_ = -1;
  std::map<int, Folder> folders_;
  // For the tests: the number of watches the system is taken to allow (TOVL_TEST_WATCH_LIMIT).
  std::size_t testLimit_ = 0;
};

}  // namespace tovl
