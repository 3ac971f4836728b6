// Leaving the game for the system: web pages in the browser and the phone's share sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vork::platform {

class IClipboard;
class ILog;

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Opens an http or https address in the system browser; other addresses are refused (false, logged).
  virtual bool OpenUrl(std::string_view url) = 0;
};

// Only http:// and https:// addresses without control characters or spaces are opened.
bool IsOpenableUrl(std::string_view url);

// Spawns `xdg-open URL` directly (no shell), the address as one argument.
class DesktopUrlOpener final : public IUrlOpener {
 public:
  explicit DesktopUrlOpener(ILog& log) : log_(&log) {}
  bool OpenUrl(std::string_view url) override;

 private:
  ILog* log_;
};

// Remembers what it was asked to open: tests and the headless runner.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  bool OpenUrl(std::string_view url) override;
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

class IShareSheet {
 public:
  virtual ~IShareSheet() = default;
  virtual void ShareText(std::string_view subject, std::string_view text) = 0;
};

// Desktop stand-in for the phone's share sheet: the text goes to the clipboard, and the log says so.
class ClipboardShareSheet final : public IShareSheet {
 public:
  ClipboardShareSheet(IClipboard& clipboard, ILog& log) : clipboard_(&clipboard), log_(&log) {}
  void ShareText(std::string_view subject, std::string_view text) override;

 private:
  IClipboard* clipboard_;
  ILog* log_;
};

}  // namespace vork::platform
