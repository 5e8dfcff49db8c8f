#pragma once
// The on-screen rolling income: the coins the stations' sales (eCookwareCoinGain) paid during the
// last 60 s of engine time, shown on the text of its own object. A sale paid exactly 60 s ago no
// longer counts. Tap bonuses, tips and other coin gains are not sales and do not count.
#include <deque>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"

namespace engine::ui {
class Text;
}

class CookwareValueMeter : public engine::Component {
 public:
  static constexpr double kWindowSeconds = 60;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void AddCoins(const engine::BigNumber& value);
  // The coins of the sales now in the window.
  engine::BigNumber Total() const;

 private:
  engine::Handle<engine::ui::Text> _coinText;
  std::deque<std::pair<engine::BigNumber, double>> _coinHistory;
};
