/*
 * Runs the furniture mission of a resident's house: what is placed, what can be placed, and the
 * reward for finishing. Init collects the pieces and the mission record from the loaded scenes and
 * data, and builds one box per piece; ProcessUpdates later redraws from that same state. PlaceAll
 * chooses boxes and leaves the placing to the confirm popup, which calls ProcessUpdates back.
 * OnGainReward pays either reward and both ways finish in EarnComplete, which marks the record,
 * saves it and shows the gain.
 */
#include "housing/residents/house/Popup_ResidentHouse.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/scene/FindInScenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/ResidentManager.h"
#include "housing/popups/ListCells.h"
#include "housing/residents/house/Box_ResidentHouse.h"
#include "housing/residents/house/Popup_ResidentFurniturePlaceConfirm.h"
#include "housing/residents/house/ResidentHouse.h"
#include "housing/residents/house/ResidentHouseFurniture.h"
#include "housing/residents/house/UI_ResidentHousePopupONOFF.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_ResidentHouseMission.h"

void Popup_ResidentHouse::Awake() {
  SystemPopup::Awake();
  // Furniture gained while the popup exists updates the held counts without a reopening. OnDestroy
  // removes the subscription, if the managers still exist by then.
  Managers::Observer().eGainFurniture.Add(this, &Popup_ResidentHouse::UpdateBox);
}

void Popup_ResidentHouse::OnDestroy() {
  if (Managers::Instance()) Managers::Observer().eGainFurniture.Remove(this);
}

void Popup_ResidentHouse::OnEnable() {
  SystemPopup::OnEnable();
  // Built once per house scene; a later show only refreshes.
  ResidentHouse* house = FindHouse();
  // Both checks matter: the scene's house object can change, and so can the selected resident. A
  // resident "Abc" gives the name "Abc_House", which must match the one the boxes were built for.
  if (!_isInitialised || _house.Get() != house || _houseName != Managers::Resident().SelectedResidentName + "_House")
    Init();
  else
    ProcessUpdates();
}

ResidentHouse* Popup_ResidentHouse::FindHouse() const {
  const std::vector<ResidentHouse*> houses = engine::FindAllInLoadedScenes<ResidentHouse>();
  return houses.empty() ? nullptr : houses.front();
}

// Handles of boxes already destroyed come back empty and are skipped, so the list can be cleared
// whatever state it is in.
void Popup_ResidentHouse::ClearBoxes() {
  for (const auto& handle : _boxList)
    if (Box_ResidentHouse* box = handle.Get()) engine::Destroy(box->gameObject());
  _boxList.clear();
}

void Popup_ResidentHouse::Init() {
  _isInitialised = true;
  _isEarning = false;
  _house = FindHouse();
  _houseName = Managers::Resident().SelectedResidentName + "_House";
  if (_houseNameTMP) _houseNameTMP->SetText(TranslateHandler::ReadText(_houseName));
  // The record can be missing; the methods that use _missionData test it and then treat the house
  // as unclaimed with a count of 0.
  _missionData = DataFinder::Resident().FindResidentHouseMissionBy(_houseName);
  _furnitureList.clear();
  for (ResidentHouseFurniture* piece : engine::FindAllInLoadedScenes<ResidentHouseFurniture>()) {
    // Each piece is initialised before the boxes are built, because a box reads its name, count
    // and placed state right away. Landmarks are initialised too but left out of the list, so they
    // count neither for progress nor for place-all.
    piece->Init();
    if (!piece->IsLandmark) _furnitureList.emplace_back(piece);
  }
  ClearBoxes();
  if (_content)
    for (const auto& handle : _furnitureList) {
      Box_ResidentHouse* box = Box_ResidentHouse::Create(_content);
      // Connecting makes this box the piece's own, unlike the copies in the confirm popup.
      box->Init(handle.Get(), true);
      _boxList.emplace_back(box);
    }
  SortBox();
  ProcessUpdates();
  UpdateRewardIcon();
  UpdateRewardUI();
  CheckOtherPlayer();
  Managers::Font().SetupFont(gameObject()->GetComponentsInChildren<engine::ui::Text>(true));
}

void Popup_ResidentHouse::CheckOtherPlayer() {
  if (!ResidentHouseFurniture::InVisitedHouse()) return;
  if (_rewardBtn) _rewardBtn->SetActive(false);
  if (_placeAllBtn) _placeAllBtn->gameObject()->SetActive(false);
}

// A piece destroyed since Init counts as not placed but still adds to the list's size, so
// IsComplete stays false until Init rebuilds the list.
int Popup_ResidentHouse::PlacedCount() const {
  return static_cast<int>(std::count_if(_furnitureList.begin(), _furnitureList.end(), [](const auto& handle) {
    const ResidentHouseFurniture* piece = handle.Get();
    return piece && piece->IsClear();
  }));
}

