/*
 * Looks up a network's client in its shared slot and logs a missing one once for each wrapper
 * name, remembering the names in a set guarded by a mutex.
 */
#include "rewards/ads/IAdNetworkClient.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/log/Log.h"

std::shared_ptr<IAdNetworkClient> AdNetworkClients::sFacebook;
std::shared_ptr<IAdNetworkClient> AdNetworkClients::sAdmob;
std::shared_ptr<IAdNetworkClient> AdNetworkClients::sStartapp;
std::shared_ptr<IAdNetworkClient> AdNetworkClients::sVideo;

namespace {

std::mutex gLoggedLock;
std::set<std::string> gLogged;

}  // namespace

IAdNetworkClient* AdNetworkClients::Get(const std::shared_ptr<IAdNetworkClient>& slot, const char* wrapper) {
  // The pointer is borrowed: it stays valid only while a shared pointer, such as the slot, holds
  // the client.
  if (slot) return slot.get();
  std::lock_guard lock(gLoggedLock);
  if (gLogged.insert(wrapper).second) {
    Engine::Log::Info(std::string(wrapper) + ": no advertising network client in this build");
  }
  return nullptr;
}

void AdNetworkClients::ResetLogged() {
  std::lock_guard lock(gLoggedLock);
  gLogged.clear();
}
