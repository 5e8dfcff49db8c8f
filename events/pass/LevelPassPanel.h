#pragma once
// The level pass (record 11000): twenty steps, one per player level, each with a free reward of 50
// and a paid reward of 300 diamonds, claimable once the player has reached the step's level (the
// paid one only while the paid track, shop package 11000, is open: Buy 0). A tap claims each
// reached track, one request after the other, each with the record as it will be once that track
// is granted too; only a completed request marks its own track claimed. Taps while a step's
// requests run are refused.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ICustomUpdate.h"
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

struct Json_Client_Level_Pass;
struct Json_Client_ShopPackage;
class LevelPassPanel;

struct LevelPassData {
  int32_t Index = 0;  // level - 1
  bool FreeOwned = false;
  bool PayOwned = false;
  bool FreeNotice = false;
  bool PayNotice = false;
  double FreeRewardValue = 0;
  double PayRewardValue = 0;
};

// The four record texts as they will be after a claim.
struct LevelPassTexts {
  std::string FreeOwned, PayOwned, FreeNotice, PayNotice;
};

class Box_LevelPass : public engine::Component {
 public:
  int32_t _lv = 0;
  LevelPassPanel* _levelPassPanel = nullptr;
  LevelPassData* _passData = nullptr;
  bool _isFreeGetable = false;
  bool _isPayGetable = false;
  bool _isFreeEarn = false;
  bool _isPayEarn = false;

  engine::ui::Text* _lvTMP = nullptr;
  engine::ui::Image* _freeRewardBox = nullptr;
  engine::ui::Image* _payRewardBox = nullptr;
  std::string _freeSprites[2] = {"LevelPass_Free_Locked", "LevelPass_Free_Open"};
  std::string _paySprites[2] = {"LevelPass_Pay_Locked", "LevelPass_Pay_Open"};
  engine::ui::Image* _freeIcon = nullptr;
  engine::ui::Image* _payIcon = nullptr;
  engine::ui::Text* _freeRewardTMP = nullptr;
  engine::ui::Text* _payRewardTMP = nullptr;
  engine::GameObject* _freeOwned = nullptr;
  engine::GameObject* _payOwned = nullptr;
  engine::ParticleSystem* _freeTwinkle = nullptr;
  engine::ParticleSystem* _payTwinkle = nullptr;
  engine::ParticleSystem* _payShiny = nullptr;
  engine::GameObject* _payLock = nullptr;

  void Init(int32_t i, LevelPassPanel* panel, LevelPassData* data);
  void CheckLock();
  void SetReward();
  void CheckGetable();
  void GetReward();

  // Requests sent by a tap and not answered yet.
  int Pending() const { return _pending; }

 private:
  void EarnComplete(bool isPay);
  // Sends the first waiting track once no request is under way.
  void SendNext();
  void DropQueued();
  void Answered();
  int _pending = 0;
  std::vector<bool> _queued;  // the tap's tracks still to send, paid = true
};

class LevelPassPanel : public engine::Component {
 public:
  static constexpr int32_t kPassIndex = 11000;
  static constexpr int kSteps = 20;

  int32_t _passIdx = 0;
  std::shared_ptr<Json_Client_Level_Pass> _levelPassData;
  std::shared_ptr<Json_Client_ShopPackage> _shopData;
  std::vector<LevelPassData> _levelPassDataList;
  std::string _freeReward;
  std::string _payReward;
  LevelPassTexts _updateData;
  engine::GameObject* _passContent = nullptr;
  std::vector<Box_LevelPass*> _boxList_Pass;
  engine::GameObject* _ExpGroup = nullptr;
  engine::ui::Image* _ExpBack = nullptr;
  engine::ui::Image* _ExpBar = nullptr;
  engine::ui::Image* _ExpOutline = nullptr;
  engine::ui::Button* _purchaseBtn = nullptr;
  float _defaultFill = 0;
  float _curWidth = 0;
  bool _isInit = false;

  // A panel named "LevelPassPanel" under parent.
  static LevelPassPanel* Make(engine::GameObject* parent);

  void Init(int32_t passId);
  void SetRewardValue(int32_t idx);
  void SetPassData();
  void SetFillAmount();
  void SetPassBox();
  void CheckBoxLists();
  // The record's texts as the claim's completion saves them (_updateData): the live row's claims
  // with step index's tracks claimed, and the notices the panel has drawn.
  void SetSaveData(int32_t index, bool isFree, bool isPay);
  void SavePassData(const LevelPassData& data);
  // The paid track's buy button: pressable after the product check.
  void PurchaseEnable();
  void OnPurchase();

  static float FillFor(int level);
  // The steps as the live row holds them.
  std::vector<LevelPassData> ReadSteps() const;
  // The four texts of a list of steps.
  static LevelPassTexts Texts(const std::vector<LevelPassData>& list);
};
