// Disk and in-memory file systems. Disk writes are atomic: temporary file, fsync, rename.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "platform/Log.h"

namespace vork::platform {
namespace {

// A loop is said as such: the system's own words ("Too many levels of symbolic links") do not name it.
std::string ErrnoText(int error) {
  if (error == ELOOP) return "the path runs into a link in a loop (too many levels of symbolic links)";
  return std::strerror(error);
}

std::string CannotWrite(const std::string& full, const std::string& why) {
  return "Cannot write " + PathText(full) + ": " + why;
}
std::string CannotRead(const std::string& full, const std::string& why) {
  return "Cannot read " + PathText(full) + ": " + why;
}

// What a link holds, as written in it.
std::string LinkText(const std::string& link) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  // readlink writes no terminating zero, so the length comes from its result. A link that cannot
  // be read gives an empty text.
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// Why a link cannot be followed to a file, with what it holds.
std::string BrokenLink(const std::string& link, int error) {
  // `error` is the errno that realpath left in ResolveTarget. It arrives by value, so the readlink
  // inside LinkText cannot change which case is chosen.
  if (error == ELOOP) return "it is a link in a loop (to " + PathText(LinkText(link)) + ", which leads back round)";
  if (error == ENOENT) return "it is a link to nothing (" + PathText(LinkText(link)) + " does not exist)";
  return "it is a link that cannot be followed (" + ErrnoText(error) + ")";
}

// The folder part of a path, by text alone: "/data/save.txt" gives "/data", "/save.txt" gives "/",
// and a bare "save.txt" gives ".". Write puts its temporary file in this folder, which keeps the
// later rename within one directory.
std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest. A call interrupted by a signal is repeated. Empty text writes nothing and succeeds.
FileStatus WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return FileStatus::Fail(ErrnoText(errno));
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Keeps the temporary names of one process apart. It is atomic, so two threads cannot draw the
// same number.
std::atomic<unsigned> gTempCounter{0};

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the process of a temporary file's name is gone: the name is <target>.tmp-<pid>-<counter>.
bool WriterGone(std::string_view rest) {
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  // For "4211-7" digits is 4 and the dash follows. A name without that shape was not made by
  // Write, so it counts as not gone and the file stays. Nine digits at most keep the number within
  // a 32-bit pid_t.
  if (digits == 0 || digits > 9 || digits >= rest.size() || rest[digits] != '-') return false;
  const pid_t pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, digits))));
  if (pid == ::getpid()) return true;  // writes are one at a time: one of ours left over is stale
  // Signal 0 delivers nothing and just asks whether the process exists. Only ESRCH proves it gone;
  // a refusal such as EPERM means that a process has this id, so its file is kept.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Room a temporary file's name takes beyond the target's: ".tmp-" + process id + "-" + counter.
constexpr std::size_t kTempSuffix = 5 + 10 + 1 + 10;

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The file a write of `full` replaces: `full` itself, or the end of its chain of links. Refused when what is
// there is not a regular file (or a link to one), so a write never puts a file in place of a pipe, a device or
// a link.
FileStatus ResolveTarget(const std::string& full, std::string& target) {
  // Set before any check, so a path where nothing stands yet comes back as its own target.
  target = full;
  struct stat info {};
  // lstat looks at the link itself; stat would follow it, and the link case below would never be
  // seen.
  if (::lstat(full.c_str(), &info) != 0) {
    // Nothing there is no error: the write creates the file.
    if (errno == ENOENT) return {};
    return FileStatus::Fail(CannotWrite(full, ErrnoText(errno)));
  }
  if (S_ISLNK(info.st_mode)) {
    // realpath follows the whole chain and fails on a loop or a missing end. Given a null buffer
    // it allocates the result, which has to be freed here.
    char* resolved = ::realpath(full.c_str(), nullptr);
    if (resolved == nullptr) return FileStatus::Fail(CannotWrite(full, BrokenLink(full, errno)));
    target = resolved;
    std::free(resolved);
    // info still describes the link, so the file at its end is examined anew before its type is
    // judged.
    if (::stat(target.c_str(), &info) != 0) return FileStatus::Fail(CannotWrite(full, ErrnoText(errno)));
    if (!S_ISREG(info.st_mode))
      return FileStatus::Fail(
          CannotWrite(full, "it is a link to " + std::string(KindOf(info.st_mode)) + ", " + PathText(target)));
    return {};
  }
  if (!S_ISREG(info.st_mode)) return FileStatus::Fail(CannotWrite(full, "it is " + std::string(KindOf(info.st_mode))));
  return {};
}

