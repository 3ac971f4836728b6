// The data folder's lock: flock on an open descriptor, which the kernel drops with the process.
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace vork::platform {

FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/" + kFileName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Non-blocking, so that something odd in the lock file's place is never waited on.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  // A lock file in a folder this user cannot write still locks, opened for reading.
  if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) {
    problem_ = "cannot open " + PathText(path) + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::HeldByAnother;
  } else {
    problem_ = "cannot lock " + PathText(path) + ": " + std::strerror(errno);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor gives the lock up
}

std::string ClaimDataFolder(ServiceBundle& services, std::unique_ptr<FolderLock>& lock) {
  const std::string folder = services.files->DataDirectory();
  lock = std::make_unique<FolderLock>(folder);
  switch (lock->state()) {
    case FolderLock::State::Held: return {};
    case FolderLock::State::Failed:
      if (services.log)
        services.log->Warning("The data folder " + PathText(folder) + " cannot be locked (" + lock->problem() +
                              "): a second game started on it would not be stopped");
      return {};
    case FolderLock::State::HeldByAnother: break;
  }
  std::string refusal = "another VORK game is running with the data folder " + PathText(folder);
  services.files = std::make_unique<LockedOutFileSystem>(std::move(services.files), refusal);
  // The settings as read, kept in memory: this game quitting last would write its own over the other's.
  if (const auto* read = dynamic_cast<const MemoryPreferences*>(services.prefs.get()))
    services.prefs = std::make_unique<MemoryPreferences>(*read);
  return refusal;
}

std::string LockedOutNotice(const std::string& refusal) {
  std::string first = refusal;
  if (!first.empty() && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
  return first +
         ". So that neither overwrites the other's progress, this one saves nothing while it runs: play on in the "
         "other one, or quit both and start again.";
}

}  // namespace vork::platform
