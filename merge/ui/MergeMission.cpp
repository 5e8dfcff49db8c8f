/*
 * Runs one order card: it draws the wanted items, compares them with the board, pays the reward
 * and handles the timed reroll. Init ties the card to its saved record and timer; SetMission then
 * draws a new order, or LoadMission rebuilds the saved one. Each eMergeItemChanged event leads to
 * CheckCondition, which decides whether the complete button shows. Completing an order removes the
 * matching items and draws the next order, while a reroll draws it at once and keeps it behind the
 * waiting face until the timer ends. IsReroll in the shared record tells which face applies.
 */
#include "merge/ui/MergeMission.h"

#include <algorithm>

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/UIManager.h"
#include "core/hud/UI_Currency.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeSlot.h"
#include "merge/popups/Popup_MergeMissionAds.h"
#include "merge/popups/Popup_MergeMissionReroll.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeMissionItem.h"
#include "merge/ui/MergeMissionView.h"
#include "merge/ui/UI_EventCurrency.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_MergeMission.h"

namespace {

MergeItemCategory CategoryOfName(const std::string& name) {
  // An empty, "null" or unknown name gives None, the same value SetMission passes when it excludes
  // nothing.
  if (name.empty() || name == "null") return MergeItemCategory::None;
  const auto type = Murkhollow::Utils::EnumUtility::FindMember<MergeItemType>(name);
  return type ? MergeDataHandler::CategoryOf(*type) : MergeItemCategory::None;
}

void Tint(const engine::Handle<engine::ui::Image>& image, const char* html) {
  engine::Color color;
  // A missing image or a colour text that does not parse leaves the present colour as it is.
  if (engine::ui::Image* i = image.Get(); i && engine::Color::TryParseHtmlString(html, color)) i->color = color;
}

bool GateRefuses() {
  TutorialManager& tutorial = Managers::Tutorial();
  return tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None);
}

}  // namespace

void MergeMission::Awake() {
  // Any change of the board's items re-evaluates this card, so the code that moves items need not
  // know the cards.
  Managers::Observer().eMergeItemChanged.Add(this, [this] { CheckCondition(); });
  if (engine::GameObject* body = gameObject()->transform().childCount() > 0
                                     ? gameObject()->transform().GetChild(0)->gameObject()
                                     : nullptr) {
    // The first child is scaled, not the card itself. The tween is kept after it finishes and
    // starts paused, so each completed order can replay it.
    _spawnTween = engine::tween::Scale(body->transform(), 1.0f, kSpawnSeconds);
    _spawnTween->SetTarget(body)->SetAutoKill(false);
    _spawnTween->Pause();
  }
}

void MergeMission::OnDestroy() {
  // At shutdown the managers may be gone before the card, so the observer is reached only while
  // they exist.
  if (Managers::Instance()) Managers::Observer().eMergeItemChanged.Remove(this);
  // With auto-kill off the tween does not end by itself and would outlive its target.
  if (_spawnTween) _spawnTween->Kill();
}

void MergeMission::Init(MergeMissionView* mergeMissionView, std::shared_ptr<Json_Client_MergeMission> data, std::string eventCode,
                        MergeBoardType boardType) {
  _mergeMissionView = mergeMissionView;
  _data = std::move(data);
  _eventCode = std::move(eventCode);
  _boardType = boardType;
  // Comes last because the timer's name and the choice of face need the record and board type set
  // above.
  SetTimeKeeper();
}

std::string MergeMission::TimerName() const {
  // The prefix keeps equal indices apart: card 2 uses "MergeMission_2" on an ordinary board and
  // "EventMergeMission_2" on an event board.
  return (_boardType == MergeBoardType::Event ? "EventMergeMission_" : "MergeMission_") +
         engine::text::FormatInt(_data ? _data->Index : 0);
}

void MergeMission::SetTimeKeeper() {
  if (!_timeKeeper) _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
  TimeKeeper* keeper = _timeKeeper.Get();
  if (!keeper || !_data) return;
  const std::string name = TimerName();
  // The card may still be counting for an earlier record, so it is released before the keeper
  // takes the new name.
  keeper->Unbind();
  keeper->Init(name, kRerollTime);
  keeper->eElapsed.RemoveAllOf(this);
  keeper->eTimeCompleted.RemoveAllOf(this);
  keeper->eElapsed.Add(this, [this] { UpdateTimeText(); });
  keeper->eTimeCompleted.Add(this, [this] { TimeCompleted(); });
  // A card saved while waiting goes on waiting, with the time away applied first; any other card
  // opens on its order with the timer stopped.
  if (_data->IsReroll) {
    keeper->ApplyUnixTime();
    PerformRerollPanel();
  } else {
    PerformMissionPanel();
  }
}

