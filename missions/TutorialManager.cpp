/*
 * Gates input during a tutorial by a list of admitted keys, passes step starts and advances to the
 * scene's controller, and drives the guidance widgets. Both ends share EndCommon, which empties
 * the gate and hides guidance before observers are told. Clearing a content line saves it and then
 * sends its milestones. Named widgets are looked up on demand and held in handles until Clear
 * drops them. Lesson marks live in saved-time records, so a grant stays taken when its step
 * replays.
 */
#include "missions/TutorialManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialController.h"
#include "missions/guides/HighlightArea.h"
#include "missions/guides/TutorialNotice.h"
#include "missions/guides/UI_DragGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"

// The name is found by position, so this list must keep the order and length of the TutorialKey
// enum: Shop has value 2 and reads kNames[2]. A key inserted in the enum needs its name at the
// same place here.
std::string_view TutorialKeyName(TutorialKey key) {
  static constexpr std::array<std::string_view, 42> kNames{
      "None", "Library", "Shop", "PlaceFurniture", "Housing", "FoodMarketDesk", "ShopPopup", "OpenCookware",
      "UpgradeCookware", "IncomingBus", "EatFood", "GetFurnitureCoin", "CameraFollow", "HidePopup", "LevelUp",
      "GroundExpand", "PurchaseResident", "PurchaseResidentAreaBox", "InviteResident", "GivingGiftsToResidents",
      "Delivery", "ResidentTouchable", "ResidentHouseTouchable", "ResidentHousePopup", "ResidentHousePlace",
      "ShopSelectCategory", "ShopResidentFurnitureSet", "ShopFurnitureSet", "RandomPlayer", "EnterToDessertCafe",
      "CreateMergeItem", "ItemMerge", "ClearMergeMission", "CelebRecruit", "CelebUsingCookware", "SeasonPass",
      "Remodel", "RemodelingFever", "RemodelingDeco", "MergeShop", "MergeShopPurchase", "MergeEvent"};
  // The unsigned cast turns a negative value into a huge one, so the single upper bound check
  // covers both ends.
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

namespace {

const char* const kDeviceGuidePref = "ShowDeviceGuide";

// Empty text counts as blank, because all_of is true for an empty range. The character is taken as
// unsigned char since isspace is undefined for negative values.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

CameraController* Camera() { return Managers::Game().Camera.Get(); }

void SetCameraDrag(bool canDrag) {
  if (CameraController* cam = Camera()) cam->CanDragMove = canDrag;
}

}  // namespace

// The line is stored before the listener runs, so a listener that reads Trace() already finds it
// there.
void TutorialManager::WriteTrace(std::string line) {
  _trace.push_back(line);
  if (_traceListener) _traceListener(_trace.back());
}

// ---- gate

bool TutorialManager::ContainsKey(TutorialKey key) const {
  return std::find(_keyList.begin(), _keyList.end(), key) != _keyList.end();
}

bool TutorialManager::ContainsKeyByTouch(TutorialKey key) const {
  const bool contains = ContainsKey(key);
  if (engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector2 p = engine::Input::mousePosition();
    // The depth passed is the camera's z negated: a camera at z -10 gives 10, which reaches the z
    // = 0 plane when it looks straight along z.
    const engine::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, -cam->transform().position().z});
    Managers::Effect().PlayUIEffect(world.xy(), contains ? EffectType::Sole : EffectType::Warning, 1);
  }
  // Without a main camera the effect is left out, but the answer is the same.
  return contains;
}

bool TutorialManager::ShowWarningIconIfTutorial() const {
  if (!IsTutorial) return true;
  // None serves as the key to ask for, so the touch shows Warning and gives false unless a step
  // has put None itself in the list.
  return ContainsKeyByTouch(TutorialKey::None);
}

void TutorialManager::AddKey(TutorialKey key) {
  _keyList.push_back(key);
  WriteTrace("AddKey " + std::string(TutorialKeyName(key)));
}

void TutorialManager::DeleteKey(TutorialKey key) {
  // One entry goes per call: with Shop added twice, the first removal leaves Shop admitted and the
  // second closes it. An absent key changes nothing but is still traced.
  auto it = std::find(_keyList.begin(), _keyList.end(), key);
  const bool found = it != _keyList.end();
  if (found) _keyList.erase(it);
  WriteTrace("DeleteKey " + std::string(TutorialKeyName(key)) + (found ? "" : " (absent)"));
}

// ---- steps

