// Display requests and the device figures from the C library.
#include "platform/Display.h"

#include <malloc.h>
#include <unistd.h>

namespace vork::platform {

void Display::SetGraphicsDevice(std::string name, int memoryMegabytes) {
  graphicsDeviceName_ = std::move(name);
  graphicsMemoryMegabytes_ = memoryMegabytes;
}

// Hands out a request once: it is cleared here, so a second call gives nullopt. Several requests
// between two calls leave just the last.
std::optional<PixelSize> Display::TakeWindowRequest() {
  std::optional<PixelSize> request = windowRequest_;
  windowRequest_.reset();
  return request;
}

int SystemMemoryMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf reports failure as -1.
  if (pages <= 0 || pageSize <= 0) return 0;
  // The product is formed in 64 bits before the shift: 4194304 pages of 4096 bytes give 16384.
  return static_cast<int>(static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) >> 20);
}

std::uint64_t HeapBytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 info = mallinfo2();
  // Large blocks mapped outside the arenas are counted apart, in hblkhd.
  return info.uordblks + info.hblkhd;
#else
  return 0;
#endif
}

}  // namespace vork::platform
