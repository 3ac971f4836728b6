/*
 * Keeps one sign-in state and one pause state for the whole run. Sign-in succeeds exactly when
 * codeSource is set, and the codes it yields go to a callback or into the account string of the
 * AuthIAPStorage client. Pauses come from platform events or from gaps that FrameClock finds; both
 * run through Paused and then Resumed, which hands the seconds away to the SaveManager outside the
 * pre-loader.
 */
#include "online/AndroidManager.h"

#include <string>

#include "core/NotificationManager.h"
#include "game/registry/SceneNames.h"
#include "offline/OfflineTexts.h"
#include "online/AuthIAPStorage.h"
#include "online/ServerLink.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "save/PreLoaderControls.h"
#include "save/SaveManager.h"

namespace vork::online {

AndroidManager& AndroidManager::Of(platform::Runtime& runtime) {
  if (auto* manager = runtime.FindFirst<AndroidManager>()) return *manager;
  auto* manager = runtime.CreateObjectWith<AndroidManager>("AndroidManager");
  runtime.DontDestroyOnLoad(manager->gameObject());
  return *manager;
}

void AndroidManager::InitGooglePlay() {
  if (initialized) return;
  initialized = true;
  // Set on failure too: AuthIAPStorage::StartAuth puts its sign-in off until this is true.
  HasAttemptedGPLogin = true;
  LoggedIn = static_cast<bool>(codeSource);
  // Logged rather than shown: on a build without Google Play the failure is the normal case, not news.
  if (!LoggedIn) runtime().log().Info("Logged in GP failure: Failed");
}

// The callback runs before this returns, so whatever it captures need only live through the call.
void AndroidManager::GetAnotherAuthCode(std::function<void(const std::string&)> callback) {
  if (!LoggedIn || !codeSource || !callback) return;
  serverAuthCode = codeSource();
  callback(serverAuthCode);
}

void AndroidManager::ManualGPLogin() {
  HasAttemptedGPLogin = true;
  // Ignores initialized, so a codeSource plugged in after InitGooglePlay is noticed here.
  LoggedIn = static_cast<bool>(codeSource);
  // The player asked: the answer is shown, not only logged.
  PreLoaderControls* box = runtime().FindFirst<PreLoaderControls>();
  SaveManager* saves = nullptr;
  for (SaveManager* s : runtime().FindAll<SaveManager>())
    if (s->InPreLoader()) saves = s;
  if (LoggedIn) {
    if (box != nullptr) box->SetMessage("Manual Login Succeeded");
    // The cast gives null when another kind of client is installed, and the server sign-in is then
    // skipped.
    if (auto* server = dynamic_cast<AuthIAPStorage*>(&ServerLink::Of(runtime()).Client())) server->StartAuth();
    if (saves != nullptr) saves->WaitAutoLoad();
  } else {
    if (box != nullptr) box->SetMessage("Logged in GP failure: Failed");
    if (saves != nullptr) saves->RequestAutoLoad();
  }
}

void AndroidManager::SecondAuthCallback(const std::string& code) {
  serverAuthCode = code;
  if (auto* server = dynamic_cast<AuthIAPStorage*>(&ServerLink::Of(runtime()).Client()))
    server->SetCredentials("android|" + code);
}

void AndroidManager::GetAnotherAuthCodeAndLink() {
  if (codeSource) serverAuthCode = codeSource();  // the link's answer does nothing
}

std::string AndroidManager::GetServerAuthCode() {
  if (codeSource) serverAuthCode = codeSource();
  return codeSource ? serverAuthCode : std::string();
}

std::string AndroidManager::GetHardwareID() {
  auto* server = dynamic_cast<AuthIAPStorage*>(&ServerLink::Of(runtime()).Client());
  return server != nullptr ? server->GetAndroidID() : std::string();
}

void AndroidManager::OnApplicationPause(bool paused) {
  const platform::DateTime now = services().clock->LocalNow();
  if (paused)
    Paused(now);
  else
    Resumed(now);
}

void AndroidManager::Paused(platform::DateTime at) {
  // A second pause before a resume overwrites the first, so the span counts from the latest one.
  lastPause = at;
  paused_ = true;
}

void AndroidManager::Resumed(platform::DateTime now) {
  if (!paused_) return;
  // Cleared before the early returns below, so a pause that ends in the pre-loader is used up and
  // not counted by a later resume.
  paused_ = false;
  // In the pre-loader a load computes its own time away.
  if (runtime().ActiveScene().name() == SceneNames::kPreLoader) return;
  SaveManager* saves = nullptr;
  for (SaveManager* s : runtime().FindAll<SaveManager>())
    if (!s->InPreLoader()) saves = s;
  if (saves == nullptr) return;
  const double span = platform::SecondsBetween(now, lastPause);
  // 299 s is short, 300 s is not; a negative span, from a local clock set back, also counts as
  // short.
  const bool shortPause = span < kShortPauseSeconds;
  if (shortPause) {
    // Must be raised before timeSpan and lowered after it, so that it covers this pass alone.
    saves->SkipShowingOffline = true;
    if (NotificationManager* notes = NotificationManager::i())
      notes->AddNotification(notes->SettingsSprite, "Offline Time",
                             "Offline for " + offline::SpanText(span) + "\nClick for details", 5,
                             NotificationManager::SCR_OFFLINE, 0, true);
  }
  saves->timeSpan(span);
  saves->SkipShowingOffline = false;
}

void AndroidManager::FrameClock(platform::DateTime utcNow, platform::DateTime localNow) {
  // The first call has no earlier frame and only records the times. Frames 7 s apart exceed the 5
  // s limit and give a resume with a 7 s span if the local clock moved alike; exactly 5 s does
  // not.
  if (lastFrameUtc_ && platform::SecondsBetween(utcNow, *lastFrameUtc_) > kFrameGapSeconds) {
    Paused(lastFrameLocal_);
    Resumed(localNow);
  }
  // Stored last, because the check above needs the previous frame's times.
  lastFrameUtc_ = utcNow;
  lastFrameLocal_ = localNow;
}

}  // namespace vork::online