void MergeMission::PerformRerollPanel() {
  // The flag, the visible face and the timer change together here and in PerformMissionPanel;
  // CheckCondition relies on the flag to refuse completion while waiting.
  if (_data) _data->IsReroll = true;
  if (engine::GameObject* face = _missionPanel.Get()) face->SetActive(false);
  if (engine::GameObject* face = _rerollPanel.Get()) face->SetActive(true);
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->Bind();
  UpdateTimeText();
}

void MergeMission::PerformMissionPanel() {
  if (_data) _data->IsReroll = false;
  if (engine::GameObject* face = _missionPanel.Get()) face->SetActive(true);
  if (engine::GameObject* face = _rerollPanel.Get()) face->SetActive(false);
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->Unbind();
}

void MergeMission::ClearItems() {
  // The item views are disabled, not deleted; the list only points to them.
  for (MergeMissionItem* item : _mergeMissionItemList) item->Disable();
  _mergeMissionItemList.clear();
}

int32_t MergeMission::BoardLevel() const {
  MergeBoardView* view = _mergeBoard.Get();
  // Without a board the card draws its items as for level 1.
  return view && view->Board() ? view->Board()->Level() : 1;
}

void MergeMission::SetMission() {
  if (!_data) return;
  ClearItems();
  _data->IsSpecial = engine::Random::value() < kSpecialChance;
  // The first card starts with a fixed pair as long as its record names no item; later orders are
  // random.
  if (_data->Index == 1 && _data->Item_01.empty()) {
    AddMergeMissionItem(MergeItemType::Brown_03);
    AddMergeMissionItem(MergeItemType::Green_01);
  } else {
    // The old categories are read before the names are cleared, because the draw below may have to
    // avoid them.
    const MergeItemCategory old1 = CategoryOfName(_data->Item_01);
    const MergeItemCategory old2 = CategoryOfName(_data->Item_02);
    _data->Item_01.clear();
    // Save writes only the names of items that exist, so without this a one-item order would keep
    // the old second name.
    _data->Item_02.clear();
    // The upper bound is exclusive, so an order wants one or two items.
    const int count = engine::Random::Range(1, 3);
    // One draw decides for both items: 0.3 excludes each item's old category, 0.7 excludes
    // neither.
    const float r = engine::Random::value();
    AddRandomItem(r < 0.5f ? old1 : MergeItemCategory::None);
    if (count == 2) AddRandomItem(r < 0.5f ? old2 : MergeItemCategory::None);
  }
  SetRandomMissionGiver();
  // The reward needs the finished item list and the special flag, and Save copies its names from
  // the same list, so both follow the draw.
  SetReward();
  Save();
}

void MergeMission::AddRandomItem(MergeItemCategory excluded) {
  const MergeItemType type = DataFinder::Merge().GetRandomItemForLevel(BoardLevel(), excluded, _eventCode, _boardType);
  // When the finder returns None nothing is added, so an order may end up shorter than drawn.
  if (type != MergeItemType::None) AddMergeMissionItem(type);
}

void MergeMission::AddMergeMissionItem(MergeItemType type) {
  MergeMissionItem* item = _mergeMissionView ? _mergeMissionView->GetMergeMissionItem(*this) : nullptr;
  if (!item) return;
  item->Init(type);
  item->Enable();
  // Starts unmarked; the next CheckCondition marks it if the board holds a match.
  item->Completable(false);
  _mergeMissionItemList.push_back(item);
}

void MergeMission::SetRandomMissionGiver() {
  if (!_data) return;
  _data->CharacterName = MissionGiver[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(MissionGiver.size())))];
  ShowGiver();
}

void MergeMission::ShowGiver() {
  if (engine::ui::Image* image = _profileImage.Get(); image && _data) image->sprite = "Icon_ProfileImage_" + _data->CharacterName;
}