void TutorialManager::StartTutorial(TutorialBase* tutorialBase, bool isReset) {
  // The keys of the previous step are dropped before the controller starts the new one, so keys
  // added during that start survive. They are dropped even when no controller is registered.
  _keyList.clear();
  if (TutorialController* controller = Controller.Get()) controller->StartTutorial(tutorialBase, isReset);
}

void TutorialManager::StartTutorial(int num) {
  _keyList.clear();
  WriteTrace("StartTutorial " + std::to_string(num));
  if (TutorialController* controller = Controller.Get()) controller->StartTutorial(num);
}

void TutorialManager::NextTutorial(bool isReset) {
  ++_nextCount;
  WriteTrace(std::string("NextTutorial ") + (isReset ? "true" : "false") + ", queued " +
             std::to_string(TutorialQueue.size()));
  // The notice is enabled before the controller acts, so an end reached inside that call can still
  // hide it through EndCommon. The queue size traced above is likewise the one before an action is
  // taken.
  if (TutorialNotice* notice = Notice.Get()) notice->Enable();
  if (TutorialController* controller = Controller.Get()) controller->NextTutorial(isReset);
}

// IsTutorial drops first, so whatever the later calls trigger already sees no running tutorial.
// eEndTutorial is invoked last, when the keys are empty, the guides are hidden and camera dragging
// is allowed again, so observers may start something new without this cleanup undoing it.
void TutorialManager::EndCommon() {
  IsTutorial = false;
  HideNotice();
  HideTouchGuide(false);
  HideGuideText();
  StopHighlight();
  _keyList.clear();
  SetCameraDrag(true);
  if (CameraController* cam = Camera()) cam->CameraNotFollow();
  UIManager& ui = Managers::UI();
  ui.HideCameraUI();
  ui.ShowCameraUI();
  Managers::Dialog().SetCanvasLayer(9);
  Managers::Observer().eEndTutorial.Invoke();
}

void TutorialManager::EndTutorial() {
  WriteTrace("EndTutorial");
  EndCommon();
  if (!IsTutorialPopupable) {
    // The preference defaults to 0, so the first full end on a device shows the guide popup and
    // stores 1; later ones start the offline reward instead. One end does not do both.
    if (engine::PlayerPrefs::GetInt(kDeviceGuidePref, 0) != 0) {
      Managers::OfflineReward().Init();
    } else {
      Managers::UI().ShowPopup("GuideDeviceChange");
      engine::PlayerPrefs::SetInt(kDeviceGuidePref, 1);
    }
  }
  // The bus is touched in the Main scene alone, and is set to Ready before the check for whether
  // it may come in.
  if (Managers::Scene().CurrentSceneType == SceneType::Main) {
    if (BusStation* bus = Managers::Purchaser().BusStation.Get()) {
      bus->SetBusState(BusIncomingState::Ready, true);
      bus->CheckBusIncomingable();
    }
  }
  // Saving follows the bus and popup work, so changes those calls make to saved data come before
  // it.
  if (ServerManager* server = Managers::Server()) server->AllSave();
  Managers::UI().CheckBanner();
}

// Neither the device guide, the offline reward nor the bus is touched here; the shared cleanup,
// the save and the banner check remain.
void TutorialManager::FirstEndTutorial() {
  WriteTrace("FirstEndTutorial");
  EndCommon();
  if (ServerManager* server = Managers::Server()) server->AllSave();
  Managers::UI().CheckBanner();
}

// Matches the whole line name and returns the guide event, if there is one, ahead of the start
// event. Tutorial_00_Content_00 gives guide_1 and StartTutorial_01, while Tutorial_07_Content_03
// gives just StartTutorial_12. The views point at string literals, so they outlive the call.
std::vector<std::string_view> TutorialManager::ClearEvents(std::string_view content) {
  struct Milestone {
    std::string_view line;
    std::string_view guide;
    std::string_view start;
  };
  // The array size is written out and must follow the number of rows: a spare slot would hold an
  // empty line name, which matches empty content.
  static constexpr std::array<Milestone, 17> kMilestones{{
      {"Tutorial_00_Content_00", "guide_1", "StartTutorial_01"},
      {"Tutorial_01_Content_00", "guide_2", "StartTutorial_02"},
      {"Tutorial_01_Content_06", "guide_3", "StartTutorial_03"},
      {"Tutorial_02_Content_00", "guide_4", "StartTutorial_04"},
      {"Tutorial_02_Content_07", "guide_5", "StartTutorial_05"},
      {"Tutorial_03_Content_00", "guide_6", "StartTutorial_06"},
      {"Tutorial_04_Content_00", "guide_7", "StartTutorial_07"},
      {"Tutorial_04_Content_04", "guide_8", "StartTutorial_08"},
      {"Tutorial_05_Content_00", "guide_9", "StartTutorial_09"},
      {"Tutorial_06_Content_00", "guide_10", "StartTutorial_10"},
      {"Tutorial_07_Content_00", "guide_11", "StartTutorial_11"},
      {"Tutorial_07_Content_03", "", "StartTutorial_12"},
      {"Tutorial_25_Content_00", "", "RemodelingTutorial_01"},
      {"Tutorial_26_Content_00", "", "RemodelingTutorial_02"},
      {"Tutorial_27_Content_00", "", "RemodelingTutorial_03"},
      {"Tutorial_28_Content_00", "", "RemodelingTutorial_04"},
      {"Tutorial_28_Content_04", "", "RemodelingTutorial_05"},
  }};
  for (const Milestone& m : kMilestones) {
    if (m.line != content) continue;
    std::vector<std::string_view> events;
    if (!m.guide.empty()) events.push_back(m.guide);
    events.push_back(m.start);
    return events;
  }
  return {};
}

