#pragma once
// The talk of one character (partner, residents, salesman, event hosts): loads its greeting,
// gossip, farewell, gift and level-up lines into the dialog and starts it (the player turns to
// it, the camera focuses on it, the lines play).
#include <functional>
#include <string>

#include "data/handlers/TranslateHandler.h"
#include "engine/core/Component.h"

class DialogController : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr float kFocusSeconds = 0.25f;
  static constexpr float kFocusSize = 12;

  // The character's code name.
  std::string CharName;
  // Runs after the gossip closes.
  Action eFieldNatter;
  // Runs after the farewell closes.
  Action eFieldCancled;

  template <class V>
  void Visit(V& v) {
    v("CharName", CharName);
  }

  // The greeting with the choice buttons the set hooks offer (gossip and cancel always).
  void Greet(Action ePresent, Action eDelivery, Action eShowPopup, Action eShowPlacementArea, Action eSuddenMission,
             Action eManagement, Action eExpel, Action eNatterDone, Action eTravel, Action eCanceled,
             GreetingType greetingType);
  void Gossip();
  void Cancle();
  void PlayOneShot(GreetingType type);
  void GiftTalk();
  void GiftLevelUpTalk();
  void GossipLevelUpTalk();
  void StartDialog();

 private:
  void SetResidentRewardOnClose();
};