void MergeMission::SetReward() {
  int32_t sum = 0;
  for (MergeMissionItem* item : _mergeMissionItemList) sum += MergeDataHandler::LevelOf(item->Type());
  // Items of levels 3 and 1 pay 4, or 12 on a special order. The value is not stored but worked
  // out again whenever an order is loaded.
  _rewardValue = _data && _data->IsSpecial ? sum * 3 : sum;
  MergeBoardView* view = _mergeBoard.Get();
  const std::string key = view && view->Board() ? view->Board()->RewardIconKey() : std::string();
  if (engine::ui::Text* label = _rewardValueTMP.Get()) label->SetText(key + "+" + engine::text::FormatInt(_rewardValue));
}

// Rebuilds the card without drawing or saving an order. Only the item names come from the
// parameter; the giver and special flag are read from _data, so Init has to run first.
void MergeMission::LoadMission(const Json_Client_MergeMission& data) {
  ClearItems();
  for (const std::string* name : {&data.Item_01, &data.Item_02}) {
    if (name->empty()) continue;
    const auto type = Murkhollow::Utils::EnumUtility::FindMember<MergeItemType>(*name);
    // Names that match no item type are skipped instead of failing the whole order.
    if (type && *type != MergeItemType::None) AddMergeMissionItem(*type);
  }
  SetSavedMissionGiver();
  SetReward();
}

void MergeMission::SetSavedMissionGiver() {
  if (!_data) return;
  // A record without a giver gets a random one; this path does not store it by itself.
  if (_data->CharacterName.empty()) SetRandomMissionGiver();
  else ShowGiver();
}

void MergeMission::SetTutorial() {
  // Replaces only the displayed order; the item names in the record stay as they were, since Save
  // is not called.
  ClearItems();
  AddMergeMissionItem(MergeItemType::Brown_03);
  SetReward();
  CheckCondition();
}

void MergeMission::Save() {
  if (!_data) return;
  if (_mergeMissionItemList.size() > 0) _data->Item_01 = std::string(MergeItemTypeName(_mergeMissionItemList[0]->Type()));
  if (_mergeMissionItemList.size() > 1) _data->Item_02 = std::string(MergeItemTypeName(_mergeMissionItemList[1]->Type()));
  // Event orders are stored under their event code, ordinary ones with the player's other data.
  if (_boardType == MergeBoardType::Event) Managers::MergeEvent().Save_MergeMission(_eventCode, *_data);
  else Managers::Data().Save(StorableDataType::MergeMission, false);
}

void MergeMission::CheckCondition() {
  // Cards switched off are skipped, so whoever shows one again has to have it checked afterwards.
  if (!gameObject()->activeSelf()) return;
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  if (!board) return;
  std::vector<MergeItem*> owned = board->GetOwnedActiveMergeItems();
  // An order without items is never completable, although the loop below would find nothing
  // missing.
  bool all = !_mergeMissionItemList.empty();
  for (MergeMissionItem* wanted : _mergeMissionItemList) {
    auto it = std::find_if(owned.begin(), owned.end(), [&](MergeItem* item) { return item->Type() == wanted->Type(); });
    const bool found = it != owned.end();
    // A board item counts once: if two of the same type are wanted and one is owned, only the
    // first is marked. The vector is a local list, so the board itself is unchanged.
    if (found) owned.erase(it);
    wanted->Completable(found);
    all = all && found;
  }
  _isCompletable = all && _data && !_data->IsReroll;
  if (engine::GameObject* button = _completeBtn.Get()) button->SetActive(_isCompletable);
  // The reward label gives way to the complete button and returns when the order can no longer be
  // served.
  if (engine::ui::Text* label = _rewardValueTMP.Get()) label->gameObject()->SetActive(!_isCompletable);
  SetPanelColor();
}

void MergeMission::SetPanelColor() {
  const bool special = _data && _data->IsSpecial;
  Tint(_charPanel, special ? "#FFCA6A" : "#E4D6E1");
  Tint(_boxBg, special ? "#FAF7BA" : "#F8F5F0");
  // Being completable outranks being special, so a special order that is ready also gets the green
  // outline.
  Tint(_outLine, _isCompletable ? "#9EDD55" : special ? "#FF894D" : "#9C9EC2");
}