bool Popup_ResidentHouse::IsComplete() const { return PlacedCount() >= static_cast<int>(_furnitureList.size()); }

void Popup_ResidentHouse::UpdateProgressBar() {
  const int placed = PlacedCount();
  const int listed = static_cast<int>(_furnitureList.size());
  // The zero test keeps an empty list from dividing by zero. With 1 of 8 placed the fraction is
  // 0.125, so the bar fills to an eighth and the text, rounding 12.5 to even, reads 12%; 3 of 8
  // gives 37.5 and reads 38%.
  const double fraction = placed == 0 || listed == 0 ? 0.0 : static_cast<double>(placed) / listed;
  if (_missionFill) _missionFill->fillAmount = static_cast<float>(fraction);
  // std::nearbyint rounds halves to the even neighbour.
  if (_missionPercentTMP)
    _missionPercentTMP->SetText(fmt::format("{0}%", static_cast<int>(std::nearbyint(fraction * 100))));
}

void Popup_ResidentHouse::UpdateRewardUI() {
  const bool claimed = _missionData && _missionData->IsCompleted;
  // The reward can be taken when the house is complete and this cycle is unclaimed: only then is
  // the button green with its red dot. Once claimed, the check replaces them.
  const bool ready = IsComplete() && !claimed;
  if (_rewardButtonImage) _rewardButtonImage->color = ready ? _lightGreen : engine::Color::White();
  if (_redDotIcon) _redDotIcon->SetActive(ready);
  if (_checkIcon) _checkIcon->SetActive(claimed);
}

void Popup_ResidentHouse::UpdateRewardIcon() {
  const int count = _missionData ? _missionData->Count : 0;
  const bool claimed = _missionData && _missionData->IsCompleted;
  // Count holds the rewards already taken. At 0 the costume is still to come; at 1 and claimed it
  // is the one just taken, so its icon stays. At 1 and unclaimed a new cycle has begun, and
  // diamonds are shown from then on.
  const bool costume = count == 0 || (count == 1 && claimed);
  if (_rewardIcon) {
    engine::ui::RectTransform* rect = _rewardIcon->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (costume) {
      const std::string reward =
          DataFinder::Resident().FindModelResidentRewardBy(Managers::Resident().SelectedResidentName).HouseReward;
      _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, reward));
      // When the lookup leaves the image without a sprite name, the code itself is stored in its
      // place.
      if (_rewardIcon->sprite.empty()) _rewardIcon->sprite = reward;
      if (rect) rect->sizeDelta = {70, 70};
    } else {
      _rewardIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, "Diamond"));
      if (_rewardIcon->sprite.empty()) _rewardIcon->sprite = "Diamond";
      if (rect) rect->sizeDelta = {42, 38};
    }
  }
  if (_costumeIcon) _costumeIcon->SetActive(costume);
}

void Popup_ResidentHouse::SetPlaceAllButton() {
  if (!_placeAllBtn) return;
  // Only the colour changes, and the button can still be tapped. In a complete house no box is
  // placeable, so PlaceAll then finds nothing to select.
  const float brightness = IsComplete() ? 0.5f : 1.0f;
  _placeAllBtn->color = engine::Color(brightness, brightness, brightness, 1);
}

void Popup_ResidentHouse::SetWallPaperAndFloor() {
  // Nothing is undone here when the house is incomplete; the call is simply skipped. It runs on
  // every ProcessUpdates, so a complete house gets its wallpaper and floor again at each refresh.
  if (!IsComplete()) return;
  if (ResidentHouse* house = _house.Get()) {
    house->SetWallpaper();
    house->SetFloor();
  }
}

void Popup_ResidentHouse::ProcessUpdates() {
  UpdateProgressBar();
  UpdateRewardUI();
  SetPlaceAllButton();
  SetWallPaperAndFloor();
  UpdateBox();
  Managers::Font().SetupFont(gameObject()->GetComponentsInChildren<engine::ui::Text>(true));
}

void Popup_ResidentHouse::UpdateBox() {
  // The pieces refresh their data first, because the boxes read their counts from them.
  for (const auto& handle : _furnitureList)
    if (ResidentHouseFurniture* piece = handle.Get()) piece->SetData();
  for (const auto& handle : _boxList)
    if (Box_ResidentHouse* box = handle.Get()) box->SetQuantityText();
  SortBox();
}

