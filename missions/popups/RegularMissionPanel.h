#pragma once
// A page of the mission popup: a header for the period's main mission (claimed boxes out of N,
// the main reward, the countdown to the reset, the claim once N boxes are claimed) and one box
// per ordinary mission. Boxes are made once and reused. While the page is enabled the countdown
// is written every 0.5 s. Completable boxes sort to the top, claimed ones to the bottom.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/Json_Model_DailyMission.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "state/records/RecordList.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_DailyMission;
class Box_RegularMission;

class RegularMissionPanel : public engine::Component {
 public:
  static constexpr float kTimeInterval = 0.5f;
  static constexpr float kBoxSpacing = 160;

  engine::GameObject* _content = nullptr;
  engine::ui::Text* _titleTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _rewardTMP = nullptr;
  engine::ui::Text* _countTMP = nullptr;
  std::array<engine::Color, 2> _countColor{engine::Color::White(), engine::Color(1, 0.85f, 0.2f)};
  engine::ui::Image* _missionProgress = nullptr;
  std::vector<engine::GameObject*> _segmentLists;
  engine::GameObject* _effectLight = nullptr;
  engine::GameObject* _effectTwinkle = nullptr;
  engine::GameObject* _complete = nullptr;
  engine::ui::Text* _timeTMP = nullptr;
  Json_Model_DailyMission _modelData;
  std::shared_ptr<Json_Client_DailyMission> _clientData;
  std::vector<Box_RegularMission*> _boxList;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void Init() = 0;
  virtual void UpdateBox();
  virtual void SetBox();
  virtual std::string GetTime() const = 0;
  virtual void CheckCondition(Json_Client_DailyMission* main);
  virtual void OnCompleted() = 0;

  Box_RegularMission* CreateBox();
  void SortMission();
  void Enable();
  void Disable();
  void ForcedCheckCondition();

  // The boxes whose object is active, in their order on screen.
  std::vector<Box_RegularMission*> ShownBoxes() const;

 protected:
  // A page object of that type under parent, with the header and the box list built.
  template <class P>
  static P* MakePage(engine::GameObject* parent, std::string name, int32_t segments) {
    auto* page = MakeObject(parent, std::move(name))->template AddComponent<P>();
    page->Build(segments);
    return page;
  }
  static engine::GameObject* MakeObject(engine::GameObject* parent, std::string name);
  void Build(int32_t segments);
  // The hub event on which the page refills its boxes.
  virtual engine::Event<>& ResetEvent() const = 0;
  // "Mission_Reset" : the time left.
  static std::string ResetText(const engine::TimeSpan& left);
  // The page's rows, the main row's category and N.
  virtual const RecordList<Json_Client_DailyMission>& Rows() const = 0;
  virtual const char* MainCategory() const = 0;
  virtual int32_t Needed() const = 0;
  // The first row of the list whose static row has that category; null when none has.
  static std::shared_ptr<Json_Client_DailyMission> FirstOfCategory(const RecordList<Json_Client_DailyMission>& rows,
                                                                   std::string_view category);
  // Takes the main row, writes the header, makes the boxes and checks the claim.
  void InitWith(const std::shared_ptr<Json_Client_DailyMission>& main);
  void ListenTo(const std::shared_ptr<Json_Client_DailyMission>& main);
  // The main row is completable (a tap while its diamond claim waits does nothing).
  bool MainClaimable() const;

 private:
  engine::Routine UpdateTime();
  engine::RoutineHandle _updateTimeRoutine;
};
