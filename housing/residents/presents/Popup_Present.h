#pragma once
// "Present": gift items given to the selected resident. Each present uses one item, flies to the
// resident, gives 50 experience for its favourite gift and 25 for any other, pays 10 fish coins
// a level (the level after the present) and reports "Resident_Gift". Three presents a day; when
// they are used up the timer until the daily reset and the refill advert ("PresentAD", once a
// day) show. Level 10 takes no presents. Closing hides the dialog, which starts the thank-you
// talk. While a present is under way (flying, then the gauge filling) the popup cannot close.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/ICustomUpdate.h"
#include "data/model/Json_Model_Resident.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
class ScrollRect;
}  // namespace engine::ui

class Box_Present;
class PresentController;
class PresentLevelPanel;
class ResidentController;
struct Json_Client_Resident;
namespace owed_grants {
struct Grant;
}

class Popup_Present : public SystemPopup, public ICustomUpdate {
 public:
  // The gift cells in the list.
  static constexpr int kBoxColumns = 5;
  static constexpr float kBoxPitch = 180.0f;
  static constexpr int32_t kGivePerDay = 3;
  static constexpr int32_t kFishCoinPerLevel = 10;
  static constexpr float kJumpSeconds = 1.0f;
  static constexpr float kMoneyPanelSeconds = 2.0f;
  static constexpr const char* kMoneyCause = "Reward_Present";
  static constexpr const char* kMissionKey = "Resident_Gift";
  static constexpr const char* kTutorialGift = "Gift_004";

  Popup_Present() : SystemPopup("Present") {}

  PresentLevelPanel* _levelPanel = nullptr;
  engine::GameObject* _moneyPanel = nullptr;
  engine::GameObject* _boxPanel = nullptr;
  engine::GameObject* _nullPanel = nullptr;
  engine::GameObject* _timerPanel = nullptr;
  engine::ui::Text* _timerTMP = nullptr;
  engine::ui::Image* _btnAD = nullptr;
  engine::GameObject* _iconAD = nullptr;
  engine::ui::Text* _giveTMP = nullptr;
  std::vector<engine::Color> _tmpColor{engine::Color::White(), engine::Color(1, 0.4f, 0.4f, 1)};
  engine::ui::Image* _present = nullptr;
  engine::ui::ScrollRect* _scrollPanel = nullptr;
  engine::GameObject* _boxParent = nullptr;
  engine::GameObject* _hideBtn = nullptr;
  Json_Model_Resident _model_resident;
  std::shared_ptr<Json_Client_Resident> _client_resident;
  engine::Handle<ResidentController> _resident;
  bool IsGiving = false;
  std::vector<engine::Handle<Box_Present>> _boxList;

  void OnEnable() override;
  void OnDisable() override;
  void CustomUpdate() override;

  void Init();
  void CreateBox();
  void UpdateGiveCount();
  void CheckPresentState();
  void SetAdPanel();
  void SetNullPanel();
  // One present of exp flies from position (showing icon) to the resident; its grant is owed from
  // the tap until it lands.
  void GivePresent(int32_t exp, engine::Vector3 position, const std::string& icon);
  // The present landed: its grant is made (PayPresent) and shown.
  void GainExp(int32_t exp);
  void GainMoneys();
  // A present's grant, owed or landing: the resident's experience and one give fewer, the fish
  // coins of the level reached (the lesson's once) and the mission report.
  static void PayPresent(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);
  void StartGiftGiving();
  void CompleteGiftGiving();
  // The refill advert button: opens "PresentAD".
  void OnViewAD();
  // The refill advert was watched: three presents again, the advert used for today.
  void CompleteAD();
  void ResetPresentAD();
  // Gives every box's SelectedQty at once (50 a favourite item, 20 any other).
  void Confirm();
  // Hides the dialog (the thank-you talk starts) and closes, once.
  void Hide() override;
  // Closes without touching the dialog.
  void ForcedHide() override;
  void CheckTutorial();
  // The close button and the back key.
  void OnClose() { OnHide(); }

  bool IsTutorialGiven() const { return _isTutorialGive; }
  bool IsAdUsed() const;
  PresentController* Controller() const { return _controller.Get(); }
  Box_Present* BoxOf(const std::string& giftCode) const;

  static void Register();

 protected:
  // The close button and the back key: not while a present is under way.
  void OnHide() override;

 private:
  engine::Routine HideMoneyPanel();
  void ClearBoxes();

  engine::Handle<PresentController> _controller;
  engine::RoutineHandle _moneyRoutine;
  bool _isTutorialGive = false;
  bool _isUpdating = false;
};
