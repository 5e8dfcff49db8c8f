#pragma once
// The land-expansion popup ("PlacementAreaConfirm"), one panel per woodsman state: buy (price,
// purchase button), clearing (time left, adverts left "({0}/10)", advert button) and done.
// A purchase is free for the first expansions (audit "FirstExpand"), else diamonds spent on the
// server with the player record as it will be ("Player" dump). Once the spend is accepted the land
// is marked clearing at once; then a routine starts the clearing and closes the popup, retrying
// once a second on a failure, at most kRetryLimit attempts.
#include <array>
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "engine/routine/Routine.h"

class PlacementAreaUpdater;
namespace engine {
class GameObject;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

class Popup_PlacementAreaConfirm : public SystemPopup, public ICustomUpdate {
 public:
  static constexpr int kRetryLimit = 30;
  static constexpr const char* kAuditType = "MainHousingExpansion";
  static constexpr const char* kAdvertPlacement = "ExpandPlacementArea";
  static constexpr int kGuideBuy = 202;
  static constexpr int kGuideComplete = 203;

  Popup_PlacementAreaConfirm() : SystemPopup("PlacementAreaConfirm") {}

  std::array<engine::GameObject*, 3> _panels{};
  engine::GameObject* _inactivePanel = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _runningPanel = nullptr;
  engine::ui::Text* _timeTMP = nullptr;
  engine::ui::Text* _adCountTMP = nullptr;
  engine::GameObject* _adIcon = nullptr;
  std::array<std::string, 2> _btnSprites{"Btn_AD_Empty", "Btn_AD"};
  engine::GameObject* _complatablePanel = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _showAdBtn = nullptr;
  engine::GameObject* _hideBtn = nullptr;
  bool _isTimeComplete = false;
  bool _isPurchaseComplete = false;

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void OnPurchase();
  void ShowAds();
  void OnComplete();
  void OnHide() override;
  void CustomUpdate() override;

  void SetDisabled();
  void SetRunning();
  void SetComplatable();
  bool IsCompletionRunning() const { return _completion.IsRunning(); }

  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  void OnPurchaseConditionMet();
  engine::Routine Completion();
  // Starts the clearing of the selected land (throws when there is none).
  void Running();
  void TutorialRunning();
  void CompleteAD();
  void ShowOnly(engine::GameObject* panel);
  PlacementAreaUpdater* Updater() const;

  engine::RoutineHandle _completion;
};
