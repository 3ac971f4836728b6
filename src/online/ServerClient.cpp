/*
 * Stands in for a server: the reachability check and the save call back with false before they
 * return, while a load request is only logged and its callback dropped.
 */
#include "online/ServerClient.h"

#include "platform/Log.h"

namespace vork::online {

void NoServerClient::CheckReachable(std::function<void(bool)> done) {
  if (done) done(false);
}

void NoServerClient::CloudSave(const std::string& /*saveString*/, std::function<void(bool)> done) {
  if (log_ != nullptr) log_->Warning("Attempting cloud save: False False");
  if (done) done(false);
}

void NoServerClient::RequestSave(std::function<void(OnlineAnswer)> /*answer*/) {
  if (log_ != nullptr) log_->Warning("Requesting online save: no game server is configured");
}

}  // namespace vork::online
