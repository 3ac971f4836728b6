/*
 * Holds the client behind one lookup: Of finds or creates the persistent link, and Client falls
 * back to a NoServerClient writing to the runtime's log.
 */
#include "online/ServerLink.h"

#include "platform/Runtime.h"

namespace vork::online {

ServerClient& ServerLink::Client() {
  if (!client_) client_ = std::make_unique<NoServerClient>(&runtime().log());
  return *client_;
}

void ServerLink::Update(float deltaTime) {
  // Tests client_ instead of calling Client(), so a frame alone creates no fallback.
  if (client_) client_->Update(runtime(), deltaTime);
}

void ServerLink::OnApplicationQuit() { runtime().log().Info("Closing application"); }

ServerLink& ServerLink::Of(platform::Runtime& runtime) {
  if (auto* link = runtime.FindFirst<ServerLink>()) return *link;
  auto* link = runtime.CreateObjectWith<ServerLink>("ServerLink");
  runtime.DontDestroyOnLoad(link->gameObject());
  return *link;
}

}  // namespace vork::online
