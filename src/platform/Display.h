// The window and the device as the game sees them: screen and window sizes, the frame-rate goal and the
// figures of the log panel's device line. The desktop front-end fills it in and applies the requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vork::platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class Display {
 public:
  // Front-end side: what the machine reports.
  void SetScreenSize(PixelSize size) { screen_ = size; }
  void SetWindowSize(PixelSize size) { window_ = size; }
  void SetGraphicsDevice(std::string name, int memoryMegabytes);
  // The window size the game asked for since the last call, if any; the front-end resizes and reports back.
  std::optional<PixelSize> TakeWindowRequest();

  // Game side.
  PixelSize screenSize() const { return screen_; }  // the monitor's current resolution
  PixelSize windowSize() const { return window_; }
  void RequestWindowSize(PixelSize size) { windowRequest_ = size; }  // windowed mode
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int targetFrameRate() const { return targetFrameRate_; }  // -1: as fast as the display allows
  const std::string& graphicsDeviceName() const { return graphicsDeviceName_; }
  int graphicsMemoryMegabytes() const { return graphicsMemoryMegabytes_; }

 private:
  PixelSize screen_{1920, 1080};
  PixelSize window_{1400, 720};
  std::optional<PixelSize> windowRequest_;
  int targetFrameRate_ = -1;
  std::string graphicsDeviceName_ = "None";
  int graphicsMemoryMegabytes_ = 0;
};

// The machine's physical memory in megabytes (0 when unknown).
int SystemMemoryMegabytes();
// Bytes the program's heap holds in use right now, without any collection or trimming (0 when unknown).
std::uint64_t HeapBytesInUse();

}  // namespace vork::platform
