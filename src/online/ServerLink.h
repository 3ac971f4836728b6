// ServerLink: the object that holds the server client and survives scene changes (the pre-loader and the
// game scene talk to the same client). Without one the first lookup makes it with NoServerClient.
#pragma once

#include <memory>

#include "online/ServerClient.h"
#include "platform/Component.h"

namespace vork::platform {
class Runtime;
}

namespace vork::online {

class ServerLink : public platform::Component {
 public:
  ServerClient& Client();
  void Update(float deltaTime) override;  // the client's frame: its events, its time-outs
  void OnApplicationQuit() override;
  void SetClient(std::unique_ptr<ServerClient> client) { client_ = std::move(client); }

  // The runtime's link, made in the persistent scene on first use.
  static ServerLink& Of(platform::Runtime& runtime);

 private:
  std::unique_ptr<ServerClient> client_;
};

}  // namespace vork::online
