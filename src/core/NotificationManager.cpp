/*
 * Turns a posted message into one log line if it is flagged important, and drops it otherwise or
 * when the platform offers no log.
 */
#include "core/NotificationManager.h"

#include <string>

#include "core/base/ManagerLookup.h"
#include "platform/Services.h"

namespace vork {

// The static reference is shared by all callers, so the lookup by name can reuse what an earlier
// call found.
NotificationManager* NotificationManager::i() {
  static platform::Ref<NotificationManager> cache;
  return ManagerLookup::GetManager(cache, "NotificationManager");
}

void NotificationManager::AddNotification(std::string_view /*image*/, std::string_view title, std::string_view text,
                                          double /*time*/, int /*ClickToScreen*/, int /*SpecificItem*/,
                                          bool important) {
  if (!important) return;
  platform::ILog* log = services().log;
  if (log == nullptr) return;
  std::string line = "Notification: ";
  line.append(title).append(" ").append(text);
  log->Info(line);
}

void NotificationManager::ShowScreen(int /*ClickToScreen*/, int /*SpecificItem*/) {}

}  // namespace vork
