#pragma once
// A tovl watch running beside a test, its standard output and error in files of the test's
// folder: its lines read as they come, every wait bounded.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RunProgram.h"
#include "TempFolder.h"

namespace tovl {

// A running tovl watch, its stdout and stderr in files; ended with SIGKILL if a test leaves it.
class WatchProcess {
 public:
  WatchProcess(const TempFolder& folder, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {})
      : out_(folder.Path() + "watch.out"), err_(folder.Path() + "watch.err") {
    // Nothing of an earlier watch may pass for this one's lines.
    std::filesystem::remove(out_);
    std::filesystem::remove(err_);
    pid_ = fork();
    if (pid_ == 0) {
      for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
      dup2(open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
      dup2(open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
      std::vector<char*> argv{const_cast<char*>(kTovl.c_str()), const_cast<char*>("watch")};
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~WatchProcess() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // The lines printed so far.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    const std::string out = ReadBytes(out_);
    for (std::size_t from = 0, end; (end = out.find('\n', from)) != std::string::npos;
         from = end + 1) {
      lines.push_back(out.substr(from, end - from));
    }
    return lines;
  }
  std::string Err() const { return ReadBytes(err_); }

  // Waits, at most 20 s, until `count` lines are printed; whether they are.
  bool WaitForLines(std::size_t count) const {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         std::chrono::steady_clock::now() < end;) {
      if (Lines().size() >= count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Sends the signal (0: none) and waits, at most 10 s, for the end; its exit status, or -1
  // when it did not end so.
  int End(int signal) {
    if (signal != 0) kill(pid_, signal);
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < end;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  std::string out_, err_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace tovl
