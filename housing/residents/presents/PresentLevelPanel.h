#pragma once
// The level panel of "Present": the resident's level, the next level and a gauge that fills
// towards the experience given (77 a second, speeding up), levelling up on the way. The
// experience itself is stored by the present's grant (AddExperience); the gauge only shows it. A
// level whose requirement is missing or 0 stops the filling there.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

struct Json_Client_Resident;

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Popup_Present;
class ResidentController;

class PresentLevelPanel : public engine::Component {
 public:
  static constexpr float kFillSpeed = 77.0f;
  static constexpr float kPause = 0.05f;
  static constexpr int32_t kMaxLevel = 10;

  template <class V>
  void Visit(V&) {}

  engine::GameObject* _levelPanel = nullptr;
  engine::GameObject* _maxPanel = nullptr;
  engine::ui::Text* _curLvTMP = nullptr;
  engine::ui::Text* _nextLvTMP = nullptr;
  engine::ui::Image* _fill = nullptr;
  engine::Handle<Popup_Present> _presentPopup;
  // The resident given to: the selected one, taken by Init.
  engine::Handle<ResidentController> _resident;

  void OnEnable() override;
  void OnDisable() override;

  // Reads the resident's level and experience into the gauge.
  void Init();
  // The gauge fills towards exp more.
  // The gauge moves on by exp, given to the resident already, who thanks for it.
  void GainExp(int32_t exp);
  // Adds exp to a resident's record, levelling up while a requirement is reached, ending at level
  // 10 with 0 experience (not saved here).
  static void AddExperience(Json_Client_Resident& record, int32_t exp);
  void LevelUp();
  void CheckPanel();

  bool IsRunning() const { return _isRunning; }
  int32_t CurLevel() const { return _curLevel; }
  float CurExp() const { return _curExp; }
  float TargetExp() const { return _targetExp; }
  float MaxExp() const { return _maxExp; }
  // The gauge's fill fraction.
  float Fill() const;

 private:
  ResidentController* Resident();
  Json_Client_Resident* Record();
  engine::Routine FillRoutine();
  void UpdateTexts();
  static int32_t Requirement(int32_t level);

  engine::RoutineHandle _fillCoroutine;
  bool _isRunning = false;
  int32_t _curLevel = 0;
  float _curExp = 0;
  float _targetExp = 0;
  float _maxExp = 0;
};
