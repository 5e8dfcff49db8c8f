#pragma once
// "SkipConstructionTime": a plot's remaining construction time, an advert that finishes it, and
// the complete button once the time has run out; closing after the time ran out completes the
// construction too. The advert's skip is owed from its reward until the construction ends.
#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
#include <tuple>

#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

class Furniture_ResidentArea;
namespace engine::ui {
class Text;
}

class Popup_SkipConstructionTime : public SystemPopup {
 public:
  static constexpr const char* kAdvertGrant = "ResidentAreaSkipAD";
  static constexpr const char* kAdvertKind = "ResidentAreaAdvertSkip";

  Popup_SkipConstructionTime() : SystemPopup("SkipConstructionTime") {}

  // An advert's skip (the plot's resident as id): the construction ends, saved.
  static void PayAdvertSkip(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

  engine::ui::Text* _adsTimeTMP = nullptr;
  engine::GameObject* _showADBtn = nullptr;
  engine::GameObject* _completeBtn = nullptr;

  void Init(Furniture_ResidentArea* area);
  void InitPacked(std::tuple<Furniture_ResidentArea*> args) { Init(std::get<0>(args)); }
  void Update() override;
  void ShowAD();
  void OnComplete();
  void OnHide() override;
  void ForcedHide() override;
  bool IsTimeComplete() const { return _isTimeComplete; }

  static void Register();

 protected:
  void OnHideEffects() override { _isUpdating = false; }

 private:
  void TimeCompleted();
  engine::Handle<Furniture_ResidentArea> _area;
  bool _isTimeComplete = false;
  bool _isUpdating = false;
};
