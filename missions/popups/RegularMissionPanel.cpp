/*
 * Builds and runs one mission page: a header for the main mission and a reusable list of boxes for
 * the rest. A derived page supplies the rows, the main category and the needed count, and its Init
 * is run from Start. InitWith listens to the main record, fills the boxes and then checks the
 * claim; after that a change of the record runs CheckCondition again and the reset event runs
 * UpdateBox. The claim count is taken from the shown boxes, so they have to be filled before
 * CheckCondition runs.
 */
#include "missions/popups/RegularMissionPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "missions/MissionState.h"
#include "missions/popups/Box_RegularMission.h"
#include "state/records/Json_Client_DailyMission.h"

namespace {

int32_t State(MissionState state) { return static_cast<int32_t>(state); }

// -1 marks a box that holds no record.
int32_t RowState(const Box_RegularMission* box) { return box->ClientData ? box->ClientData->State : -1; }

}  // namespace

void RegularMissionPanel::Build(int32_t segments) {
  using namespace popup_layout;
  engine::GameObject* go = gameObject();
  _titleTMP = AddLabel(go, "Txt_Title", {-200, 300}, {400, 50});
  _contentTMP = AddLabel(go, "Txt_Content", {-200, 250}, {400, 40});
  _rewardTMP = AddLabel(go, "Txt_Reward", {250, 280}, {150, 50});
  _countTMP = AddLabel(go, "Txt_Count", {0, 200}, {200, 40});
  _missionProgress = AddPanel(go, "Img_Progress", {0, 170}, {600, 24})->AddComponent<engine::ui::Image>();
  _missionProgress->fillAmount = 0;
  for (int32_t i = 0; i < segments; ++i) {
    // The marks split the 600 wide bar evenly: with 4 segments they stand at x -180, -60, 60 and
    // 180.
    engine::GameObject* mark = AddPanel(_missionProgress->gameObject(), fmt::format("Segment_{0:02}", i + 1),
                                        {-300 + 600.0f * static_cast<float>(i + 1) / static_cast<float>(segments + 1), 0},
                                        {4, 24});
    mark->AddComponent<engine::ui::Image>();
    _segmentLists.push_back(mark);
  }
  _effectLight = AddPanel(go, "Effect_Light", {250, 280}, {200, 200});
  _effectTwinkle = AddPanel(go, "Effect_Twinkle", {250, 280}, {200, 200});
  _complete = AddPanel(go, "Complete", {250, 280}, {150, 100});
  _complete->AddComponent<engine::ui::Image>()->sprite = "Mission_Complete";
  // The handle turns a tap into nothing once the page is gone.
  AddButton(go, "Btn_MainComplete", {250, 220}, "Button_Bonus", [h = engine::Handle<RegularMissionPanel>(this)] {
    if (RegularMissionPanel* page = h.Get()) page->OnCompleted();
  });
  _timeTMP = AddLabel(go, "Txt_Time", {0, 130}, {400, 40});
  // The mission boxes scroll inside the list's view, from its top.
  engine::GameObject* view = AddPanel(go, "Scroll", {0, -150}, {780, 500});
  _content = AddPanel(view, "Content", {0, 0}, {780, 500});
  auto* list = _content->GetComponent<engine::ui::RectTransform>();
  // Anchored and pivoted at the top centre, so the list grows downwards when SortMission changes
  // its height.
  list->anchorMin = list->anchorMax = list->pivot = {0.5f, 1};
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->content = engine::Handle<engine::ui::RectTransform>(list);
  for (engine::GameObject* o : {_effectLight, _effectTwinkle, _complete}) o->SetActive(false);
}

engine::GameObject* RegularMissionPanel::MakeObject(engine::GameObject* parent, std::string name) {
  return popup_layout::AddPanel(parent, std::move(name), {0, -60}, {800, 760});
}

