#pragma once
// Addresses of the outside services. The service gate and the reward site have one address per
// build (development server and live server); the game server's address comes from the gate's
// answer. All of them are settings: nothing here is hard-wired.
#include <string>
#include <string_view>

struct SiteSettings {
  std::string serviceGate;  // site Service
  std::string reward;       // site Reward
};

class Sites {
 public:
  // The build's addresses for the development (devServer) or the live server.
  static void Set(bool devServer, SiteSettings settings);
  static SiteSettings Get(bool devServer);
  // Registers the service gate's site in HttpManager (the first registration per type wins).
  static void RegisterServiceGate(bool devServer);
  // Registers the reward site.
  static void RegisterReward(bool devServer);
  // Registers the game server's site (the address the gate named).
  static void RegisterGameServer(std::string_view address);
  // A base address to which paths are appended directly: ends with "/" (empty stays empty).
  static std::string BaseAddress(std::string_view address);
};
