#pragma once
// "ResidentReward": pays a resident's level rewards reached and not yet claimed. The entries show
// as boxes; 3 s later (touches blocked) the popup pays and closes. Diamonds are granted by the
// server one entry after another, each carrying the claim record as it stands once that grant is
// done; a grant the server accepted is never asked again, and its claim flag is kept at once.
// When every grant is done, profile images, furniture and costumes are granted here, the claim
// text is written ("true/false/.../", one flag and "/" per entry) and the popup closes. A refused
// grant keeps the popup open: its next close asks the remaining grants.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/popups/PopupBase.h"
#include "data/model/Json_Model_Resident.h"
#include "data/model/Json_Model_ResidentReward.h"
#include "engine/core/GameObject.h"
#include "housing/residents/ResidentReward.h"

class ResidentController;
struct Json_Client_Resident;
struct Json_Client_ResidentReward;

class Popup_ResidentReward : public SystemPopup {
 public:
  static constexpr float kShowSeconds = 3.0f;
  static constexpr const char* kCause = "Reward_Resident";

  Popup_ResidentReward() : SystemPopup("ResidentReward") {}

  engine::GameObject* _boxContent = nullptr;
  engine::Handle<ResidentController> _resident;
  Json_Model_Resident _model_resident;
  std::shared_ptr<Json_Client_Resident> _client_resident;
  engine::Handle<engine::GameObject> _rewardPos;
  Json_Model_ResidentReward _model_residentreward;
  std::shared_ptr<Json_Client_ResidentReward> _client_residentreward;
  // Every entry of the reward row; the paid ones are marked "true".
  std::vector<ResidentReward> _rewardList;
  // The entries paid by this popup.
  std::vector<ResidentReward> _getList;

  // The resident whose level-up talk opened the popup (none: closes at once, paying nothing).
  void Init(ResidentController* resident);
  // Pays and closes, once.
  void Hide() override;
  void GetReward();
  void EarnComplete();
  // Closes without paying.
  void ForcedHide() override;

  bool IsPaid() const { return _isPaid; }
  bool IsGranting() const { return _isGranting; }

  static void Register();

 private:
  void InitPacked(std::tuple<ResidentController*> args) { Init(std::get<0>(args)); }
  engine::Routine CloseLater();
  engine::Routine CloseUnpaid();
  void StopCloseLater();
  void GrantNext();
  void OnGranted(int32_t level);
  bool IsGranted(int32_t level) const;
  // The claim text with the stored flags, the accepted grants and extraLevel claimed.
  std::string ClaimTextWith(int32_t extraLevel) const;
  std::string ClaimRecordsWith(const std::string& claimText) const;
  void ClearBoxes();

  // The claim flags as stored when the popup opened, one per entry.
  std::vector<std::string> _ownedBefore;
  // Levels whose diamond grant the server accepted.
  std::vector<int32_t> _grantedLevels;
  engine::RoutineHandle _closeLater;
  bool _isPaid = false;
  bool _isGranting = false;
  bool _isStopped = false;
};
