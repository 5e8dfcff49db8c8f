#include "housing/residents/rewards/Popup_ResidentReward.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/UIManager.h"
#include "core/hud/AttractedEffect.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/rewards/Box_ResidentReward.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentReward.h"
#include "world/camera/CameraController.h"

namespace {

std::string JoinClaims(const std::vector<std::string>& flags) {
  std::string text;
  for (const std::string& flag : flags) {
    text += flag;
    text += '/';
  }
  return text;
}

}  // namespace

void Popup_ResidentReward::Init(ResidentController* resident) {
  StopCloseLater();
  ClearBoxes();
  _rewardList.clear();
  _getList.clear();
  _ownedBefore.clear();
  _grantedLevels.clear();
  _isPaid = false;
  _isGranting = false;
  _isStopped = false;

  const ResidentDataHandler& residents = DataFinder::Resident();
  _resident = resident;
  _model_resident = resident ? resident->Model : Json_Model_Resident{};
  _client_resident = resident ? resident->Client : nullptr;
  _rewardPos = resident ? resident->gameObject() : nullptr;
  _model_residentreward = residents.FindModelResidentRewardBy(_model_resident.CodeName);
  _client_residentreward = residents.FindClientResidentRewardIdxBy(_model_residentreward.Index);

  const int32_t level = _client_resident ? _client_resident->Level : 0;
  if (level < 2 || level > ResidentController::kMaxLevel) {
    // Closed once the opening has finished: a close during the opening would be lost.
    _isPaid = true;
    _closeLater = StartRoutine(CloseUnpaid());
    return;
  }
  if (_model_residentreward.Reward.empty()) engine::Debug::LogWarning("[Gift] No reward row : " + _model_resident.CodeName);

  const std::vector<std::string> rewards =
      _model_residentreward.Reward.empty() ? std::vector<std::string>{} : engine::text::Split(_model_residentreward.Reward, '/');
  const std::vector<std::string> types = engine::text::Split(_model_residentreward.Type, '/');
  const std::vector<std::string> values = engine::text::Split(_model_residentreward.Value, '/');
  const std::vector<std::string> owned =
      _client_residentreward ? engine::text::Split(_client_residentreward->Owned, '/') : std::vector<std::string>{};
  const auto at = [](const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); };
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    ResidentReward entry{static_cast<int32_t>(i) + 2, at(types, i), rewards[i], at(values, i), at(owned, i)};
    engine::Debug::Log("[Gift] type : " + entry.Type + " / Reward : " + entry.Reward + " / value : " + entry.Value);
    _ownedBefore.push_back(entry.Owned);
    _rewardList.push_back(std::move(entry));
  }
  for (std::size_t i = 0; i < _rewardList.size(); ++i) {
    ResidentReward& entry = _rewardList[i];
    if (entry.Level > level || entry.Owned != "false") continue;
    engine::Debug::Log(fmt::format("[Gift] num : {0} / type : {1} / Reward : {2} / value : {3}", i, entry.Type,
                                   entry.Reward, entry.Value));
    entry.Owned = "true";
    _getList.push_back(entry);
  }
  if (_boxContent)
    for (const ResidentReward& entry : _getList) {
      Box_ResidentReward* box = Box_ResidentReward::Create(_boxContent);
      box->gameObject()->SetActive(true);
      box->Init(entry);
    }
  _closeLater = StartRoutine(CloseLater());
  Managers::Font().SetupFont(gameObject()->GetComponentsInChildren<engine::ui::Text>(true));
}

engine::Routine Popup_ResidentReward::CloseLater() {
  Managers::Game().SetIsTouchBlock(true);
  co_await engine::WaitSeconds(kShowSeconds);
  Managers::Game().SetIsTouchBlock(false);
  Hide();
}

engine::Routine Popup_ResidentReward::CloseUnpaid() {
  co_await engine::NextFrame();
  PopupBase::ForcedHide();
}

void Popup_ResidentReward::StopCloseLater() {
  if (!_closeLater.IsRunning()) return;
  StopRoutine(_closeLater);
  if (!_isPaid) Managers::Game().SetIsTouchBlock(false);
}

void Popup_ResidentReward::Hide() {
  if (_isPaid || _isGranting) return;
  StopCloseLater();
  GetReward();
}

void Popup_ResidentReward::GetReward() {
  _isStopped = false;
  GrantNext();
}

bool Popup_ResidentReward::IsGranted(int32_t level) const {
  return std::find(_grantedLevels.begin(), _grantedLevels.end(), level) != _grantedLevels.end();
}

