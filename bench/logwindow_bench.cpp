// The log window at its 2,000-character limit: every new line appends and cuts, with colour tags to keep
// whole. A line costs the same however many came before it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/DebugWindowManager.h"
#include "platform/Runtime.h"

namespace {

void BM_LogWindowFullAppend(benchmark::State& state) {
  vork::platform::Runtime runtime;
  vork::platform::Runtime::SetCurrent(&runtime);
  vork::DebugWindowManager* window = vork::DebugWindowManager::i();
  for (int k = 0; k < 100; ++k) window->LogWarning("filling the window with line " + std::to_string(k));
  auto& log = static_cast<vork::platform::MemoryLog&>(runtime.log());
  int n = 0;
  for (auto _ : state) {
    if ((++n & 1023) == 0) log.Clear();  // the platform log of the headless runtime keeps every line
    window->LogError("save refused: the checksum does not match");
  }
  benchmark::DoNotOptimize(window->LogText().size());
}
BENCHMARK(BM_LogWindowFullAppend);

void BM_LogWindowCutInsideATag(benchmark::State& state) {
  std::string line;
  while (line.size() < 2100) line += "<color=#ff0000>an error line</color>      \n";
  for (auto _ : state) {
    std::string text = line;
    vork::DebugWindowManager::CutToLast(text, vork::DebugWindowManager::kMaxLogLength);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_LogWindowCutInsideATag);

}  // namespace
