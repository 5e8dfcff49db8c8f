/*
 * Keeps the gate and reward addresses of both servers in per-engine state and registers them, or
 * the game server's address, with HttpManager. Set adds the closing slash once, so the stored
 * texts can be registered unchanged.
 */
#include "server/Sites.h"

#include "engine/host/Engine.h"
#include "server/http/HttpManager.h"

namespace {

struct SiteState {
  SiteSettings development;
  SiteSettings live;
};

SiteState& State() { return engine::Engine::Get().Service<SiteState>(); }

}  // namespace

void Sites::Set(bool devServer, SiteSettings settings) {
  settings.serviceGate = BaseAddress(settings.serviceGate);
  settings.reward = BaseAddress(settings.reward);
  (devServer ? State().development : State().live) = std::move(settings);
}

SiteSettings Sites::Get(bool devServer) { return devServer ? State().development : State().live; }

void Sites::RegisterServiceGate(bool devServer) {
  const std::string site = Get(devServer).serviceGate;
  // An empty address is held back because the first registration of a type wins: it would block a
  // real address that comes later.
  if (!site.empty()) HttpManager::SetSite(HttpManager::Type::Service, site);
}

void Sites::RegisterReward(bool devServer) {
  const std::string site = Get(devServer).reward;
  if (!site.empty()) HttpManager::SetSite(HttpManager::Type::Reward, site);
}

void Sites::RegisterGameServer(std::string_view address) {
  const std::string site = BaseAddress(address);
  if (!site.empty()) HttpManager::SetSite(HttpManager::Type::Main, site);
}

std::string Sites::BaseAddress(std::string_view address) {
  std::string s(address);
  if (!s.empty() && s.back() != '/') s.push_back('/');
  return s;
}
