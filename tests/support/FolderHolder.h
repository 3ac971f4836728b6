// Another game's process on a data folder: a child that takes the folder's lock as a starting game does and
// keeps it until it is killed, as a game is killed (SIGKILL: no clean-up of any kind).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/FolderLock.h"

namespace vork::test {

class FolderHolder {
 public:
  // Returns once the child has tried the lock.
  explicit FolderHolder(const std::string& folder) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const platform::FolderLock lock(folder);
      const char state = static_cast<char>(lock.state());
      if (::write(ready[1], &state, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char state = -1;
    if (pid_ > 0 && ::read(ready[0], &state, 1) == 1) state_ = static_cast<platform::FolderLock::State>(state);
    ::close(ready[0]);
  }
  ~FolderHolder() { Kill(); }
  FolderHolder(const FolderHolder&) = delete;
  FolderHolder& operator=(const FolderHolder&) = delete;

  // What the child's lock found.
  platform::FolderLock::State state() const { return state_; }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  platform::FolderLock::State state_ = platform::FolderLock::State::Failed;
};

}  // namespace vork::test
