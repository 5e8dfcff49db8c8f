/*
 * Runs a drop-down whose entries each stand for one furniture set and carry their own counts. The
 * button builds the entries once, from the shop's slot rows, and starts with the entry for all
 * sets selected. A tap on an entry hands its set kind to the housing or campfire popup it sits
 * under, then moves the selection, copies its text to the button face and closes the drop-down.
 * The counts are taken when an entry is initialised and are not refreshed on opening.
 */
#include "housing/popups/Btn_HousingFilter.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/campfire/Popup_Campfire.h"
#include "housing/popups/ListCells.h"
#include "housing/popups/Popup_Housing.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Resident.h"

namespace {

// The name "Wood" with the pair {3, 8} becomes "Wood (3/8)".
std::string WithCounts(const std::string& name, std::pair<int, int> counts) {
  return name + fmt::format(" ({}/{})", counts.first, counts.second);
}

// Whether a furniture row is a candidate of an entry.
bool IsCandidate(const Json_Model_Furniture& row, int setKind, bool isCampfire) {
  const int c = row.Category;
  SceneManagerEx& scenes = Managers::Scene();
  if (scenes.IsActiveScene(SceneType::Main)) {
    // The Main scene leaves out categories 5 and 7, and a campfire filter also 0 and 1. The set
    // test comes on top, with -1 passing every set.
    const bool kept = isCampfire ? (c != 0 && c != 1 && c != 5 && c != 7) : (c != 5 && c != 7);
    return kept && (setKind == -1 || row.Set_Kind == setKind);
  }
  if (setKind == -1) return true;
  // Outside Main a single set has candidates only in PlayerHouse, where category 0 is left out; in
  // other scenes its count is 0/0.
  if (scenes.IsActiveScene(SceneType::PlayerHouse)) return c != 0 && row.Set_Kind == setKind;
  return false;
}

}  // namespace

std::pair<int, int> Box_Housing_Filter::Count(int setKind, bool isCampfire) {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  int owned = 0, candidates = 0;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row || !IsCandidate(*row, setKind, isCampfire)) continue;
    ++candidates;
    const auto record = furniture.FindClientFurnitureBy(row->CodeName, false);
    // A campfire entry counts a piece as owned only while one is in hand. With 5 candidates, 3
    // owned and 1 of those with HeldQty above 0, housing shows 3/5 and the campfire 1/5.
    if (record->Owned && (!isCampfire || record->HeldQty > 0)) ++owned;
  }
  return {owned, candidates};
}

void Box_Housing_Filter::Init(const Json_Model_ShopFurnitureSlot& data, bool isCampfire) {
  _model = data;
  _isCampfire = isCampfire;
  _id = data.Set_Kind;
  _name = TranslateHandler::ReadText(data.CodeName);
  _text = WithCounts(_name, Count(_id, isCampfire));
  ShowText();
  // Runs last because it may deactivate the entry, and it reads _model, which must be set by then.
  CheckCondition();
}

void Box_Housing_Filter::Init_All() {
  _id = -1;
  _name = TranslateHandler::ReadText("Set_All");
  _text = WithCounts(_name, Count(-1, _isCampfire));
  ShowText();
}

void Box_Housing_Filter::ShowText() {
  if (_nameTMP) _nameTMP->SetText(_text);
}

// Decides from the row's Category what unlocks the entry: 0 the player's gacha level, 1 owning the
// friend Open_Char, 2 owning a piece of the set. For another category the active state stays as it
// was.
void Box_Housing_Filter::CheckCondition() {
  switch (_model.Category) {
    case 0: {
      const Json_Client_Player* player = Managers::Data().PlayerData();
      gameObject()->SetActive(player && player->GachaLevel >= _model.Open_Level);
      break;
    }
    case 1: {
      const auto friendRecord = DataFinder::Library().FindClientFriendBy(_model.Open_Char);
      gameObject()->SetActive(friendRecord && friendRecord->Owned());
      break;
    }
    case 2:
      for (const auto& row : DataFinder::Furniture().FindFurnitureListSetKindBy(_model.Set_Kind)) {
        const bool owned = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false)->Owned;
        gameObject()->SetActive(owned);
        // The first owned piece ends the loop with the entry active. If none is owned, the last
        // pass leaves it inactive; a set without rows leaves the state untouched.
        if (owned) break;
      }
      break;
    default: break;
  }
}

void Box_Housing_Filter::FindPopups() {
  if (_popupsFound) return;
  // Set before the lookup, so a search that finds neither popup is not repeated either.
  _popupsFound = true;
  _popupHousing = gameObject()->GetComponentInParent<Popup_Housing>();
  _popupCampfire = gameObject()->GetComponentInParent<Popup_Campfire>();
}

