#pragma once
// One revealed furniture of the furniture draw. ProcessPurchase grants it (twice with the bonus
// chance of the furniture draw) and decides the new mark by ownership before that grant;
// StartSequence pops the picture in and EndSequence shows the marks.
#include <string>

#include "data/model/Json_Model_Furniture.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

class Box_ShopGacha : public engine::Component {
 public:
  engine::ui::Image* _furnitureImage = nullptr;
  engine::GameObject* _newIcon = nullptr;
  engine::GameObject* _bonusObject = nullptr;
  engine::GameObject* _itemEffect = nullptr;

  void OnDestroy() override;

  void Init(const Json_Model_Furniture& data, float size);
  void StartSequence();
  void ProcessPurchase();
  // Grants one drawn piece, twice with the bonus (its chance the bonus stats' rate); whether the
  // bonus came.
  static bool GrantPiece(const std::string& codeName);
  void EndSequence();

  bool HasBonus() const { return _hasBonus; }
  bool IsNew() const { return _isNewIconActive; }
  const Json_Model_Furniture& Data() const { return _data; }

  static Box_ShopGacha* Make(engine::GameObject* parent, std::string name);

 private:
  engine::tween::SequencePtr _itemSeq;
  engine::tween::TweenPtr _chewyTween;
  Json_Model_Furniture _data;
  float _size = 1;
  bool _hasBonus = false;
  bool _isNewIconActive = false;
};