void MergeMission::OnCompleteButtonClicked() {
  if (!_isCompletable) return;
  // Cleared before anything is paid, so a second click on the same order returns at once.
  _isCompletable = false;
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  if (!board) return;
  // The payment comes before SetMission, which overwrites _rewardValue with the next order's
  // reward.
  if (_boardType == MergeBoardType::Event) {
    Managers::MergeEvent().GainToken(_eventCode, _rewardValue, _eventCode + "_MergeMissionClear");
    if (UI_EventCurrency* counter = Managers::UI().EventCurrency.Get())
      counter->Shot(engine::BigNumber(_rewardValue), gameObject());
  } else {
    Managers::Game().GainMoney(MoneyType::CoffeeBeans, engine::BigNumber(_rewardValue), "MergeMissionClear", gameObject());
  }
  std::vector<MergeItem*> owned = board->GetOwnedActiveMergeItems();
  for (MergeMissionItem* wanted : _mergeMissionItemList) {
    // Uses the same one-to-one matching as CheckCondition, on a fresh list, so each wanted item
    // takes a different board item.
    auto it = std::find_if(owned.begin(), owned.end(), [&](MergeItem* item) { return item->Type() == wanted->Type(); });
    if (it == owned.end()) continue;
    MergeItem* item = *it;
    owned.erase(it);
    if (MergeSlot* slot = item->CurrentSlot) {
      slot->UnbindMergeItemForEmpty();
      // The slot re-evaluates itself once it is empty, before its former item is disabled.
      slot->CheckCondition();
    }
    item->Disable();
  }
  SetMission();
  // Repaints for the new order, whose special flag may differ, with the completable outline gone.
  SetPanelColor();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::ClearMergeMission)) {
    tutorial.DeleteKey(TutorialKey::ClearMergeMission);
    tutorial.NextTutorial(false);
  }
  if (_mergeMissionView) _mergeMissionView->MoveToEnd(*this);
  if (engine::GameObject* body = gameObject()->transform().childCount() > 0
                                     ? gameObject()->transform().GetChild(0)->gameObject()
                                     : nullptr) {
    // Shrunk to nothing before the tween restarts, so the new order grows into view. Depth stays
    // at 1.
    body->transform().SetLocalScale({0, 0, 1});
    if (_spawnTween) _spawnTween->Restart();
  }
  Managers::Mission().ReceiveReport("Merge_Mission_Clear", 1, true);
  // Raised after the next order is in place, so the cards are checked against the board without
  // the delivered items.
  ObserverManager::Raise(Managers::Observer().eMergeItemChanged);
  board->CheckAllCondition();
}

void MergeMission::OnRerollButtonClicked() {
  PlayButtonSound();
  if (GateRefuses()) return;
  engine::Handle<MergeMission> self(this);
  Managers::UI().ShowPopupThen<Popup_MergeMissionReroll>("MergeMissionReroll", [self](auto& reroll) {
    // The reroll starts from the popup's hide callback, not from the click, and is dropped if the
    // card has gone by then.
    reroll._onHided = [self] {
      if (MergeMission* card = self.Get()) card->StartReroll();
    };
  });
}

void MergeMission::OnShowAdsButtonClicked() {
  PlayButtonSound();
  if (GateRefuses()) return;
  engine::Handle<MergeMission> self(this);
  Managers::UI().ShowPopupThen<Popup_MergeMissionAds>("MergeMissionAds", [self](Popup_MergeMissionAds& ads) {
    // The popup may open after the card was destroyed, so the handle is tested before it is passed
    // on.
    if (self) ads.Init(self.Get());
  });
}

void MergeMission::StartReroll() {
  // Reset before the waiting face binds the keeper, so the wait runs its full length.
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->ResetTime();
  PerformRerollPanel();
  // The new order is drawn while the wait begins. IsReroll is already set, so the save inside
  // SetMission stores the order and the waiting state together.
  SetMission();
  CheckCondition();
}

void MergeMission::ReduceRerollTime() {
  // Takes off the whole interval, which is at least the time still left.
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->ReduceTime(kRerollTime);
}

void MergeMission::TimeCompleted() {
  PerformMissionPanel();
  // Must follow PerformMissionPanel: with IsReroll still set, even an order the board can serve
  // would not become completable.
  CheckCondition();
  if (!_data) return;
  if (_boardType == MergeBoardType::Event) Managers::MergeEvent().Save_MergeMission(_eventCode, *_data);
  else Managers::Data().Save(StorableDataType::MergeMission, false);
}