// Reorders the children in two steps. Within one code the unplaced boxes are moved ahead of the
// placed ones, but then each box in turn becomes the first child, which reverses the order. For
// example, A1 placed with A2 and A3 unplaced becomes A2, A3, A1 and ends up as A1, A3, A2 on
// screen. Codes are visited in ascending order, so the last code comes out first.
void Popup_ResidentHouse::SortBox() {
  std::map<std::string, std::vector<Box_ResidentHouse*>> groups;
  for (const auto& handle : _boxList)
    if (Box_ResidentHouse* box = handle.Get()) groups[box->FurnitureName()].push_back(box);
  for (auto& [code, boxes] : groups) {
    std::stable_partition(boxes.begin(), boxes.end(), [](const Box_ResidentHouse* box) {
      const ResidentHouseFurniture* piece = box->ConnectedFurniture();
      return !(piece && piece->IsClear());
    });
    for (Box_ResidentHouse* box : boxes) box->gameObject()->SetAsFirstSibling();
  }
  // The positions follow the child order, so the layout has to come after the reordering.
  list_cells::LayOutChildren(_content, kBoxColumns, kBoxPitch);
}

std::vector<Box_ResidentHouse*> Popup_ResidentHouse::ShownBoxes() const {
  std::vector<Box_ResidentHouse*> boxes;
  if (!_content) return boxes;
  for (std::size_t i = 0; i < _content->childCount(); ++i)
    if (auto* box = _content->child(i)->GetComponent<Box_ResidentHouse>()) boxes.push_back(box);
  return boxes;
}

void Popup_ResidentHouse::PlaceAll() {
  // After the reward is claimed the button does nothing, not even play its sound.
  if (ResidentHouseFurniture::InVisitedHouse() || (_missionData && _missionData->IsCompleted)) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  std::vector<Box_ResidentHouse*> selected;
  std::map<std::string, int> taken;
  for (const auto& handle : _boxList) {
    Box_ResidentHouse* box = handle.Get();
    if (!box || !box->IsPlacable()) continue;
    // Every owned copy covers one piece of its code.
    int& count = taken[box->FurnitureName()];
    // Pieces of one code share the same held copies, so each selected box uses one up. With three
    // unplaced boxes of a code and 2 copies held, the first two are selected and the third finds
    // count 2 and is skipped.
    if (count >= box->ConnectedFurniture()->HeldQty()) continue;
    ++count;
    selected.push_back(box);
  }
  if (selected.empty()) {
    Managers::UI().ShowPopupWith("AskOpinion", std::string("SetNoFurniture"));
    return;
  }
  // The callback may run after this method has returned, so it keeps handles and passes on only
  // the boxes that still exist.
  std::vector<engine::Handle<Box_ResidentHouse>> boxes(selected.begin(), selected.end());
  Managers::UI().ShowPopupThen<Popup_ResidentFurniturePlaceConfirm>(
      "ResidentFurniturePlaceConfirm", [boxes](Popup_ResidentFurniturePlaceConfirm& confirm) {
        std::vector<Box_ResidentHouse*> live;
        for (const auto& handle : boxes)
          if (Box_ResidentHouse* box = handle.Get()) live.push_back(box);
        confirm.Init(live);
      });
}

void Popup_ResidentHouse::OnGainReward() {
  // _isEarning blocks a second claim while a diamond request is still open; the other tests
  // require the player's own house, a known record, every piece placed and no claim yet in this
  // cycle.
  if (ResidentHouseFurniture::InVisitedHouse() || !_missionData || _missionData->IsCompleted || !IsComplete() ||
      _isEarning)
    return;
  _rewardList.clear();
  if (_missionData->Count == 0) {
    std::string code =
        DataFinder::Resident().FindModelResidentRewardBy(Managers::Resident().SelectedResidentName).HouseReward;
    // Every dash becomes an underscore before the costume is granted, so "a-b" is granted and
    // shown as "a_b".
    Murkhollow::Utils::StringUtility::ReplaceAll(code, "-", "_");
    Managers::Game().GainCustomize(code, kCause);
    _rewardList.push_back({"Customize", code, "1"});
    EarnComplete();
    return;
  }
  _rewardList.push_back({"Currency", "101", std::to_string(kRepeatDiamonds)});
  // The mission records as they will be once the server has granted the diamonds.
  RecordList<Json_Client_ResidentHouseMission> missions = ParseRecordRows<Json_Client_ResidentHouseMission>(
      RecordRowsToJson(Managers::Data().Client_ResidentHouseMissionList));
  for (const auto& row : missions)
    if (row && row->Name == _houseName) {
      row->Count += 1;
      row->IsCompleted = true;
    }
  // The answer may come after the popup is destroyed, so both callbacks go through a handle.
  engine::Handle<Popup_ResidentHouse> self(this);
  DiamondEarn earn{.type = kRepeatReason,
                   .subId = 0,
                   .value = kRepeatDiamonds,
                   .cause = kCause,
                   .dump = ServerManager::CreateDump("RHMission", RecordRowsToJson(missions)),
                   .isEffect = true,
                   .effectTarget = _rewardBtn};
  earn.done = [self] {
    if (Popup_ResidentHouse* me = self.Get()) me->EarnComplete();
  };
  // A refusal only reopens the claim, so the player can tap the reward again.
  earn.refused = [self] {
    if (Popup_ResidentHouse* me = self.Get()) me->_isEarning = false;
  };
  _isEarning = Managers::Game().EarnDiamond(std::move(earn));
}

