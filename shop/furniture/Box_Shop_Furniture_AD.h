#pragma once
// The furniture tab's free furniture: while ready (ShopAdFurnitureEnable) its claim reveals one
// furniture drawn by "Gacha" (kind Shop_Furniture); then it counts _destTime seconds, kept in the
// saved timer "ShopPopup_Furniture" every second and caught up from its end stamp when shown
// again, and is ready once more. A claim is taken once: the box stops being ready at the tap.
#include "core/ICustomUpdate.h"
#include "core/ITimeSavable.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class Box_Shop_Furniture_AD : public engine::Component, public ICustomUpdate, public ITimeSavable {
 public:
  static constexpr const char* kSaveTimeName = "ShopPopup_Furniture";

  engine::GameObject* _textTMP = nullptr;
  engine::ui::Text* _countTMP = nullptr;
  float _destTime = 3600;

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void View_AD();
  void WatchedAD();
  void View_AD_Complete();
  void TimeOut();
  void CustomUpdate() override;

  bool IsReady() const;
  float SavedTime() const { return _savedTime; }

 private:
  void BindTimeSaveHandler() override;
  void UnbindTimeSaveHandler() override;
  void UpdateTimeData() override;
  // Not used for this timer.
  void ApplyUnixTime(int32_t) override {}

  float _savedTime = 0;
  bool _bound = false;
};