std::string RegularMissionPanel::ResetText(const engine::TimeSpan& left) {
  return TranslateHandler::ReadText("Mission_Reset") + " : " + TimeManager::ConvertTimeText(left);
}

std::shared_ptr<Json_Client_DailyMission> RegularMissionPanel::FirstOfCategory(
    const RecordList<Json_Client_DailyMission>& rows, std::string_view category) {
  const MissionDataHandler& tables = DataFinder::Mission();
  for (const auto& row : rows)
    if (row && tables.FindModelDailyMissionIdxBy(row->Index).Category == category) return row;
  return nullptr;
}

void RegularMissionPanel::Awake() { ResetEvent().Add(this, [this] { UpdateBox(); }); }

void RegularMissionPanel::Start() { Init(); }

void RegularMissionPanel::OnEnable() { _updateTimeRoutine = StartRoutine(UpdateTime()); }

void RegularMissionPanel::OnDisable() { StopRoutine(_updateTimeRoutine); }

void RegularMissionPanel::OnDestroy() {
  if (_clientData) _clientData->eChanged.Remove(this);
  // ResetEvent is asked for only while the managers still exist, as at shutdown they may be gone
  // first.
  if (Managers::Instance()) ResetEvent().Remove(this);
}

engine::Routine RegularMissionPanel::UpdateTime() {
  while (true) {
    // The wait comes first, so this routine writes its first text half a second after the page is
    // enabled.
    co_await engine::WaitSeconds{kTimeInterval};
    if (_timeTMP) _timeTMP->SetText(GetTime());
  }
}

// The old record is let go first, so only one record drives the header; null leaves none.
void RegularMissionPanel::ListenTo(const std::shared_ptr<Json_Client_DailyMission>& main) {
  if (_clientData) _clientData->eChanged.Remove(this);
  _clientData = main;
  if (_clientData) _clientData->eChanged.Add(this, [this](Json_Client_DailyMission* row) { CheckCondition(row); });
}

// main must not be null, as its Index is read without a check.
void RegularMissionPanel::InitWith(const std::shared_ptr<Json_Client_DailyMission>& main) {
  ListenTo(main);
  _modelData = DataFinder::Mission().FindModelDailyMissionIdxBy(main->Index);
  _titleTMP->SetText(TranslateHandler::ReadText(_modelData.CodeName));
  _contentTMP->SetText(TranslateHandler::ReadText(_modelData.CodeName));
  _rewardTMP->SetText(fmt::format("{0}", _modelData.Quantity));
  SetBox();
  CheckCondition(main.get());
}

// Hands back a hidden box when there is one, still hidden: the caller has to switch it on, or the
// next call would return the same box.
Box_RegularMission* RegularMissionPanel::CreateBox() {
  for (Box_RegularMission* box : _boxList)
    if (!box->gameObject()->activeSelf()) return box;
  Box_RegularMission* box = Box_RegularMission::Make(_content, fmt::format("Box_RegularMission_{0:02}", _boxList.size() + 1));
  // The popup read its labels when it opened, before this box existed.
  popup_layout::RefreshLabels(box->gameObject());
  _boxList.push_back(box);
  return box;
}

void RegularMissionPanel::SetBox() {
  const MissionDataHandler& tables = DataFinder::Mission();
  // A copy: a box's claim may change the lists.
  const RecordList<Json_Client_DailyMission> rows = Rows();
  for (const auto& row : rows) {
    // The main mission is shown in the header, so it gets no box.
    if (!row || tables.FindModelDailyMissionIdxBy(row->Index).Category == MainCategory()) continue;
    Box_RegularMission* box = CreateBox();
    box->gameObject()->SetActive(true);
    box->Init(row);
  }
  SortMission();
}

void RegularMissionPanel::UpdateBox() {
  // Hiding all boxes frees them for CreateBox; without it each refill would add a further set to
  // the list.
  for (Box_RegularMission* box : _boxList) box->gameObject()->SetActive(false);
  SetBox();
}

