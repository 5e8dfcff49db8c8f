/*
 * Fills the order column from saved rows and keeps the pools behind it. Init picks the normal or
 * the event list by the board's type, and both paths meet in Init_Mission, which hides every card,
 * then takes one per row from the pool and loads or draws its order. The column's order lives in
 * the cards' sibling index, not in the pool list, so a card can move without the pool changing.
 */
#include "merge/ui/MergeMissionView.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "merge/MergeEventData.h"
#include "merge/board/MergeBoard.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeMission.h"
#include "merge/ui/MergeMissionItem.h"

namespace {
constexpr float kCardSpacing = 260;
}

void MergeMissionView::Awake() { Managers::Observer().eMergeLevelUp.Add(this, [this] { Init(); }); }

void MergeMissionView::OnDestroy() {
  // Managers may already be gone when this component is destroyed.
  if (Managers::Instance()) Managers::Observer().eMergeLevelUp.Remove(this);
}

void MergeMissionView::Init() {
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  if (board && board->BoardType() == MergeBoardType::Event) Init_EventMission();
  else Init_NormalMission();
}

void MergeMissionView::Init_NormalMission() {
  _currentMergeMissionList = Managers::Data().Client_MergeMission;
  Init_Mission();
}

// With no event data the list stays empty, so the column shows no card.
void MergeMissionView::Init_EventMission() {
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  _currentMergeMissionList.clear();
  if (board && board->MergeEventData()) _currentMergeMissionList = board->MergeEventData()->Client_MergeMissionList;
  Init_Mission();
}

int32_t MergeMissionView::MissionQtyForLevel(int32_t level) {
  if (level < 3) return 1;
  if (level <= 5) return 2;
  if (level <= 10) return 3;
  return 4;
}

int32_t MergeMissionView::GetMergeMissionQty() const {
  MergeBoardView* view = _mergeBoard.Get();
  return MissionQtyForLevel(view && view->Board() ? view->Board()->Level() : 1);
}

void MergeMissionView::Init_Mission() {
  // Hiding every card first frees the whole pool, as CreateMissionBox hands out cards that are not
  // active.
  for (MergeMission* card : _missionList) card->gameObject()->SetActive(false);
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  const bool event = board && board->BoardType() == MergeBoardType::Event && board->MergeEventData();
  const std::string code = event ? board->MergeEventData()->MergeEventCode : "Normal";
  // The level sets the wish and the saved rows the limit: level 7 asks for 3 cards, but with 2
  // rows only 2 appear.
  const int32_t qty = std::min<int32_t>(GetMergeMissionQty(), static_cast<int32_t>(_currentMergeMissionList.size()));
  for (int32_t i = 0; i < qty; ++i) {
    const auto& row = _currentMergeMissionList[static_cast<size_t>(i)];
    if (!row) continue;
    MergeMission* card = CreateMissionBox();
    if (!card) return;
    // The card must be active before the next round of the loop, or CreateMissionBox would return
    // the same one again.
    card->gameObject()->SetActive(true);
    card->Init(this, row, code, event ? MergeBoardType::Event : MergeBoardType::Normal);
    // A row without a first item, blank or the text "null", holds no order yet, so the card draws
    // a new one.
    if (row->Item_01.empty() || row->Item_01 == "null") card->SetMission();
    else card->LoadMission(*row);
    card->CheckCondition();
  }
  Layout();
}

MergeMission* MergeMissionView::CreateMissionBox() {
  for (MergeMission* card : _missionList)
    if (!card->gameObject()->activeSelf()) return card;
  engine::GameObject* content = _mergeMissionContent.Get();
  if (!content) return nullptr;
  MergeMission* card = MergeMission::Make(content, _mergeBoard.Get());
  _missionList.push_back(card);
  card->gameObject()->SetName("MergeMission_" + engine::text::FormatInt(static_cast<int64_t>(_missionList.size())));
  return card;
}

// Returns an item that is not yet activated: until the caller enables it, the next call finds the
// same one. Null when the card has no Content.
MergeMissionItem* MergeMissionView::GetMergeMissionItem(MergeMission& mission) {
  engine::GameObject* content = mission.Content.Get();
  if (!content) return nullptr;
  // The place follows from the items the card already lists: the first lands at x = -45, the
  // second at 95 - 45 = 50.
  const engine::Vector2 at{static_cast<float>(mission.Items().size()) * 95.0f - 45.0f, 0};
  for (MergeMissionItem* item : _missionItemList)
    if (!item->IsActivated()) {
      item->gameObject()->transform().SetParent(&content->transform(), false);
      item->gameObject()->transform().SetLocalScale({1, 1, 1});
      if (auto* rt = item->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = at;
      return item;
    }
  MergeMissionItem* item = MergeMissionItem::Make(content);
  if (auto* rt = item->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = at;
  _missionItemList.push_back(item);
  return item;
}

void MergeMissionView::Show() {
  auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  group->alpha = 1;
  group->interactable = true;
}

void MergeMissionView::Hide() {
  auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
}

std::vector<MergeMission*> MergeMissionView::ActiveMissions() const {
  std::vector<MergeMission*> cards;
  for (MergeMission* card : _missionList)
    if (card->gameObject()->activeSelf()) cards.push_back(card);
  // Pool order is creation order, so the cards are sorted by sibling index to follow MoveToEnd.
  std::sort(cards.begin(), cards.end(), [](MergeMission* a, MergeMission* b) {
    return a->gameObject()->transform().GetSiblingIndex() < b->gameObject()->transform().GetSiblingIndex();
  });
  return cards;
}

void MergeMissionView::MoveToEnd(MergeMission& mission) {
  mission.gameObject()->transform().SetAsLastSibling();
  Layout();
}

// Hidden cards take no place: three shown cards stand at y = 0, -260 and -520.
void MergeMissionView::Layout() {
  const std::vector<MergeMission*> cards = ActiveMissions();
  for (size_t i = 0; i < cards.size(); ++i)
    if (auto* rt = cards[i]->gameObject()->GetComponent<engine::ui::RectTransform>())
      rt->anchoredPosition = {0, -static_cast<float>(i) * kCardSpacing};
}
