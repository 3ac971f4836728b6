// FolderLock: one game at a time on a data folder. Two games saving into one file would overwrite each other's
// progress without a word (the idle window erasing the played one's); the second to start finds the folder
// taken and keeps its hands off it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vork::platform {

struct ServiceBundle;

// An advisory lock (flock) on the folder's "vork.lock", held on an open descriptor while the object lives and
// given up by the system when the process ends, however it ends: a killed game never blocks the next start. The
// file itself stays behind; without a lock on it, it means nothing.
class FolderLock {
 public:
  static constexpr const char* kFileName = "vork.lock";
  enum class State : std::uint8_t { Held, HeldByAnother, Failed };

  // Tries once and never waits; makes the folder when it is missing.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& problem() const { return problem_; }  // why it Failed

 private:
  int fd_ = -1;
  State state_ = State::Failed;
  std::string problem_;
};

// Takes the data folder of `services.files` for this game; `lock` keeps it for as long as it lives (the
// process's life). When another game holds the folder, the files become a LockedOutFileSystem around the disk's,
// the preferences a copy in memory of those read, and the refusal is returned for the front-end to say; empty when the
// folder is this game's, or when it cannot be locked at all (logged: the writes go on as before and give their own
// reasons when they fail).
std::string ClaimDataFolder(ServiceBundle& services, std::unique_ptr<FolderLock>& lock);
// What the player of the game locked out is told, the refusal its first sentence.
std::string LockedOutNotice(const std::string& refusal);

}  // namespace vork::platform