// Checks the length of the temporary name, not just the target's, because Write must create the
// longer one first. `full` serves the message alone, so the player sees the path that was asked
// for.
FileStatus CheckName(const std::string& full, const std::string& target) {
  const std::string directory = ParentOf(target);
  long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
  // pathconf gives -1 when the folder does not exist yet or no limit is set; 255 is assumed then.
  if (nameMax <= 0) nameMax = 255;
  // The suffix takes 26 bytes, so with a limit of 255 the target's name may have 229. Bytes are
  // counted, so a name with non-ASCII letters reaches the limit sooner.
  if (NameOf(target).size() + kTempSuffix > static_cast<std::size_t>(nameMax))
    return FileStatus::Fail(CannotWrite(full, "the name is too long (at most " +
                                                  std::to_string(static_cast<std::size_t>(nameMax) - kTempSuffix) +
                                                  " characters)"));
  // PATH_MAX counts the terminating zero, hence >= rather than >.
  if (target.size() + kTempSuffix >= PATH_MAX) return FileStatus::Fail(CannotWrite(full, "the path is too long"));
  return {};
}

// Why no file can be made in `directory` ("the folder ... does not exist"), or empty.
std::string FolderProblem(const std::string& directory) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return "the folder " + PathText(directory) + " does not exist";
  if (!S_ISDIR(info.st_mode)) return PathText(directory) + " is not a folder";
  if (::access(directory.c_str(), W_OK) != 0) return "the folder " + PathText(directory) + " is not writable";
  return {};
}

}  // namespace

std::string PathText(std::string_view path) { return SafeText(path, std::numeric_limits<std::size_t>::max()); }

// An absolute path is returned unchanged, without removing ".." or following links. Every other
// path is put below the data directory: "save.txt" with "/data" gives "/data/save.txt".
std::string IFileSystem::Resolve(std::string_view path) const {
  if (!path.empty() && path.front() == '/') return std::string(path);
  return DataDirectory() + "/" + std::string(path);
}

FileText DiskFileSystem::ReadText(std::string_view path) const {
  const std::string full = Resolve(path);
  // Non-blocking, so a named pipe in place of a save file is refused below instead of waiting for a writer.
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {FileStatus::Fail(CannotRead(full, ErrnoText(errno))), {}};
  struct stat info {};
  // The open descriptor is examined, not the path, so the answer holds for the very file read
  // below even if the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return {FileStatus::Fail(CannotRead(full, "not a regular file")), {}};
  }
  if (static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes) {
    ::close(fd);
    return {
        FileStatus::Fail(CannotRead(full, "the file is larger than " + std::to_string(kMaxReadBytes >> 20) + " MiB")),
        {}};
  }
  FileText result;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = FileStatus::Fail(CannotRead(full, ErrnoText(errno)));
      break;
    }
    result.text.append(buffer, static_cast<std::size_t>(got));
    // The size was checked before reading, but the file can grow while it is read, so the limit is
    // applied again to what has arrived.
    if (result.text.size() > kMaxReadBytes) {
      result.status = FileStatus::Fail(CannotRead(full, "the file is too large"));
      break;
    }
  }
  ::close(fd);
  // A failed read hands out no partial text, which could pass for a complete but damaged save.
  if (!result.status) result.text.clear();
  return result;
}

FileStatus DiskFileSystem::CheckReplaceable(std::string_view path, std::string* target) const {
  const std::string full = Resolve(path);
  std::string resolved;
  if (FileStatus s = ResolveTarget(full, resolved); !s) return s;
  // Filled in before the folder and name checks, so the caller also gets the target when one of
  // those fails.
  if (target != nullptr) *target = resolved;
  const std::string directory = ParentOf(resolved);
  if (std::string problem = FolderProblem(directory); !problem.empty())
    return FileStatus::Fail(CannotWrite(full, problem));
  return CheckName(full, resolved);
}

