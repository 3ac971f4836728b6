// The headless and desktop service sets.
#include "platform/Services.h"

#include "platform/DesktopPaths.h"

namespace vork::platform {

// Builds the two sets of services and lends them out. A factory fills a ServiceBundle, which owns
// the objects, and View copies their raw pointers into a Services. The bundle must outlive each
// view taken from it, and a slot left empty shows up there as null.
Services ServiceBundle::View() const {
  // Filled by position, so the order must follow the fields of Services, not those of the bundle,
  // where log comes fourth.
  return {clock.get(),     random.get(), input.get(), prefs.get(), files.get(),
          clipboard.get(), urls.get(),   share.get(), log.get(),   display.get()};
}

ServiceBundle MakeHeadlessServices(std::uint64_t seed) {
  ServiceBundle bundle;
  bundle.clock = std::make_unique<FakeClock>();
  bundle.random = std::make_unique<XoshiroRandom>(seed);
  bundle.input = std::make_unique<Input>();
  bundle.log = std::make_unique<MemoryLog>();
  bundle.files = std::make_unique<MemoryFileSystem>();
  bundle.prefs = std::make_unique<MemoryPreferences>();
  bundle.clipboard = std::make_unique<MemoryClipboard>();
  bundle.urls = std::make_unique<RecordingUrlOpener>();
  // Keeps references to the clipboard and the log, so both must exist by now.
  bundle.share = std::make_unique<ClipboardShareSheet>(*bundle.clipboard, *bundle.log);
  bundle.display = std::make_unique<Display>();
  return bundle;
}

ServiceBundle MakeDesktopServices() {
  const EnvLookup env = ProcessEnvironment();
  ServiceBundle bundle;
  bundle.clock = std::make_unique<DesktopClock>();
  bundle.random = std::make_unique<XoshiroRandom>(XoshiroRandom::FromEntropy());
  bundle.input = std::make_unique<Input>();
  bundle.log = std::make_unique<StderrLog>();
  bundle.files = std::make_unique<DiskFileSystem>(DataDirectory(env));
  // Built after files and log because it borrows both; the bundle declares it after them, so it is
  // also destroyed first.
  bundle.prefs = std::make_unique<FilePreferences>(*bundle.files, ConfigDirectory(env) + "/prefs.json", *bundle.log);
  bundle.clipboard = std::make_unique<MemoryClipboard>();
  bundle.urls = std::make_unique<DesktopUrlOpener>(*bundle.log);
  bundle.share = std::make_unique<ClipboardShareSheet>(*bundle.clipboard, *bundle.log);
  bundle.display = std::make_unique<Display>();
  return bundle;
}

}  // namespace vork::platform