void Popup_ResidentHouse::EarnComplete() {
  _isEarning = false;
  if (_missionData) {
    // The record is changed before the save and the redraw, so the saved data and the button both
    // show the claim.
    _missionData->IsCompleted = true;
    _missionData->Count += 1;
  }
  Managers::Data().Save(StorableDataType::ResidentHouseMission, false);
  UpdateRewardUI();
  if (!_rewardList.empty()) Managers::Data().ShowReward(_rewardList);
}

void Popup_ResidentHouse::OnHide() {
  // The flag stops a repeated back key from asking the toggle twice. During a tutorial the back
  // key is ignored, so a lesson cannot be left halfway.
  if (Managers::Tutorial().IsTutorial || _isHide) return;
  _isHide = true;
  if (UI_ResidentHousePopupONOFF* toggle = _toggle.Get()) toggle->HidePopup();
}

void Popup_ResidentHouse::ShowFinished() {
  // OnHide does nothing while this flag is set, so clearing it lets the back key close the popup
  // again.
  _isHide = false;
  UpdateBox();
  CheckTutorial();
}

void Popup_ResidentHouse::CheckTutorial() {
  TutorialManager& tutorial = Managers::Tutorial();
  // The key is read but not deleted here. The confirm popup deletes it when the pieces are placed,
  // so opening this popup again before that brings the guide back.
  if (!tutorial.ContainsKey(TutorialKey::ResidentHousePlace) || !_placeAllBtn) return;
  tutorial.ShowTouchGuide(_placeAllBtn->gameObject(), 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(_placeAllBtn->gameObject(), 408, -300, 300);
}

void Popup_ResidentHouse::Register() {
  engine::ComponentRegistry::Register<Popup_ResidentHouse>("Popup_ResidentHouse");
  engine::ComponentRegistry::RegisterOperation<Popup_ResidentHouse>("OnGainReward", &Popup_ResidentHouse::OnGainReward);
  engine::ComponentRegistry::RegisterOperation<Popup_ResidentHouse>("PlaceAll", &Popup_ResidentHouse::PlaceAll);
  // The factory builds the whole widget tree and stores the parts the update methods need. Those
  // methods test most of these pointers for null before use.
  PopupFacility::RegisterFactory("Popup_ResidentHouse", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("ResidentHouse", {700, 1400});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_ResidentHouse>();
    engine::GameObject* c = layout.container;
    popup->_houseNameTMP = AddLabel(c, "Txt_HouseName", {0, 620}, {600, 80});
    popup->_missionPercentTMP = AddLabel(c, "Txt_MissionPercent", {0, 540}, {200, 60});
    engine::GameObject* fill = AddPanel(c, "Fill", {0, 500}, {500, 30});
    popup->_missionFill = fill->AddComponent<engine::ui::Image>();

    auto* reward = AddButton(c, "Btn_Reward", {220, 540}, "", OnPopup(root, &Popup_ResidentHouse::OnGainReward));
    popup->_rewardBtn = reward->gameObject();
    popup->_rewardButtonImage = reward->gameObject()->GetComponent<engine::ui::Image>();
    engine::GameObject* icon = AddPanel(reward->gameObject(), "Icon_Reward", {0, 0}, {70, 70});
    popup->_rewardIcon = icon->AddComponent<engine::ui::Image>();
    popup->_costumeIcon = AddPanel(reward->gameObject(), "Icon_Costume", {-30, -30}, {30, 30});
    popup->_checkIcon = AddPanel(reward->gameObject(), "Icon_Check", {0, 0}, {60, 60});
    popup->_redDotIcon = AddPanel(reward->gameObject(), "RedDot", {40, 40}, {24, 24});

    popup->_content = AddPanel(c, "Content", {0, -40}, {640, 1000});
    auto* placeAll =
        AddButton(c, "Btn_PlaceAll", {0, -620}, "ResidentHouse_PlaceAll", OnPopup(root, &Popup_ResidentHouse::PlaceAll));
    // The image is kept, not the button, because SetPlaceAllButton tints it; the game object is
    // reached through it when the button is hidden or pointed at.
    popup->_placeAllBtn = placeAll->gameObject()->GetComponent<engine::ui::Image>();
    return std::move(layout.root);
  });
}
