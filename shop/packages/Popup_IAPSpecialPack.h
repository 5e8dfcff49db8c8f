#pragma once
// The step pack "IAPSpecialPack": nine steps claimed in order (every step after the first unowned
// one is locked). Free steps pay their one reward (coins as minutes of income, diamonds through the
// server, items); the paid steps 2, 5 and 8 are bought from the store as packages 13000 to 13002,
// whose completion only marks the step purchased, and then claimed for their package's rewards.
// Claims mark the claimed step owned in the step pack record and list the rewards in "MailReward".
#include <string>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "data/model/CompanionRecords.h"
#include "data/model/Json_Model_IAPSpecialPack.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

struct Json_Client_IAPSpecialPack;
class Box_SpecialPack_Free;
class Box_SpecialPack_IAP;

// One step: its code, its reward entry and its two flags.
struct SpeicalPackData {
  std::string CodeName;
  std::string Reward;
  bool Purchased = false;
  bool Owned = false;
};

// One step of the pack's four texts split per step.
SpeicalPackData StepOf(const IAPSpecialPackData& pack, std::size_t num);

class Panel_IAPSpecialPack : public engine::Component {
 public:
  static constexpr int32_t kPackIndex = 14000;
  static constexpr int kSteps = 9;

  int32_t _packIndex = kPackIndex;
  engine::GameObject* _packScroll = nullptr;
  std::vector<Box_SpecialPack_Free*> _freePackList;
  std::vector<Box_SpecialPack_IAP*> _iapPackList;
  Json_Model_IAPSpecialPack _model;
  std::shared_ptr<Json_Client_IAPSpecialPack> _client;
  IAPSpecialPackData _packData;
  std::string _updatePurcahsed;
  std::string _updateOwned;

  void OnEnable() override { Init(); }
  void Init();
  // Entries left empty stay as they are.
  void SetSaveData(int num, const std::string& curPurchase, const std::string& curOwned);
  void SaveData(int num, const std::string& curPurchase, const std::string& curOwned);
  void SetScroll(int curNum);
  int CurrentStep() const { return _ownedNum; }

  // The strip's position for a current step.
  static engine::Vector3 ScrollPosition(int curNum);

 private:
  int _ownedNum = 0;
};

class Popup_IAPSpecialPack : public SystemPopup {
 public:
  Popup_IAPSpecialPack() : SystemPopup("IAPSpecialPack") {}

  Panel_IAPSpecialPack* _panel = nullptr;

  static void Register();
};
