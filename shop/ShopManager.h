#pragma once
// The roulette's cool-down of 300 s between spins, kept by the shop for the whole game. Init (the
// town's start) restores the elapsed seconds from the saved timer "ShopPopup_Roullet" (seconds
// since its stamp plus its saved seconds) and joins the per-frame list; each frame while the
// player row's ShopRoulletEnable is false the frame time is added, and once more than 300 s have
// passed the flag is set, the player row saved locally and a roulette panel in the scenes
// re-checked. SetRoulletTime starts a new cool-down and stamps the timer.
#include <cstdint>

#include "core/ICustomUpdate.h"
#include "core/ITimeSavable.h"

class ShopManager : public ICustomUpdate, public ITimeSavable {
 public:
  static constexpr int32_t ROULLET_DEST_TIME = 300;
  static constexpr const char* kSaveTimeName = "ShopPopup_Roullet";

  ShopManager() = default;
  ShopManager(const ShopManager&) = delete;
  ShopManager& operator=(const ShopManager&) = delete;
  ~ShopManager() override;

  void Init();
  void Check_Now_RoulletSaveTime();
  void CustomUpdate() override;
  void CheckRoulletPanelCondition();
  float GetRoulletTime() const { return static_cast<float>(ROULLET_DEST_TIME) - _roullet_savedTime; }
  void SetRoulletTime();

  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  // Not used for the shop's timer.
  void ApplyUnixTime(int32_t) override {}

  float ElapsedSeconds() const { return _roullet_savedTime; }

 private:
  float _roullet_savedTime = 0;
};
