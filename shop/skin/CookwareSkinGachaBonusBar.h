#pragma once
// The skin draws' bonus bar: every 50 draws (CookwareGachaCount) can be exchanged for 750
// diamonds through the server. The claim takes one tap: from the tap until the server has
// answered, a further tap does nothing, and the count drops by 50 only once accepted.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class CookwareSkinGachaBonusBar : public engine::Component {
 public:
  static constexpr int32_t kBonusDraws = 50;
  static constexpr int32_t kBonusDiamonds = 750;

  engine::ui::Image* _fill = nullptr;
  engine::ui::Text* _fillTMP = nullptr;

  void Start() override;
  void Init();
  void UpdateProgressBar();
  void GainReward();
  void EarnComplete();

  bool IsClaiming() const { return _isClaiming; }

 private:
  bool _isClaiming = false;
};