void MergeMission::UpdateTimeText() {
  TimeKeeper* keeper = _timeKeeper.Get();
  engine::ui::Text* label = _timeTMP.Get();
  if (!keeper || !label) return;
  // Held at zero so a keeper that has run past the interval does not show a negative time.
  const int32_t left = std::max(0, kRerollTime - keeper->ElapsedTime());
  label->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromWholeSeconds(left)));
}

void MergeMission::CheckBoardSlotCondition() {
  if (MergeBoardView* view = _mergeBoard.Get())
    if (MergeBoard* board = view->Board()) board->CheckAllCondition();
}

// Builds the card's objects and returns it inactive and without an order. The caller still has to
// call Init, give it an order and switch it on.
MergeMission* MergeMission::Make(engine::GameObject* parent, MergeBoardView* board) {
  using namespace popup_layout;
  // Three rows: the giver and the wanted items, the reward or the serve button, the reroll.
  constexpr engine::Vector2 kCard{300, 240};
  auto card = engine::GameObject::CreateDetached("MergeMission");
  card->SetLayer(parent->layer());
  engine::GameObject* go = engine::GameObject::Attach(std::move(card), parent);
  go->SetActive(false);
  go->AddComponent<engine::ui::RectTransform>()->sizeDelta = kCard;
  // SetTimeKeeper looks the keeper up on this same object, so it has to be added here.
  go->AddComponent<TimeKeeper>();
  // The body is created before the MergeMission component and has to stay the first child, because
  // the spawn tween and the completion code reach it as child 0.
  engine::GameObject* body = AddPanel(go, "Body", {0, 0}, kCard);
  auto* mission = go->AddComponent<MergeMission>();
  mission->_mergeBoard = board;
  mission->_boxBg = AddImage(body, "Bg", {0, 0}, kCard, "Merge_OrderCard");
  // Four units larger than the card in each direction, 304 by 244, so a border of two units shows
  // on every side.
  mission->_outLine = AddImage(body, "Outline", {0, 0}, {kCard.x + 4, kCard.y + 4}, "Merge_OrderOutline");
  engine::GameObject* face = AddPanel(body, "MissionPanel", {0, 0}, kCard);
  mission->_missionPanel = face;
  mission->_charPanel = AddImage(face, "CharPanel", {-100, 55}, {90, 90}, "Merge_OrderGiver");
  mission->_profileImage = AddImage(face, "Profile", {-100, 55}, {80, 80}, "");
  mission->Content = AddPanel(face, "Content", {45, 55}, {190, 90});
  mission->_rewardValueTMP = AddLabel(face, "Txt_Reward", {-100, -25}, {120, 50});
  engine::Handle<MergeMission> self(mission);
  // Wraps a method in a callback that holds a handle, so a press after the card has gone does
  // nothing.
  auto on = [self](void (MergeMission::*method)()) {
    return [self, method] {
      if (MergeMission* m = self.Get()) (m->*method)();
    };
  };
  auto sized = [](engine::ui::Button* button, engine::Vector2 size) {
    button->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta = size;
    // The label is kept 10 units smaller than its button: 180 by 60 leaves 170 by 50 for the text.
    if (engine::GameObject* label = button->gameObject()->FindChild("Txt_Label"))
      label->GetComponent<engine::ui::RectTransform>()->sizeDelta = {size.x - 10, size.y - 10};
    return button->gameObject();
  };
  mission->_completeBtn =
      sized(AddButton(face, "Btn_Complete", {50, -25}, "Merge_Complete", on(&MergeMission::OnCompleteButtonClicked)), {180, 60});
  // Stays hidden until CheckCondition finds the order completable.
  mission->_completeBtn->SetActive(false);
  sized(AddButton(face, "Btn_Reroll", {0, -90}, "Merge_Reroll", on(&MergeMission::OnRerollButtonClicked)), {280, 50});
  // The waiting face shares the body with the order face, so both scale with the spawn tween.
  engine::GameObject* waiting = AddPanel(body, "RerollPanel", {0, 0}, kCard);
  mission->_rerollPanel = waiting;
  mission->_timeTMP = AddLabel(waiting, "Txt_Time", {0, 50}, {260, 60});
  AddButton(waiting, "Btn_AD", {0, -50}, "Merge_AD", on(&MergeMission::OnShowAdsButtonClicked));
  waiting->SetActive(false);
  return mission;
}
