#pragma once
// A friend's reward box beside a full illustration: the friend's portrait and, by the record,
// claimed (plain portrait, no label), counting (grey, "{met}/{needed}") or claimable (grey,
// blinking, the reward text). A tap on a claimed box opens the friend card, on a counting box the
// "Message_Non_Npc" toast, on a claimable box the claim.
#include <memory>

#include "data/model/Json_Model_Collect_Friend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "state/records/Json_Client_Collect_Friend.h"

namespace engine::ui {
class Image;
class Text;
}

class Box_FriendIllust : public engine::Component {
 public:
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  std::shared_ptr<Json_Client_Collect_Friend> _clientData;
  Json_Model_Collect_Friend _modelData;

  static Box_FriendIllust* Make(engine::GameObject* parent, const std::string& codeName);

  const std::shared_ptr<Json_Client_Collect_Friend>& ClientData() const { return _clientData; }
  const Json_Model_Collect_Friend& ModelData() const { return _modelData; }
  bool IsBlinking() const { return _blinkTweener && _blinkTweener->IsPlaying(); }
  bool IsGray() const { return _isGray; }

  void Init(std::shared_ptr<Json_Client_Collect_Friend> record, const Json_Model_Collect_Friend& row);
  void SetIcon();
  void SetText();
  void Rewarded();
  void SetGrayColor();
  void PlayBlinkEffect();
  void SetReward();
  void SetProgressText();
  void StopBlinkEffect();
  void OnTap();
  void OnDestroy() override;

 private:
  engine::tween::TweenPtr _blinkTweener;
  bool _isGray = false;
};