void Popup_ResidentReward::GrantNext() {
  if (_isPaid || _isStopped) return;
  const auto next = std::find_if(_getList.begin(), _getList.end(),
                                 [this](const ResidentReward& e) { return e.Type == "0" && !IsGranted(e.Level); });
  if (next == _getList.end()) {
    EarnComplete();
    return;
  }
  const int32_t level = next->Level;
  const double value = engine::text::ParseDouble(next->Value).value_or(0.0);
  Dump dump = ServerManager::CreateDump("ResidentReward", ClaimRecordsWith(ClaimTextWith(level)));
  ServerManager::CarryCurrent(dump, StorableDataType::Resident);  // the level the reward is for
  engine::Handle<Popup_ResidentReward> self(this);
  _isGranting = true;
  DiamondEarn earn{.type = fmt::format("ResidentReward_Lv_{0}", level),
                   .subId = _model_residentreward.Index,
                   .value = static_cast<double>(value),
                   .cause = kCause,
                   .dump = std::move(dump),
                   .isEffect = _resident.Get() != nullptr};
  earn.done = [self, level] {
    if (Popup_ResidentReward* me = self.Get())
      me->OnGranted(level);
  };
  earn.refused = [self] {
    if (Popup_ResidentReward* me = self.Get())
      me->_isGranting = false;
  };
  const bool asked = Managers::Game().EarnDiamond(std::move(earn));
  if (!asked) {
    _isGranting = false;
    engine::Debug::LogWarning(fmt::format("[Gift] Reward not granted : Lv {0}", level));
  }
}

void Popup_ResidentReward::OnGranted(int32_t level) {
  _isGranting = false;
  if (IsGranted(level)) return;
  _grantedLevels.push_back(level);
  // The server now holds this claim: the device keeps it too, whatever happens to the rest.
  if (_client_residentreward) {
    _client_residentreward->Owned = ClaimTextWith(0);
    Managers::Data().Save(StorableDataType::ResidentReward, false);
  }
  GrantNext();
}

std::string Popup_ResidentReward::ClaimTextWith(int32_t extraLevel) const {
  std::vector<std::string> flags = _ownedBefore;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const int32_t level = static_cast<int32_t>(i) + 2;
    if (level == extraLevel || IsGranted(level)) flags[i] = "true";
  }
  return JoinClaims(flags);
}

std::string Popup_ResidentReward::ClaimRecordsWith(const std::string& claimText) const {
  std::vector<Json_Client_ResidentReward> rows;
  engine::json::FromJson(Managers::Data().ListToJsonString(StorableDataType::ResidentReward), rows);
  for (Json_Client_ResidentReward& row : rows)
    if (row.Index == _model_residentreward.Index) row.Owned = claimText;
  return engine::json::ToJson(rows);
}

void Popup_ResidentReward::EarnComplete() {
  std::vector<std::string> flags;
  flags.reserve(_rewardList.size());
  for (const ResidentReward& entry : _rewardList) flags.push_back(entry.Owned);
  const std::string claims = JoinClaims(flags);

  GameManager& game = Managers::Game();
  for (const ResidentReward& entry : _getList) {
    if (entry.Type == "0") continue;
    if (entry.Type == "1") {
      game.UnlockProfileImage(entry.Reward, kCause);
      if (auto* effect = Managers::UI().ProfileImageAttractedEffect.Get()) {
        effect->SetSprite(entry.Reward);
        effect->Shot(1, gameObject());
      }
    } else if (entry.Type == "2") {
      game.UpdateFurnitureQty(entry.Reward, 1, kCause, true, true);
    } else if (entry.Type == "3") {
      engine::Debug::Log("!!! Resident Rewards : " + entry.Reward);
      game.GainCustomize(entry.Reward, kCause);
      if (auto* effect = Managers::UI().CustumeAttractedEffect.Get()) {
        effect->SetSprite(entry.Reward);
        effect->Shot(1, gameObject());
      }
    } else {
      engine::Debug::LogWarning("[Gift] Unknown reward type : " + entry.Type + " / Reward : " + entry.Reward);
    }
  }
  if (_client_residentreward) {
    _client_residentreward->Owned = claims;
    Managers::Data().Save(StorableDataType::ResidentReward, false);
  }
  _isPaid = true;
  PopupBase::Hide();
  if (CameraController* camera = game.Camera.Get()) camera->HideUI();
}

void Popup_ResidentReward::ForcedHide() {
  StopCloseLater();
  _isStopped = true;
  PopupBase::ForcedHide();
}

void Popup_ResidentReward::ClearBoxes() {
  if (!_boxContent) return;
  std::vector<engine::GameObject*> boxes;
  for (std::size_t i = 0; i < _boxContent->childCount(); ++i) boxes.push_back(_boxContent->child(i));
  for (engine::GameObject* box : boxes) engine::Destroy(box);
}

void Popup_ResidentReward::Register() {
  engine::ComponentRegistry::Register<Popup_ResidentReward>("Popup_ResidentReward");
  engine::ComponentRegistry::RegisterOperation<Popup_ResidentReward, std::tuple<ResidentController*>>(
      "Init", &Popup_ResidentReward::InitPacked);
  PopupFacility::RegisterFactory("Popup_ResidentReward", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentReward", {900, 600});
    auto* popup = layout.root->AddComponent<Popup_ResidentReward>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 220}, {700, 80}, "ResidentReward_Title");
    popup->_boxContent = AddPanel(layout.container, "Content", {0, 0}, {800, 300});
    return std::move(layout.root);
  });
}
