#pragma once
// One piece of a friend illustration, named after its friend's code name. By the friend's record:
// claimed - the finished look, no label, no taps; claimable (met often enough, not claimed) - the
// locked look under a full overlay pulsing between alpha 0.6 and 1, a reward label, taps taken;
// counting - the locked look under a translucent overlay filled to the counted share, no taps.
// Init may run again on the same piece: the overlay and the label made the first time are reused.
#include <memory>
#include <string>

#include "data/model/Json_Model_Collect_Friend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "state/records/Json_Client_Collect_Friend.h"

namespace engine::ui {
class Image;
class Text;
}

class FriendIllustImage : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  std::string _enableSprite;
  std::string _disableSprite;
  bool NotCreateBox = false;
  std::shared_ptr<Json_Client_Collect_Friend> ClientData;
  Json_Model_Collect_Friend ModelData;

  template <class V>
  void Visit(V& v) {
    v("_enableSprite", _enableSprite);
    v("_disableSprite", _disableSprite);
    v("NotCreateBox", NotCreateBox);
  }

  void Init(std::shared_ptr<Json_Client_Collect_Friend> record, const Json_Model_Collect_Friend& row);
  void Enable();
  void Disable();
  void Rewarded();
  void CreateProgressImage();
  void SetReward();
  void PlayBlinkEffect();
  void StopBlinkEffect();
  void SetPosition();
  void SetTranslucence();
  void SetProgress(float value);
  void DisableText();
  void OnPointerClick(engine::ui::PointerEventData& data) override;

  // Stops taking touches (the view does this to every image below it when it is made).
  void SetTouchable(bool touchable);
  FriendIllustImage* ProgressImage() const { return _progressImage.Get(); }
  engine::ui::Text* RewardLabel() const { return _rewardTMP.Get(); }
  bool IsBlinking() const { return _blinkTweener && _blinkTweener->IsPlaying(); }
  engine::ui::Image* FieldImage();

  void OnDestroy() override;

 private:
  engine::Handle<FriendIllustImage> _progressImage;
  engine::Handle<engine::ui::Image> _fieldImage;
  engine::Handle<engine::ui::Text> _rewardTMP;
  engine::tween::TweenPtr _blinkTweener;
  bool _isOverlay = false;
};
