#pragma once
// The pooled floating text over something that just earned money or an item. Two faces: an
// amount of a currency (its price text), or an item icon with a count. SetGUI sets a face, places
// the text 3 units above the target and shows it; Play restarts its sequence: 1 s rising by 100
// in local y, then 0.5 s fading out, and the text hides itself (free for the pool again).
#include <cstdint>
#include <string>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/BigNumber.h"
#include "engine/tween/Tween.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class MoneyTextUI : public engine::Component, public IPoolable {
 public:
  static constexpr float kRise = 100;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHeightAboveTarget = 3;

  engine::Handle<engine::ui::Image> _itemImage;
  engine::Handle<engine::ui::Text> _itemTMP;
  engine::Handle<engine::ui::Text> _moneyTMP;
  bool IsActivated = false;  // true while in use

  template <class V>
  void Visit(V& v) {
    v("_itemImage", _itemImage);
    v("_itemTMP", _itemTMP);
    v("_moneyTMP", _moneyTMP);
  }

  void OnDestroy() override;

  // The currency face: the price text of money, in white.
  void SetGUI(const engine::Transform& target, MoneyType moneyType, const engine::BigNumber& money);
  // The icon face: the icon-atlas sprite iconName and the count value, in white.
  void SetGUI(const engine::Transform& target, const std::string& iconName, int32_t value);
  void Play();
  void Enable();
  void Disable();

  bool IsPoolable() const override;

 private:
  void PlaceAbove(const engine::Transform& target);

  bool _iconFace = false;
  engine::tween::SequencePtr _fadeSeq;
};