void TutorialManager::CheckTutorialClear(std::string_view content) {
  if (IsBlank(content)) return;
  auto record = DataFinder::General().FindClientTutorialCodeNameBy(content);
  // An unknown line or one already clear stops here, so repeated calls neither save again nor send
  // the events twice. A line that a reset has opened passes again.
  if (!record || record->Clear) return;
  record->Clear = true;
  Managers::Data().Save(StorableDataType::Tutorial, false);
  SDKManager* sdk = Managers::Sdk();
  for (std::string_view name : ClearEvents(content))
    if (sdk) sdk->SendEvent(std::string(name), true, true);
}

void TutorialManager::SetTutorialSkip(bool active) {
  // The flag is kept here even when no controller is registered to show the button.
  IsTutorialSkipShown = active;
  if (TutorialController* controller = Controller.Get()) controller->SetTutorialSkip(active);
}

void TutorialManager::StartTutorialSkip() { Managers::Dialog().Skip(); }

// ---- guidance

void TutorialManager::ShowTouchGuide(engine::GameObject* target, float spacing, float size, float offsetX,
                                     float offsetY, std::string_view key, bool autoHide, bool camLock,
                                     bool showHand, TouchGuideDir dir) {
  // The scene is searched by name while the handle is empty; a found widget is reused for later
  // guides.
  if (!_touchGuideUI)
    if (engine::GameObject* layer = engine::GameObject::FindGlobal(kTouchGuideName))
      _touchGuideUI = layer->GetComponent<UI_TouchGuide>();
  UI_TouchGuide* layer = _touchGuideUI.Get();
  if (!layer || !target) return;
  layer->SetGuide(target, spacing, size, offsetX, offsetY, key, autoHide, camLock, showHand, dir);
}

void TutorialManager::HideTouchGuide(bool isGuide) {
  // Unlike the show path, this searches on each call and falls back to the object held from before
  // when the search finds nothing. Disable is sent by name, with isGuide as its argument, so the
  // name must stay in step with the one registered in RegisterTutorialTypes.
  if (engine::GameObject* found = engine::GameObject::FindGlobal(kTouchGuideName)) _touchGuideObject = found;
  if (engine::GameObject* layer = _touchGuideObject.Get()) layer->SendMessage("Disable", isGuide);
}

UI_TutorialGuideText* TutorialManager::GuideTextUI() {
  if (!_tutorialGuideTextUI)
    if (engine::GameObject* box = engine::GameObject::FindGlobal(kGuideTextName))
      _tutorialGuideTextUI = box->GetComponent<UI_TutorialGuideText>();
  return _tutorialGuideTextUI.Get();
}

void TutorialManager::ShowGuideText(engine::Vector3 pos, int index) {
  // The notice is hidden even when the scene has no text box.
  HideNotice();
  if (UI_TutorialGuideText* box = GuideTextUI()) {
    box->Init(index);
    box->SetPos(pos);
  }
}

void TutorialManager::ShowGuideTextWithAnchor(engine::Vector3 pos, int index) {
  HideNotice();
  if (UI_TutorialGuideText* box = GuideTextUI()) {
    box->Init(index);
    box->SetAnchorPos(pos.xy());
  }
}