// Two stable passes give three groups and keep the order inside each: claimed, running,
// completable becomes completable, claimed, running after the first pass and completable, running,
// claimed after the second.
void RegularMissionPanel::SortMission() {
  std::stable_partition(_boxList.begin(), _boxList.end(),
                        [](const Box_RegularMission* b) { return RowState(b) == State(MissionState::Complatable); });
  std::stable_partition(_boxList.begin(), _boxList.end(),
                        [](const Box_RegularMission* b) { return RowState(b) != State(MissionState::Complete); });
  // The list is as tall as its shown boxes, the first at its top.
  const auto shown = static_cast<float>(
      std::count_if(_boxList.begin(), _boxList.end(), [](const Box_RegularMission* b) { return b->gameObject()->activeSelf(); }));
  const float height = shown * kBoxSpacing;
  if (auto* list = _content ? _content->GetComponent<engine::ui::RectTransform>() : nullptr) list->sizeDelta.y = height;
  // With 3 shown boxes the height is 480 and they land at y 160, 0 and -160.
  float y = height / 2 - kBoxSpacing / 2;
  for (std::size_t i = 0; i < _boxList.size(); ++i) {
    engine::GameObject* go = _boxList[i]->gameObject();
    go->SetSiblingIndex(i);
    if (auto* rt = go->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0, y};
    // A hidden box takes no room, so the next one gets the same place.
    if (go->activeSelf()) y -= kBoxSpacing;
  }
}

std::vector<Box_RegularMission*> RegularMissionPanel::ShownBoxes() const {
  std::vector<Box_RegularMission*> shown;
  for (Box_RegularMission* box : _boxList)
    if (box->gameObject()->activeSelf()) shown.push_back(box);
  return shown;
}

void RegularMissionPanel::CheckCondition(Json_Client_DailyMission* main) {
  // Switched off first, since the check runs again on each change and the return below has to
  // leave them off.
  for (engine::GameObject* o : {_effectLight, _effectTwinkle, _complete}) o->SetActive(false);
  const int32_t needed = Needed();
  int32_t claimed = 0;
  for (const Box_RegularMission* box : ShownBoxes())
    if (RowState(box) == State(MissionState::Complete)) ++claimed;
  // Claims beyond the need are not shown: 7 claimed of 5 reads 5/5.
  const int32_t shown = std::min(claimed, needed);
  _countTMP->SetText(fmt::format("{0}/{1}", shown, needed));
  _countTMP->color = _countColor[0];
  _missionProgress->fillAmount = needed > 0 ? static_cast<float>(shown) / static_cast<float>(needed) : 0.0f;
  // N parts need N - 1 dividers, so a need of 5 shows the first 4 marks.
  for (std::size_t i = 0; i < _segmentLists.size(); ++i)
    _segmentLists[i]->SetActive(static_cast<int32_t>(i) < needed - 1);
  if (claimed < needed || !main) return;
  if (main->State == State(MissionState::Complete)) {
    _complete->SetActive(true);
  } else {
    main->Complatable();
    _effectLight->SetActive(true);
    _effectTwinkle->SetActive(true);
  }
  // Reached in both cases, so the label reads as the bonus also once the main reward is taken.
  _countTMP->SetText(TranslateHandler::ReadText("Button_Bonus"));
  _countTMP->color = _countColor[1];
}

bool RegularMissionPanel::MainClaimable() const {
  return _clientData && _clientData->State == State(MissionState::Complatable) && !_clientData->IsClaimWaiting();
}

// Switching the object also starts or stops the countdown, through OnEnable and OnDisable.
void RegularMissionPanel::Enable() { gameObject()->SetActive(true); }

void RegularMissionPanel::Disable() { gameObject()->SetActive(false); }

// Does nothing until ListenTo has taken a record.
void RegularMissionPanel::ForcedCheckCondition() {
  if (_clientData) CheckCondition(_clientData.get());
}
