// Whole-file text storage: the game's save file and export files. Errors are reported, never thrown.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vork::platform {

// Outcome of a file operation: ok, or an error text fit for the log.
struct FileStatus {
  bool ok = true;
  std::string error;
  static FileStatus Fail(std::string error) { return {false, std::move(error)}; }
  explicit operator bool() const { return ok; }
};

struct FileText {
  FileStatus status;
  std::string text;
};

// A path as a message shows it: bytes that are not UTF-8 and control characters escaped (platform::SafeText),
// never cut. File names are bytes, and a message is a line of text for a terminal, a log or the screen.
std::string PathText(std::string_view path);

struct DirectoryEntry {
  std::string name;  // the entry's own name, no folder
  bool directory = false;
};

class IFileSystem {
 public:
  // Reads refuse files larger than this: a save string is a few hundred kilobytes.
  static constexpr std::size_t kMaxReadBytes = 64u << 20;

  virtual ~IFileSystem() = default;
  // The persistent data directory (absolute path, no trailing slash); relative paths resolve against it.
  virtual std::string DataDirectory() const = 0;
  virtual FileText ReadText(std::string_view path) const = 0;
  // Replaces the whole file, never leaving a half-written one: the old content stays if the write fails.
  // Creates missing parent directories.
  virtual FileStatus WriteText(std::string_view path, std::string_view text) = 0;
  // As WriteText with the text `make` returns. A folder in memory keeps `make` and calls it only when the
  // file is first read (a headless run's autosaves are never read); every other folder writes at once.
  virtual FileStatus WriteLazy(std::string_view path, const std::function<std::string()>& make) {
    return WriteText(path, make());
  }
  // As WriteText and WriteLazy for a copy of the file `original` (a backup, a damaged file kept aside): the copy
  // takes the original's permission bits, so a save the player made private is private in every copy. When
  // `original` is not there, the copy gets the bits WriteText would give it. Folders without permissions write
  // as usual.
  virtual FileStatus WriteCopy(std::string_view path, std::string_view text, std::string_view /*original*/) {
    return WriteText(path, text);
  }
  virtual FileStatus WriteLazyCopy(std::string_view path, const std::function<std::string()>& make,
                                   std::string_view /*original*/) {
    return WriteLazy(path, make);
  }
  virtual bool Exists(std::string_view path) const = 0;
  virtual FileStatus Remove(std::string_view path) = 0;
  // The entries of a directory, sorted by name ("." and ".." left out).
  virtual FileStatus List(std::string_view directory, std::vector<DirectoryEntry>& entries) const = 0;
  // Removes the temporary files that WriteText of `path` left behind in a process that died mid-write
  // (a temporary of a process still running is left alone). Returns how many were removed.
  virtual int RemoveStaleTemporaries(std::string_view path) = 0;
  // Whether a write could put a file at `path`: ok when nothing, a regular file or a link to one stands there;
  // else why not (a link to nothing or in a loop, a folder, a pipe, a device). Asked where a missing file would
  // pass unnoticed: a save file that is a link to nothing reads as no save.
  virtual FileStatus CheckTarget(std::string_view /*path*/) const { return {}; }
  // Why no file of the data folder may be written while this game runs (another game holds the folder), or
  // empty. Writes there fail with it; the save system tells the player at the start.
  virtual std::string FolderRefusal() const { return {}; }

  std::string Resolve(std::string_view path) const;  // path against DataDirectory unless absolute
};

