#pragma once
// The season-pass popup ("SeasonPass"): one pass as a horizontal track of levels (number, connector,
// free and paid reward cells, lock covers over the paid track without the paid pass), the pass's
// own panel, the level purchase button and the paid pass's buy button. Init(code, index) builds it;
// the pass manager refreshes it after every pass save. The buy button is pressable only once the
// server's product check allows it, and only the store's completion unlocks the paid track.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_SeasonPass.h"

namespace engine::ui {
class Button;
}

struct Json_Client_SeasonPass;
struct SeasonPassData;
class Panel_SeasonPass;
class Box_Pass_Level;
class Box_Pass_LevelProgress;
class Box_Pass_Reward;

class Popup_SeasonPass : public SystemPopup {
 public:
  static constexpr const char* kRemodelPass = "Event_Remodel";
  static constexpr float kSpecialPackDelay = 0.55f;

  Popup_SeasonPass() : SystemPopup("SeasonPass") {}

  std::string _seasonCode;
  int32_t _productID = 0;
  Json_Model_SeasonPass _model;
  std::shared_ptr<Json_Client_SeasonPass> _client;
  Panel_SeasonPass* _panelPass = nullptr;

  std::vector<Box_Pass_LevelProgress*> _progressList;
  std::vector<Box_Pass_Level*> _levelList;
  std::vector<Box_Pass_Reward*> _freeList;
  std::vector<Box_Pass_Reward*> _payList;
  std::vector<engine::GameObject*> _lockList;
  engine::GameObject* _listPanel = nullptr;
  engine::GameObject* _levelContent = nullptr;
  engine::GameObject* _progressContent = nullptr;
  engine::GameObject* _freeContent = nullptr;
  engine::GameObject* _payContent = nullptr;
  engine::GameObject* _lockContent = nullptr;
  engine::GameObject* _panelContainer = nullptr;
  engine::ui::Button* _purchaseLvBtn = nullptr;
  engine::ui::Button* _purchaseBtn = nullptr;

  void Init(const std::string& code, int32_t id);
  void InitPacked(std::tuple<std::string, int32_t> args) { Init(std::get<0>(args), std::get<1>(args)); }
  void UpdateText();
  void UpdateRewardList();
  void CheckMissionNotice();
  void OpenMision();
  void OnPurchaseLv();
  void PurchaseLvComplete();
  // The paid pass's buy button: pressable after the product check.
  void PurchaseEnable();
  void OnPurchase();
  void OnHide() override;
  void Hide() override;

  // Whether the opening animation still plays.
  bool IsPlayingAnimation = true;
  void OnEnable() override;
  void OnShowFinished() override;

  static void Register();

 private:
  void SetBoxList();
  template <class T>
  T* Take(std::vector<T*>& pool, engine::GameObject* parent, const std::string& name);
  engine::GameObject* TakeLock(int index);
  // Shows the buy button while the paid pass is not owned; with ask, sends the product check.
  void CheckPurchase(bool ask);
};