void TutorialManager::ShowGuideTextWithTarget(engine::GameObject* target, int index, float offsetX, float offsetY) {
  HideNotice();
  if (UI_TutorialGuideText* box = GuideTextUI()) {
    box->Init(index);
    // With a null target the text for index is still set, but the box is not placed anew.
    if (target) box->SetTargetPos(target, offsetX, offsetY);
  }
}

void TutorialManager::HideGuideText() {
  if (UI_TutorialGuideText* box = GuideTextUI()) box->Disable();
}

namespace {
// The drag guide, looked up by name the first time and kept.
UI_DragGuide* FindDragGuide(engine::Handle<UI_DragGuide>& held) {
  if (!held)
    if (engine::GameObject* found = engine::GameObject::FindGlobal(TutorialManager::kDragGuideName))
      held = found->GetComponent<UI_DragGuide>();
  return held.Get();
}
}  // namespace

void TutorialManager::ShowDragGuide(engine::Vector3 startPos, engine::Vector3 endPos, const std::string& spriteName,
                                    float size) {
  UI_DragGuide* guide = FindDragGuide(_dragGuideUI);
  if (!guide) return;
  // An empty sprite name leaves the pointer null, and the guide receives it that way.
  ResourceManager::SpritePtr sprite;
  if (!spriteName.empty()) sprite = Managers::Resource().GetSprite(AtlasType::Icon, spriteName);
  guide->Set(startPos, endPos, sprite, size);
}

void TutorialManager::ShowDragGuide(engine::GameObject* from, engine::GameObject* to, const std::string& spriteName,
                                    float size) {
  // With either end missing, a guide already showing is left as it was.
  if (!from || !to) return;
  ShowDragGuide(from->transform().position(), to->transform().position(), spriteName, size);
  // The positions are read once for Set; the two objects are handed over afterwards through the
  // same held guide.
  if (UI_DragGuide* guide = FindDragGuide(_dragGuideUI)) guide->SetEnds(from, to);
}

void TutorialManager::HideDragGuide() {
  if (UI_DragGuide* guide = FindDragGuide(_dragGuideUI)) guide->Disable();
}

// The member HighlightArea hides the class of the same name inside this class, hence the leading
// :: on the type. The hole is set before Enable, so the area does not come up with the previous
// one.
void TutorialManager::StartHighlight(engine::GameObject* target, engine::Vector2 size) {
  ::HighlightArea* area = HighlightArea.Get();
  if (!area || !target) return;
  area->SetHole(target, size);
  area->Enable();
}

void TutorialManager::StartHighlight(engine::Vector3 position, engine::Vector2 size) {
  if (::HighlightArea* area = HighlightArea.Get()) {
    area->SetHole(position, size);
    area->Enable();
  }
}

void TutorialManager::StopHighlight() {
  if (::HighlightArea* area = HighlightArea.Get()) area->Disable();
}

void TutorialManager::HideNotice() {
  if (TutorialNotice* notice = Notice.Get()) notice->Disable();
}

// The controller, the highlight area, the keys and the action queue are not touched here.
void TutorialManager::Clear() {
  _touchGuideUI = nullptr;
  _touchGuideObject = nullptr;
  _tutorialGuideTextUI = nullptr;
  _dragGuideUI = nullptr;
  Notice = nullptr;
}

namespace {

std::string LessonMarkName(std::string_view key) { return "Lesson_" + std::string(key); }

}  // namespace

int32_t TutorialManager::LessonMark(std::string_view key) const {
  // The false argument asks for an existing row, and a missing one reads as 0; SetLessonMark
  // passes true to get a row it can write.
  auto row = DataFinder::General().FindSavedTimeBy(LessonMarkName(key), false);
  return row ? row->SavedTime : 0;
}

void TutorialManager::SetLessonMark(std::string_view key, int32_t value) {
  // An unchanged value costs no save. Setting 0 for a key without a row also ends here, so no row
  // is made for it.
  if (LessonMark(key) == value) return;
  DataFinder::General().FindSavedTimeBy(LessonMarkName(key), true)->SavedTime = value;
  Managers::Data().Save(StorableDataType::SavedTime, false);
  WriteTrace("lesson mark " + std::string(key) + " " + std::to_string(value));
}

// The mark is saved before true is returned, so the caller hands out its goods after the grant is
// recorded. For DeliveryPiece the first call moves the mark from 0 to 1 and gives true; a replay
// finds 1 and gives false.
bool TutorialManager::TakeLessonGrant(std::string_view key) {
  if (LessonGrantTaken(key)) {
    WriteTrace("lesson grant " + std::string(key) + " handed out already");
    return false;
  }
  SetLessonMark(key, 1);
  return true;
}
