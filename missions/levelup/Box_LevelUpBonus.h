#pragma once
// One costume offer of the level-up bonus popup: the costume's icon, floating and sparkling while
// it can still be taken. A tap selects it on the popup unless it is taken. After the free pick the
// offers left become advert offers: selecting one plays a rewarded advert ("LevelUpBonus"), and a
// watched advert grants the costume ("ADReward_LevelUp"), marks it taken and greys it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}
class Popup_LevelUpBonus;

class Box_LevelUpBonus : public engine::Component {
 public:
  static constexpr const char* kPlacement = "LevelUpBonus";
  static constexpr const char* kCause = "ADReward_LevelUp";

  engine::ui::Image* _icon = nullptr;
  engine::GameObject* _adObj = nullptr;
  engine::GameObject* _soldOutObj = nullptr;
  engine::GameObject* _selectedObj = nullptr;
  engine::ParticleSystem* _particle = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void Init(const std::string& costumeName, bool owned);
  void SetButton();
  void OnSelected();
  void Selected();
  void Deselected();
  void Advertising();
  void Obtainable();
  void ShowAD();
  void CompleteAD();
  // Shows the offer taken (the taken mark, the grey image), without granting it.
  void ShowTaken();

  bool IsAD() const { return _isAD; }
  bool Owned() const { return _owned; }
  const std::string& CostumeName() const { return _costumeName; }
  // The offer's looping float (null until Init).
  const engine::tween::TweenPtr& FloatTweener() const { return _floatTweener; }

  // An offer object under parent, named name, laid out in code.
  static Box_LevelUpBonus* Make(engine::GameObject* parent, std::string name);

 private:
  bool _isAD = false;
  bool _owned = false;
  std::string _costumeName;
  // The owed costume's key of this box.
  std::string GrantKey() const;
  engine::Handle<Popup_LevelUpBonus> _levelUpRewardPopup;
  engine::tween::TweenPtr _floatTweener;
  engine::ui::Image* _image = nullptr;
};
