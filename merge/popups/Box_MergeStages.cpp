/*
 * Shows one item-log entry and claims its diamond reward. Init stores the record and draws the
 * cell, and IsClaimable decides for both the look and the tap. OnGainReward sends a copy of the
 * log with the request, while the live record changes after the server's answer, through
 * EarnComplete or, if the box is gone, directly through MarkRewarded. _isRequesting blocks a
 * second claim in between.
 */
#include "merge/popups/Box_MergeStages.h"

#include <functional>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_MergeItemLog.h"

namespace {

constexpr engine::Color kClaimableTint{0.5f, 0.5f, 0.5f, 1};

// Binds a method to the box through a handle, so a click that arrives after the box is destroyed
// does nothing.
std::function<void()> OnBox(Box_MergeStages* box, void (Box_MergeStages::*method)()) {
  engine::Handle<Box_MergeStages> h(box);
  return [h, method] {
    if (Box_MergeStages* b = h.Get()) (b->*method)();
  };
}

// The item-log row of that name is rewarded and the record saved on the device.
void MarkRewarded(const std::shared_ptr<Json_Client_MergeItemLog>& row) {
  if (row) row->IsRewarded = true;
  Managers::Data().Save(StorableDataType::MergeItemLog, false);
}

}  // namespace

// The box comes without a record, so Init has to follow; it also sets whether the button and
// diamond mark are active.
Box_MergeStages* Box_MergeStages::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {160, 180});
  auto* box = go->AddComponent<Box_MergeStages>();
  box->BuildParts();
  box->_button = go->AddComponent<engine::ui::Button>();
  box->_button->onClick.Add(box, OnBox(box, &Box_MergeStages::OnGainReward));
  box->_diamondIcon = AddPanel(go, "Img_Diamond", {55, 65}, {50, 50});
  box->_diamondIcon->AddComponent<engine::ui::Image>()->sprite = "Diamond";
  return box;
}

// The levels must be stored before UpdateUI, which compares them: level 3 of 5 gets the arrow,
// level 5 of 5 does not. A null record shows an empty name as not found and cannot be claimed.
void Box_MergeStages::Init(std::shared_ptr<Json_Client_MergeItemLog> data, int itemLevel, int maxLevel) {
  _data = std::move(data);
  _itemLevel = itemLevel;
  _maxLevel = maxLevel;
  ShowItem(_data ? _data->ItemName : std::string(), itemLevel);
  UpdateUI();
  UpdateRewardState();
}

// Found boxes in the first look, the arrow up to the line's top level.
void Box_MergeStages::UpdateUI() { ShowLook(_data && _data->IsFound, _itemLevel < _maxLevel); }

bool Box_MergeStages::IsClaimable() const { return _data && _data->IsFound && !_data->IsRewarded; }

// Sets the mark, tint and button from the same test, so they cannot disagree. It has to run again
// whenever IsFound or IsRewarded changes.
void Box_MergeStages::UpdateRewardState() {
  const bool claimable = IsClaimable();
  const engine::Color tint = claimable ? kClaimableTint : engine::Color::White();
  if (_diamondIcon) _diamondIcon->SetActive(claimable);
  for (engine::ui::Image* image : {_mergeItemIcon, _panel, _tail})
    if (image) image->color = tint;
  if (_button) _button->interactable = claimable;
}

void Box_MergeStages::OnGainReward() {
  if (!IsClaimable() || _isRequesting) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);

  DataManager& data = Managers::Data();
  // Separate rows are made through JSON because the list shares its rows by pointer; marking them
  // directly would show the reward as claimed before the server has agreed.
  RecordList<Json_Client_MergeItemLog> copy =
      ParseRecordRows<Json_Client_MergeItemLog>(RecordRowsToJson(data.Client_MergeItemLog));
  for (const auto& row : copy)
    if (row && row->ItemName == _data->ItemName) row->IsRewarded = true;
  Dump dump = ServerManager::CreateDump(kRewardCause, RecordRowsToJson(copy));

  engine::Handle<Box_MergeStages> self(this);
  // The callback keeps the record alive itself, so the claim can be stored without the box.
  std::shared_ptr<Json_Client_MergeItemLog> row = _data;
  DiamondEarn earn{.type = kRewardType,
                   .subId = 0,
                   .value = kDiamondRewardValue,
                   .cause = kRewardCause,
                   .dump = std::move(dump),
                   .isEffect = true,
                   .effectTarget = gameObject()};
  earn.done = [self, row] {
    // The server has paid: the row is rewarded even when the popup
    // has closed meanwhile.
    if (Box_MergeStages* box = self.Get())
      box->EarnComplete();
    else
      MarkRewarded(row);
  };
  // A refusal leaves the record unrewarded and lowers the flag, so the same reward can be claimed
  // again.
  earn.refused = [self] {
    if (Box_MergeStages* box = self.Get())
      box->_isRequesting = false;
  };
  // The flag follows the result: when no request went out it stays false and the next tap may try
  // again.
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  _isRequesting = sent;
}

// The record is marked before UpdateRewardState, which reads it to remove the tint and disable the
// button.
void Box_MergeStages::EarnComplete() {
  _isRequesting = false;
  MarkRewarded(_data);
  ShowReward();
  if (_diamondIcon) _diamondIcon->SetActive(false);
  UpdateRewardState();
}

// Display only: the diamonds were granted by the request, and the popup receives the same
// constant, 5, as text.
void Box_MergeStages::ShowReward() {
  Managers::Data().ShowReward(
      {RewardData{"Dia", "101", engine::text::FormatInt(kDiamondRewardValue)}});
}