void Box_Housing_Filter::Select_Filter() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  FindPopups();
  if (Popup_Housing* popup = _popupHousing.Get()) {
    popup->SetFilter(_id);
  } else if (Popup_Campfire* campfire = _popupCampfire.Get()) {
    campfire->SetFilter(_id);
  }
  if (!_housingFilter) return;
  // The old entry is deselected before this one is selected, so choosing the current entry again
  // still leaves it selected.
  if (_housingFilter->SelectedBox) _housingFilter->SelectedBox->Deselected();
  Selected();
  _housingFilter->SelectedBox = this;
  _housingFilter->UpdateText(_text);
  _housingFilter->CloseDropDownMenu();
}

void Btn_HousingFilter::Init() {
  // Start calls this too, so the guard keeps a second call from adding the entries twice.
  if (_initialised) return;
  _initialised = true;
  // The face: a button showing the chosen entry; the entries drop down below it.
  engine::GameObject* face = gameObject();
  if (!face->GetComponent<engine::ui::Image>()) face->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
  if (!face->GetComponent<engine::ui::Button>()) {
    // The callbacks hold handles and resolve them on each click, so a click that comes after the
    // component is gone does nothing.
    engine::Handle<Btn_HousingFilter> self(this);
    face->AddComponent<engine::ui::Button>()->onClick.Add(this, [self] {
      if (Btn_HousingFilter* filter = self.Get()) filter->OnDropDown();
    });
  }
  _textTMP = list_cells::AddText(face, "Txt_Filter", {0, 0}, {kEntryWidth - 20, kEntryHeight});
  // The offset is half of each height, 210 + 35 = 245 below the face, so the drop-down starts
  // where the face ends.
  _filterDropDown = list_cells::AddImage(face, "DropDown", {0, -kDropDownHeight / 2 - kEntryHeight / 2},
                                   {kEntryWidth, kDropDownHeight}, "Popup_Frame")
                  ->gameObject();
  // Opening or closing before Init only records the flag; here it reaches the new object.
  _filterDropDown->SetActive(_isDropDown);
  auto make = [this](const std::string& name) {
    engine::GameObject* object = list_cells::MakeCell(_filterDropDown, name, {kEntryWidth, kEntryHeight - 10}, "Btn_Base");
    auto* box = object->AddComponent<Box_Housing_Filter>();
    box->_housingFilter = this;
    box->_nameTMP = list_cells::AddText(object, "Txt_Name", {0, 0}, {kEntryWidth - 20, kEntryHeight - 10});
    engine::Handle<Box_Housing_Filter> entry(box);
    object->AddComponent<engine::ui::Button>()->onClick.Add(box, [entry] {
      if (Box_Housing_Filter* b = entry.Get()) b->Select_Filter();
    });
    _boxes.push_back(box);
    return box;
  };
  // The entry for all sets is made first, so it is Boxes()[0] and heads the layout.
  Box_Housing_Filter* all = make("Box_Housing_Filter_All");
  all->Init_All();
  all->Selected();
  SelectedBox = all;
  _text = all->Text();
  for (const auto& row : Managers::Data().Model_ShopFurnitureSlotList)
    make("Box_Housing_Filter_" + std::to_string(row.Set_Kind))->Init(row, _isCampfire);
  list_cells::LayOutChildren(_filterDropDown, 1, kEntryHeight);
  ShowText();
}

void Btn_HousingFilter::OpenDropDownMenu() {
  _isDropDown = true;
  if (_filterDropDown) _filterDropDown->SetActive(true);
}

void Btn_HousingFilter::CloseDropDownMenu() {
  _isDropDown = false;
  if (_filterDropDown) _filterDropDown->SetActive(false);
}

void Btn_HousingFilter::UpdateText(std::string text) {
  _text = std::move(text);
  ShowText();
}

void Btn_HousingFilter::ShowText() {
  if (_textTMP) _textTMP->SetText(_text);
}

void Btn_HousingFilter::OnDropDown() {
  if (_isDropDown)
    CloseDropDownMenu();
  else
    OpenDropDownMenu();
}

// Puts back the text saved by SetPrevText and uses it up: a second call finds _prevText empty and
// keeps the text now shown.
void Btn_HousingFilter::SetDefault() {
  _interactable = true;
  if (!_prevText.empty()) {
    _text = _prevText;
    _prevText.clear();
  }
  ShowText();
}

// Overwrites _text without saving it, so SetPrevText has to be called first if SetDefault is to
// bring the chosen set's text back.
void Btn_HousingFilter::SetResidentStatus() {
  _interactable = false;
  CloseDropDownMenu();
  int living = 0;
  for (const auto& resident : Managers::Data().Client_ResidentList)
    if (resident && resident->Status == static_cast<int32_t>(ResidentStatus::InResidence)) ++living;
  // The limit of 3 is part of the format string and not read from data; two residents in residence
  // give "(2/3)" after the label.
  _text = fmt::format("{} ({}/3)", TranslateHandler::ReadText("Max_Resident"), living);
  ShowText();
}
