#pragma once
// One ordinary daily or weekly mission on the mission popup: its description, count and fill,
// reward, and a claim or go-to button. A claimed box takes no touches; a mission below its lowest
// player level shows the lock panel with that level and neither button. Claiming plays the
// complete sound, reports "Clear_DailyMission" for a "Sub" or "Daily" mission, claims the row and
// re-sorts the popup; going closes the popup and, 0.2 s later (touches blocked meanwhile), asks the
// go-to guidance for the mission's key.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/model/Json_Model_DailyMission.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_DailyMission;
class Popup_DailyMission;

class Box_RegularMission : public engine::Component {
 public:
  static constexpr float kGotoDelay = 0.2f;

  // A box object under parent with its texts, fill, buttons and lock panel.
  static Box_RegularMission* Make(engine::GameObject* parent, std::string name);
  // The lowest player level at which a mission of that key can be played.
  static int32_t RequiredLevel(std::string_view codeName);

  engine::GameObject* _complete = nullptr;
  engine::GameObject* _progressBar = nullptr;
  std::array<engine::Color, 2> _progressColor{engine::Color(1, 0.8f, 0.2f), engine::Color(0.3f, 0.8f, 0.3f)};
  std::array<engine::Color, 2> _countColor{engine::Color::White(), engine::Color(0.3f, 0.8f, 0.3f)};
  engine::ui::Text* _descriptionTMP = nullptr;
  engine::ui::Text* _successCountTMP = nullptr;
  engine::ui::Text* _reqLevelTMP = nullptr;
  engine::ui::Image* _fill = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  engine::ui::Button* _btnComplete = nullptr;
  engine::ui::Button* _btnGoto = nullptr;
  engine::GameObject* _lockPanel = nullptr;
  engine::ui::CanvasGroup* _canvasGroup = nullptr;

  std::shared_ptr<Json_Client_DailyMission> ClientData;
  Json_Model_DailyMission ModelData;

  void OnDestroy() override;

  void Init(const std::shared_ptr<Json_Client_DailyMission>& data);
  void UpdateText(Json_Client_DailyMission* data);
  void CheckState();
  void CheckCondition();
  void SetLock(int32_t level);
  void SetUnlock();
  void OnSelected();
  void Goto();
  void Complete();

 private:
  void Unsubscribe();
  Popup_DailyMission* Popup();
  void SetColors(int32_t which);

  engine::Handle<Popup_DailyMission> _dailyMissionPopup;
};
