#pragma once
// The base of the door game's play, ghost and reward panels: the collected prizes and their four
// amounts (fish coins, diamonds, catnip, event currency).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "events/popups/halloween/TrickOrTraet25.h"

namespace engine::ui {
class Text;
}
class Popup_EventPlay_Halloween25;

class Panel_EventPlay_Halloween25 : public engine::Component {
 public:
  std::array<engine::ui::Text*, 4> _rewardValueTMPList{};

  void Init(const std::vector<TrickOrTraet25>& getList);
  void UpdateRewardText();

  const std::vector<TrickOrTraet25>& GetList() const { return _getList; }

 protected:
  Popup_EventPlay_Halloween25* Popup() const;
  // Adds the four amount labels under parent.
  void MakeAmounts(engine::GameObject* parent, float y);

  std::vector<TrickOrTraet25> _getList;
};

// The ghost was found: stop (nothing is paid) or watch an advert to play on.
class Panel_Ghost_Halloween25 : public Panel_EventPlay_Halloween25 {
 public:
  static Panel_Ghost_Halloween25* Make(engine::GameObject* parent);
  void OnStop();
  void ViewAD();
  void CompleteAD();
};

// All five prizes found: take them, or triple them with an advert.
class Panel_Reward_Halloween25 : public Panel_EventPlay_Halloween25 {
 public:
  static Panel_Reward_Halloween25* Make(engine::GameObject* parent);
  void OnReward();
  void ViewAD();
  void CompleteAD();
};
