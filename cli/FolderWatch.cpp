/*
 * Watches the folders of index projects through inotify and tells which projects saw a change. Add
 * watches a project's top folder and each included folder, or whole subtrees when subfolders of
 * subfolders are included. Each watch descriptor maps to its folder path and to the owners
 * (project, whole tree or not) that asked for it, so one folder can serve several projects. Read
 * drains the nonblocking descriptor, skips index and work files, and adds watches for folders that
 * appear in a whole tree. It returns each project at most once.
 */
#include "cli/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tovl {
namespace {

// IN_ONLYDIR makes the watch fail on anything but a folder, and IN_DONT_FOLLOW keeps a symbolic
// link from being followed.
constexpr std::uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR | IN_DONT_FOLLOW;

// Whether a change to the file of this name can alter an index: no run reads ".tovl" files,
// which are the indexes' own, nor a run's work files.
bool ConcernsAnIndex(std::string_view name) {
  return !name.ends_with(".tovl") && !IsProgramWorkFile(name);
}

void AddProject(std::vector<std::size_t>& projects, std::size_t project) {
  if (std::find(projects.begin(), projects.end(), project) == projects.end()) {
    projects.push_back(project);
  }
}

}  // namespace

FolderWatch::FolderWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  // A nonzero value caps the number of watched folders, so a test can reach the limit; 0 or a
  // value that does not parse sets no cap.
  if (const char* limit = std::getenv("TOVL_TEST_WATCH_LIMIT")) {
    testLimit_ = static_cast<std::size_t>(std::strtoul(limit, nullptr, 10));
  }
}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderWatch::WatchFolder(const std::string& path, Owner owner) {
  if (fd_ < 0) return false;
  int wd = -1;
  // Past the cap errno is set as the kernel sets it at its limit, so both cases go through the
  // same check below.
  if (testLimit_ != 0 && folders_.size() >= testLimit_) {
    errno = ENOSPC;
  } else {
    wd = inotify_add_watch(fd_, path.c_str(), kChanges);
  }
  // A folder gone or unreadable is the run's to tell of; only the limit stops watching.
  if (wd < 0) return errno != ENOSPC;
  // inotify gives the same descriptor when a folder is watched again, so a second owner joins the
  // existing entry.
  Folder& folder = folders_[wd];
  // The trailing slash lets Read append a child's name directly.
  folder.path = path.ends_with('/') ? path : path + "/";
  folder.owners.push_back(owner);
  return true;
}

bool FolderWatch::WatchTree(const std::string& path, std::size_t project) {
  if (!WatchFolder(path, {project, true})) return false;
  namespace fs = std::filesystem;
  std::error_code error;
  // An error while listing ends the walk quietly; only a watch refused at the limit makes the walk
  // fail.
  for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error) &&
        !WatchTree(it->path().string(), project)) {
      return false;
    }
  }
  return true;
}

bool FolderWatch::Add(std::size_t project, const IndexProject& settings) {
  const std::string& top = settings.txbTopFolder;
  bool watched = WatchFolder(top, {project, false});
  for (const std::string& included : ParseLines(settings.txbIncludedFolders)) {
    if (!watched) break;
    const std::string path = top + included;
    watched = settings.chkIncludeSubfoldersOfSubfolders ? WatchTree(path, project)
                                                        : WatchFolder(path, {project, false});
  }
  return watched;
}

FolderWatch::Changes FolderWatch::Read() {
  Changes changes;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    // On the nonblocking descriptor an empty queue makes read return -1, which ends the draining.
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Each event header is followed by len bytes of name, so the next event starts at the header
      // size plus len.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        // Changes were lost: every project may have changed.
        for (const auto& [wd, folder] : folders_) {
          for (const Owner& owner : folder.owners) AddProject(changes.changed, owner.project);
        }
        continue;
      }
      const auto found = folders_.find(event->wd);
      if (found == folders_.end()) continue;
      // IN_IGNORED means the kernel dropped the watch, for example because the folder was deleted,
      // so its entry goes too.
      if (event->mask & IN_IGNORED) {
        folders_.erase(found);
        continue;
      }
      const std::string name = event->len > 0 ? std::string(event->name) : std::string();
      // Events about folders, and events about the watched folder itself (no name), always count.
      if (!name.empty() && !(event->mask & IN_ISDIR) && !ConcernsAnIndex(name)) continue;
      // The copy keeps the loop's owners fixed while WatchTree below adds to folders_.
      const Folder folder = found->second;
      const bool newFolder = (event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO));
      for (const Owner& owner : folder.owners) {
        AddProject(changes.changed, owner.project);
        // A project whose new folder cannot be watched is reported as unwatchable as well as
        // changed.
        if (newFolder && owner.wholeTree && !WatchTree(folder.path + name, owner.project)) {
          AddProject(changes.unwatchable, owner.project);
        }
      }
    }
  }
  return changes;
}

}  // namespace tovl
