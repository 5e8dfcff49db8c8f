#pragma once
// The test scene's player set-up: level from the slider, tutorial skip, advert skip, wallet values,
// the level-up missions rebuilt and the starter package opened; the language switches.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

class TestController : public engine::Component {
 public:
  bool _skipTutorial = false;
  engine::Handle<engine::ui::Slider> _slider;
  engine::Handle<engine::ui::Toggle> TutorialClear_01;
  bool _skipAds = false;
  int _playerLevel = 1;
  int _playerGachaLevel = 1;
  double _playerCoin = 0;
  double _playerFishCoin = 0;
  double _playerDiamond = 0;
  double _playerCatnip = 0;
  engine::Handle<engine::GameObject> _testView;
  engine::Handle<engine::ui::Text> _text;
  bool _isOn = false;

  template <class V>
  void Visit(V& v) {
    v("_skipTutorial", _skipTutorial);
    v("_slider", _slider);
    v("TutorialClear_01", TutorialClear_01);
    v("_skipAds", _skipAds);
    v("_playerLevel", _playerLevel);
    v("_playerGachaLevel", _playerGachaLevel);
    v("_playerCoin", _playerCoin);
    v("_playerFishCoin", _playerFishCoin);
    v("_playerDiamond", _playerDiamond);
    v("_playerCatnip", _playerCatnip);
    v("_testView", _testView);
    v("_text", _text);
  }

  void Init();
  void InitLevel();
  void ChangeLevel();
  void TutorialClear();
  void UIToggle();
  void Check_Language(int id);
  void OpenSelectLanguage();
};
