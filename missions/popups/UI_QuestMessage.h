#pragma once
// The main-screen toast of daily-mission progress: one line per queued mission, shown at full
// alpha for 2 s and faded out over 0.25 s. Queued lines show once the main-screen controls are
// shown again (ObserverManager::eEnableCameraUI). A completable mission reads its name and
// " (" + the "Mission_Done" text + ")" in yellow; any other "name count / target" in white.
// A widget made without its parts builds them.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
struct Json_Client_DailyMission;

class UI_QuestMessage : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.25f;

  engine::ui::Text* _messageTMP = nullptr;
  engine::GameObject* _content = nullptr;
  engine::ui::CanvasGroup* _canvasGroup = nullptr;
  std::deque<std::shared_ptr<Json_Client_DailyMission>> _sentQuestQueue;
  std::vector<engine::ui::Text*> _tmpList;

  void Awake() override;
  void OnDestroy() override;

  void SaveMessage(const std::shared_ptr<Json_Client_DailyMission>& row);
  void ShowSavedMessage();
  void ShowMessage(const std::shared_ptr<Json_Client_DailyMission>& row);
  engine::ui::Text* GetTMPObject();
  void Clear();

 private:
  void WriteLine(const Json_Client_DailyMission& row);
  void StartShow();

  engine::tween::SequencePtr _showSeq;
};
