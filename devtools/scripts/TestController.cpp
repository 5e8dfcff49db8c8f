/*
 * Puts the player into a chosen test state from the values set on this component and from its
 * slider and toggle. Init runs the slider and toggle steps first and then writes the configured
 * values over them, so the order of its calls decides which values remain. The slider and toggle
 * handlers can also be used alone afterwards.
 */
#include "devtools/scripts/TestController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "devtools/DevServer.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "server/AdvertisingManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

void TestController::Init() {
  if (!devtools::IsDevServer()) return;
  InitLevel();
  TutorialClear();
  // Replaces the value TutorialClear has just taken from the toggle.
  Managers::Tutorial().TutorialSkip = _skipTutorial;
  Managers::Ads().IsSkipAds = _skipAds;
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    // Replaces the level 1 that InitLevel has just set through the slider.
    player->Level = _playerLevel;
    player->GachaLevel = _playerGachaLevel;
  }
  GameManager& game = Managers::Game();
  game.SetCoin(engine::BigNumber(_playerCoin));
  game.SetFishCoin(_playerFishCoin);
  game.SetCatnip(_playerCatnip);
  // A second Init, after the one inside ChangeLevel, because the level has been set again since.
  Managers::LevelUpMission().Init();
  game.OpenPackage("Starter_Package");
}

void TestController::InitLevel() {
  if (!devtools::IsDevServer()) return;
  engine::Debug::Log("!!! Test Controller Init Level");
  // Moves the slider without raising its change event, so ChangeLevel runs once, from the direct
  // call below.
  if (engine::ui::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(1);
  ChangeLevel();
}

void TestController::ChangeLevel() {
  if (!devtools::IsDevServer()) return;
  // The fraction is cut off, so 7.9 gives level 7; without a slider the level is 1.
  const int level = _slider ? static_cast<int>(std::trunc(_slider->value())) : 1;
  if (Json_Client_Player* player = Managers::Data().PlayerData()) player->Level = level;
  if (engine::ui::Text* text = _text.Get()) text->SetText(fmt::format("설정 레벨 : {0}", level));
  Managers::Data().Save(StorableDataType::Player, false);
  Managers::LevelUpMission().Init();
}

void TestController::TutorialClear() {
  if (!devtools::IsDevServer()) return;
  // Assigns in both directions: a toggle that is off, or not attached, turns tutorial skipping
  // off.
  Managers::Tutorial().TutorialSkip = TutorialClear_01 && TutorialClear_01->isOn();
}

void TestController::UIToggle() {
  if (!devtools::IsDevServer()) return;
  const bool wasOn = _isOn;
  _isOn = !_isOn;
  // !wasOn equals the new _isOn; the flag flips even when no view is attached.
  if (engine::GameObject* view = _testView.Get()) view->SetActive(!wasOn);
}

void TestController::Check_Language(int id) {
  if (devtools::IsDevServer()) TranslateHandler::Change_Translate(id);
}

void TestController::OpenSelectLanguage() {
  if (devtools::IsDevServer()) Managers::UI().ShowPopup("OptionLanguage", nullptr);
}