FileStatus DiskFileSystem::CheckFolder(std::string_view path) const {
  if (std::string problem = FolderProblem(Resolve(path)); !problem.empty()) return FileStatus::Fail(std::move(problem));
  return {};
}

// Runs the same resolution as Write and drops the target, so both refuse the same things. The
// folder and the name length are not examined; CheckReplaceable does that.
FileStatus DiskFileSystem::CheckTarget(std::string_view path) const {
  std::string target;
  return ResolveTarget(Resolve(path), target);
}

FileStatus DiskFileSystem::WriteText(std::string_view path, std::string_view text) {
  return Write(path, text, nullptr);
}

FileStatus DiskFileSystem::WriteCopy(std::string_view path, std::string_view text, std::string_view original) {
  const std::string full = Resolve(original);
  return Write(path, text, &full);
}

// The single path of every disk write. From here on `full` is the file at the end of any links, so
// the temporary file, the rename and the directory sync all happen beside the real file and the
// link itself stays.
FileStatus DiskFileSystem::Write(std::string_view path, std::string_view text, const std::string* modeOf) {
  std::string full;
  if (FileStatus s = ResolveTarget(Resolve(path), full); !s) return s;
  if (FileStatus s = CheckName(Resolve(path), full); !s) return s;
  const std::string directory = ParentOf(full);
  std::error_code ec;
  // Folders that already exist are no error here.
  std::filesystem::create_directories(directory, ec);
  if (ec) return FileStatus::Fail(CannotWrite(full, "cannot create " + PathText(directory) + ": " + ec.message()));

  // The file replaced keeps its permissions, and a copy takes those of its original: a save the player made
  // private stays private. The temporary is private until it has them.
  struct stat kept {};
  // The original is asked first and the replaced file second; `kept` holds the bits of the first
  // that exists. If neither does, keeping is false and the new file gets 0644 less the umask.
  const bool keeping = (modeOf != nullptr && ::stat(modeOf->c_str(), &kept) == 0) || ::stat(full.c_str(), &kept) == 0;
  const std::string temp = full + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(gTempCounter++);
  // O_EXCL makes the open fail if the name already exists, so another file is never overwritten or
  // followed as a link.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keeping ? 0600 : 0644);
  if (fd < 0) return FileStatus::Fail(CannotWrite(full, ErrnoText(errno)));
  FileStatus status = WriteAll(fd, text);
  // Done before the rename, so the final name never shows other permissions. fchmod is not subject
  // to the umask, and the mask strips the file-type bits from st_mode.
  if (status && keeping && ::fchmod(fd, kept.st_mode & 07777) != 0) status = FileStatus::Fail(ErrnoText(errno));
  // The content must reach the disk before the rename. Otherwise a power cut could leave the new
  // name with missing content and the old file already gone.
  if (status && ::fsync(fd) != 0) status = FileStatus::Fail(ErrnoText(errno));
  // close runs whatever happened before, so the descriptor is not leaked, but its error is kept
  // only when no earlier one is recorded.
  if (::close(fd) != 0 && status) status = FileStatus::Fail(ErrnoText(errno));
  // Within one file system, rename replaces the target in a single step: a reader opens either the
  // old file or the new one.
  if (status && ::rename(temp.c_str(), full.c_str()) != 0) status = FileStatus::Fail(ErrnoText(errno));
  if (!status) {
    ::unlink(temp.c_str());
    return FileStatus::Fail(CannotWrite(full, status.error));
  }
  // Make the rename itself durable.
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The new content is already in place, so a folder that cannot be opened or synced does not turn
  // the write into a failure.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

bool DiskFileSystem::Exists(std::string_view path) const {
  struct stat info {};
  // stat follows links, so a link to nothing counts as absent; CheckTarget tells the two apart.
  return ::stat(Resolve(path).c_str(), &info) == 0;
}

FileStatus DiskFileSystem::Remove(std::string_view path) {
  const std::string full = Resolve(path);
  // Removing a missing file succeeds, so callers need not ask first. For a link, unlink removes
  // the link and leaves its target.
  if (::unlink(full.c_str()) != 0 && errno != ENOENT) {
    return FileStatus::Fail("Cannot remove " + PathText(full) + ": " + ErrnoText(errno));
  }
  return {};
}

FileStatus DiskFileSystem::List(std::string_view directory, std::vector<DirectoryEntry>& entries) const {
  entries.clear();
  const std::string full = Resolve(directory);
  std::error_code ec;
  std::filesystem::directory_iterator it(full, ec);
  if (ec) return FileStatus::Fail("Cannot list " + PathText(full) + ": " + ec.message());
  for (const auto& entry : it) {
    std::error_code typeError;
    // An entry whose type cannot be found out is listed as a file; the error is dropped so that
    // one entry does not spoil the listing.
    entries.push_back({entry.path().filename().string(), entry.is_directory(typeError)});
  }
  // The system returns entries in no fixed order.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return {};
}

int DiskFileSystem::RemoveStaleTemporaries(std::string_view path) {
  const std::string full = Resolve(path);
  // For "save.txt" this is "save.txt.tmp-", the form Write gives its names; the two must change
  // together.
  const std::string prefix = NameOf(full) + ".tmp-";
  std::vector<DirectoryEntry> entries;
  if (!List(ParentOf(full), entries)) return 0;
  int removed = 0;
  for (const DirectoryEntry& e : entries) {
    if (e.directory || !e.name.starts_with(prefix)) continue;
    if (!WriterGone(std::string_view(e.name).substr(prefix.size()))) continue;
    // Counts just the files really removed; one that cannot be unlinked is passed over.
    if (::unlink((ParentOf(full) + "/" + e.name).c_str()) == 0) ++removed;
  }
  return removed;
}

LockedOutFileSystem::LockedOutFileSystem(std::unique_ptr<IFileSystem> files, std::string refusal)
    : files_(std::move(files)), refusal_(std::move(refusal)) {}

bool LockedOutFileSystem::InFolder(std::string_view path) const {
  namespace fs = std::filesystem;
  // Links followed where they exist, so that no name elsewhere leads a write into the folder.
  std::error_code folderError, pathError;
  const fs::path folder = fs::weakly_canonical(fs::path(DataDirectory()), folderError);
  const fs::path full = fs::weakly_canonical(fs::path(Resolve(path)), pathError);
  if (folderError || pathError) return true;  // in doubt, the folder is left alone
  // Compares whole path components. With the folder /data, /data/save.txt runs through all of the
  // folder's parts and is inside, while /data2/save.txt differs at "data2" and is outside. The
  // folder itself counts as inside.
  return std::mismatch(folder.begin(), folder.end(), full.begin(), full.end()).first == folder.end();
}

FileStatus LockedOutFileSystem::Refusal(std::string_view path) const {
  return FileStatus::Fail(CannotWrite(Resolve(path), refusal_));
}

FileStatus LockedOutFileSystem::WriteText(std::string_view path, std::string_view text) {
  if (InFolder(path)) return Refusal(path);
  return files_->WriteText(path, text);
}

FileStatus LockedOutFileSystem::WriteLazy(std::string_view path, const std::function<std::string()>& make) {
  // Checked before anything is forwarded, so a refused write never calls `make`.
  if (InFolder(path)) return Refusal(path);
  return files_->WriteLazy(path, make);
}

FileStatus LockedOutFileSystem::WriteCopy(std::string_view path, std::string_view text, std::string_view original) {
  // Only the destination is checked. A copy of a file in the locked folder may still be written
  // elsewhere, because `original` is just consulted for its permissions.
  if (InFolder(path)) return Refusal(path);
  return files_->WriteCopy(path, text, original);
}

FileStatus LockedOutFileSystem::WriteLazyCopy(std::string_view path, const std::function<std::string()>& make,
                                              std::string_view original) {
  if (InFolder(path)) return Refusal(path);
  return files_->WriteLazyCopy(path, make, original);
}

FileStatus LockedOutFileSystem::Remove(std::string_view path) {
  if (InFolder(path)) return FileStatus::Fail("Cannot remove " + PathText(Resolve(path)) + ": " + refusal_);
  return files_->Remove(path);
}

int LockedOutFileSystem::RemoveStaleTemporaries(std::string_view path) {
  // Another game's temporary files may be in use, so none in the folder is touched and the count
  // is 0.
  return InFolder(path) ? 0 : files_->RemoveStaleTemporaries(path);
}

// Turns a pending lazy text into a stored one; a path with nothing pending is left as it is. It is
// const because reads call it, which is why both maps are mutable.
void MemoryFileSystem::Make(const std::string& full) const {
  const auto lazy = lazy_.find(full);
  if (lazy == lazy_.end()) return;
  // Moved out first, since erasing the entry destroys the function stored in it.
  const std::function<std::string()> make = std::move(lazy->second);
  lazy_.erase(lazy);
  files_[full] = make();
}

const std::map<std::string, std::string, std::less<>>& MemoryFileSystem::files() const {
  while (!lazy_.empty()) Make(lazy_.begin()->first);
  return files_;
}

FileText MemoryFileSystem::ReadText(std::string_view path) const {
  const std::string full = Resolve(path);
  // Must come before the lookup, or a lazy file would be read as its empty placeholder.
  Make(full);
  const auto it = files_.find(full);
  if (it == files_.end()) return {FileStatus::Fail(CannotRead(full, "No such file or directory")), {}};
  if (it->second.size() > kMaxReadBytes) return {FileStatus::Fail(CannotRead(full, "the file is too large")), {}};
  return {{}, it->second};
}

FileStatus MemoryFileSystem::WriteText(std::string_view path, std::string_view text) {
  const std::string full = Resolve(path);
  if (failWrites_) return FileStatus::Fail(CannotWrite(full, "No space left on device"));
  // Drops a pending lazy text; otherwise the next read would make it and overwrite the text
  // written here.
  lazy_.erase(full);
  files_[full] = std::string(text);
  return {};
}

FileStatus MemoryFileSystem::WriteLazy(std::string_view path, const std::function<std::string()>& make) {
  const std::string full = Resolve(path);
  if (failWrites_) return FileStatus::Fail(CannotWrite(full, "No space left on device"));
  // The empty entry lets Exists and List see the file before its text is made. A second lazy write
  // to the same path replaces the pending function, so the earlier text is never made.
  files_[full].clear();
  lazy_[full] = make;
  return {};
}

bool MemoryFileSystem::Exists(std::string_view path) const { return files_.contains(Resolve(path)); }

FileStatus MemoryFileSystem::Remove(std::string_view path) {
  const std::string full = Resolve(path);
  lazy_.erase(full);
  const auto it = files_.find(full);
  if (it != files_.end()) files_.erase(it);
  return {};
}

FileStatus MemoryFileSystem::List(std::string_view directory, std::vector<DirectoryEntry>& entries) const {
  entries.clear();
  std::string prefix = Resolve(directory);
  // The closing slash keeps a listing of "/data" from taking in "/data2/a.txt".
  if (prefix.empty() || prefix.back() != '/') prefix += '/';
  std::set<std::string> dirs;
  bool any = false;
  for (const auto& [path, text] : files_) {
    if (!path.starts_with(prefix)) continue;
    any = true;
    const std::string rest = path.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    // With "/data/save.txt" and "/data/export/a.txt", listing "/data" gives the file "save.txt"
    // and the folder "export". The set names a folder once however many files lie below it.
    if (slash == std::string::npos)
      entries.push_back({rest, false});
    else
      dirs.insert(rest.substr(0, slash));
  }
  // A folder exists here only through the files below it, so one without files is an error. The
  // data directory is the exception and lists as empty.
  if (!any && prefix != DataDirectory() + "/")
    return FileStatus::Fail("Cannot list " + PathText(prefix) + ": No such file or directory");
  for (const std::string& d : dirs) entries.push_back({d, true});
  // Folders were added after the files, so the list is sorted again to mix both by name, as the
  // disk version does.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return {};
}

}  // namespace vork::platform
