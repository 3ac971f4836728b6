// vork: the desktop game window.
#include <cstdio>
#include "platform/BuildInfo.h"

int main() {
  std::printf("%s\n", vork::BuildName());
  return 0;
}