// Real files. Writes go to a temporary file in the same directory (the target's name + ".tmp-" + process id +
// "-" + a counter), flushed to disk, then renamed over the target; the file replaced keeps its permission bits
// (a new one gets 0644 less the umask; a copy, those of the file it copies). A symbolic link to a regular file
// is written through (its target is replaced, the link stays); anything else that exists and is not a regular
// file (a folder, a named pipe, a device, a socket, a link to one of them, to nothing or in a loop) is refused,
// never replaced.
class DiskFileSystem final : public IFileSystem {
 public:
  explicit DiskFileSystem(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}
  std::string DataDirectory() const override { return dataDirectory_; }
  FileText ReadText(std::string_view path) const override;
  FileStatus WriteText(std::string_view path, std::string_view text) override;
  FileStatus WriteCopy(std::string_view path, std::string_view text, std::string_view original) override;
  FileStatus WriteLazyCopy(std::string_view path, const std::function<std::string()>& make,
                           std::string_view original) override {
    return WriteCopy(path, make(), original);
  }
  // Whether WriteText(path) would replace what is there, asked before long work: the folder exists and is
  // writable, the name leaves room for the temporary file's, and what is there is a regular file or a link to
  // one. `target`, when given, receives the file that would be written (a link's target).
  FileStatus CheckReplaceable(std::string_view path, std::string* target = nullptr) const;
  // Whether files can be made in the folder `path`, asked before long work: it exists and is writable; else
  // why not ("the folder ... does not exist", "... is not a folder", "the folder ... is not writable").
  FileStatus CheckFolder(std::string_view path) const;
  FileStatus CheckTarget(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  FileStatus Remove(std::string_view path) override;
  FileStatus List(std::string_view directory, std::vector<DirectoryEntry>& entries) const override;
  int RemoveStaleTemporaries(std::string_view path) override;

 private:
  // `modeOf`: the file whose permission bits the written one takes, when it is there (else the replaced one's).
  FileStatus Write(std::string_view path, std::string_view text, const std::string* modeOf);

  std::string dataDirectory_;
};

// The files of a game whose data folder another game holds (FolderLock): everything is read as usual, but no
// file in the folder is written, removed or cleaned up (each write fails with `refusal`), so the two never
// overwrite each other. Files elsewhere (an export the player chose) are written as usual.
class LockedOutFileSystem final : public IFileSystem {
 public:
  LockedOutFileSystem(std::unique_ptr<IFileSystem> files, std::string refusal);
  std::string DataDirectory() const override { return files_->DataDirectory(); }
  FileText ReadText(std::string_view path) const override { return files_->ReadText(path); }
  FileStatus WriteText(std::string_view path, std::string_view text) override;
  FileStatus WriteLazy(std::string_view path, const std::function<std::string()>& make) override;
  FileStatus WriteCopy(std::string_view path, std::string_view text, std::string_view original) override;
  FileStatus WriteLazyCopy(std::string_view path, const std::function<std::string()>& make,
                           std::string_view original) override;
  bool Exists(std::string_view path) const override { return files_->Exists(path); }
  FileStatus Remove(std::string_view path) override;
  FileStatus List(std::string_view directory, std::vector<DirectoryEntry>& entries) const override {
    return files_->List(directory, entries);
  }
  int RemoveStaleTemporaries(std::string_view path) override;
  FileStatus CheckTarget(std::string_view path) const override { return files_->CheckTarget(path); }
  std::string FolderRefusal() const override { return refusal_; }

 private:
  bool InFolder(std::string_view path) const;
  FileStatus Refusal(std::string_view path) const;  // why a write of `path` in the folder fails

  std::unique_ptr<IFileSystem> files_;
  std::string refusal_;
};

// Files in memory, keyed by resolved path. A path can be made to fail, to test error handling.
class MemoryFileSystem final : public IFileSystem {
 public:
  explicit MemoryFileSystem(std::string dataDirectory = "/data") : dataDirectory_(std::move(dataDirectory)) {}
  std::string DataDirectory() const override { return dataDirectory_; }
  FileText ReadText(std::string_view path) const override;
  FileStatus WriteText(std::string_view path, std::string_view text) override;
  FileStatus WriteLazy(std::string_view path, const std::function<std::string()>& make) override;
  bool Exists(std::string_view path) const override;
  FileStatus Remove(std::string_view path) override;
  // Directories are implied by the files' paths.
  FileStatus List(std::string_view directory, std::vector<DirectoryEntry>& entries) const override;
  int RemoveStaleTemporaries(std::string_view /*path*/) override { return 0; }  // writes leave none

  void FailWrites(bool fail) { failWrites_ = fail; }
  const std::map<std::string, std::string, std::less<>>& files() const;  // every text made
  std::size_t unread() const { return lazy_.size(); }                    // lazy texts not made yet

 private:
  void Make(const std::string& full) const;

  std::string dataDirectory_;
  mutable std::map<std::string, std::string, std::less<>> files_;  // a lazy file holds "" until it is made
  mutable std::map<std::string, std::function<std::string()>, std::less<>> lazy_;
  bool failWrites_ = false;
};

}  // namespace vork::platform
