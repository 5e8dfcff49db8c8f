/*
 * Runs the dressing screen around two pieces of state, the selected character and the current
 * category, from which the highlight, the presets and the advert button are worked out again after
 * a change. A tap on a tab rebuilds the cells, a tap on a cell dresses the portrait, and a preset
 * is copied into the worn row, which is what the highlight is read from. The advert goes from
 * ViewAD through a stored grant to PayAdvert, with CompleteAD settling it. State has to be set
 * before the refresh methods run, since they read it from the members.
 */
#include "world/customize/Popup_Customize.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/rewards/OwedGrants.h"
#include "core/widgets/CellReuse.h"
#include "server/AdvertisingManager.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/transitions/TransitionType.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/log/Debug.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "engine/text/CaseFolding.h"
#include "engine/text/ThaiShaping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "restaurant/TravelManager.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "shop/GachaDrawer.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "world/characters/CostumeFields.h"
#include "world/characters/SpineController.h"
#include "world/customize/Box_Customize.h"
#include "world/customize/Box_CustomizeSlot.h"
#include "world/customize/CustomizeCategory.h"
#include "world/customize/CustomizeLayout.h"
#include "world/customize/CustomizeNames.h"
#include "world/customize/PortraitPose.h"

namespace {

void PlayMusic(Sound track) {
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(track);
}

// The level-up mission toast is see-through while the popup is open.
void SetLevelUpMessageAlpha(float alpha) {
  if (engine::GameObject* toast = Managers::LevelUpMission().LevelUpMissionMessage.gameObject())
    toast->SendMessage("SetCanvasAlpha", alpha);
}

// The outfit kinds of a random draw and the categories each dresses.
struct OutfitKind {
  const char* name;
  std::vector<CostumeType> categories;
};

const OutfitKind& Outfit(std::string_view name) {
  using T = CostumeType;
  static const std::vector<OutfitKind> kinds = {
      {"baseClothes", {T::Hair, T::SkinColor, T::Cloth, T::Pants}},
      {"hatClothes", {T::Hair, T::SkinColor, T::Cloth, T::Pants, T::Hat}},
      {"bigHatClothes", {T::Hair, T::SkinColor, T::Cloth, T::Pants, T::BigHat}},
      {"baseDress", {T::Hair, T::SkinColor, T::Dress}},
      {"hatDress", {T::Hair, T::SkinColor, T::Dress, T::Hat}},
      {"bigHatDress", {T::Hair, T::SkinColor, T::Dress, T::BigHat}},
      {"DollMask", {T::Hair, T::SkinColor, T::DollMask}},
  };
  for (const OutfitKind& kind : kinds)
    if (name == kind.name) return kind;
  return kinds.front();
}

bool OwnsAny(CostumeType type) { return !DataFinder::Customize().FindOwnedListCategoryBy(static_cast<int>(type)).empty(); }

}  // namespace

void Popup_Customize::Awake() {
  PopupBase::Awake();
  Managers::Observer().eGainCostume.Add(this, &Popup_Customize::RefreshCategory);
}

void Popup_Customize::OnDestroy() {
  if (Managers::Instance()) Managers::Observer().eGainCostume.Remove(this, &Popup_Customize::RefreshCategory);
}

void Popup_Customize::OnEnable() {
  popup_layout::RefreshLabels(gameObject());
  Open();
}

void Popup_Customize::Open() {
  PlayMusic(Sound::Customize);
  SetLevelUpMessageAlpha(0);
  // The character is set before InitCustomizeSlot, which finds its rows through SelectedName. With
  // the order swapped, the partner's presets could show under the player's panel.
  _selectCharacter = 0;
  _selectedCharacter = CharacterType::Player;
  if (_playerPanel) _playerPanel->SetActive(true);
  if (_partnerPanel) _partnerPanel->SetActive(false);
  InitCustomizeSlot();
  // SelectCategory returns early when the category is unchanged. Without this reset, a popup last
  // closed on the Hair tab would reopen with its old cells and a stale advert button.
  _curCategoryType = CostumeType::None;
  _seletedCategory = nullptr;
  for (auto& [name, tab] : _categoryDic) {
    tab->CheckNotice();
    tab->Deseleted();
  }
  SelectCategory("Hair");
  if (_Btn_selectChar && !_Sprite_selectChar.empty()) _Btn_selectChar->sprite = _Sprite_selectChar[0];
  customize_layout::ShowStoredNames(_inputField_Player, _inputField_Partner);
}

// ---- tabs and cells

std::vector<CostumeType> Popup_Customize::TabCategories() const {
  // DollMask and BigHat have no tab of their own, so their cells are listed under Dress and Hat.
  switch (_curCategoryType) {
    case CostumeType::Dress: return {CostumeType::Dress, CostumeType::DollMask};
    case CostumeType::Hat: return {CostumeType::Hat, CostumeType::BigHat};
    default: return {_curCategoryType};
  }
}

void Popup_Customize::SelectCategory(std::string_view categoryName) {
  // The search walks the enum up to and including None, so None has to stay the last value and the
  // values have to run from 0 without gaps. A name that matches nothing leaves None.
  CostumeType type = CostumeType::None;
  for (int i = 0; i <= static_cast<int>(CostumeType::None); ++i)
    if (CostumeTypeName(static_cast<CostumeType>(i)) == categoryName) type = static_cast<CostumeType>(i);
  if (type == _curCategoryType) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  auto it = _categoryDic.find(categoryName);
  _seletedCategory = it != _categoryDic.end() ? it->second : nullptr;
  if (_seletedCategory) _seletedCategory->Selected();
  _curCategoryType = type;
  SetBox();
  UpdateSelected();
  SetAD();
}

Box_Customize* Popup_Customize::TakeBox() {
  return TakeReusableCell(_boxList,
                          [this] { return Box_Customize::Make(_boxContent ? _boxContent : gameObject(), gameObject()); });
}

void Popup_Customize::SetBox() {
  for (Box_Customize* box : _boxList) {
    box->Deselected();
    box->gameObject()->SetActive(false);
  }
  _selectedBox = nullptr;
  const std::vector<CostumeType> categories = TabCategories();
  CustomizeDataHandler& finder = DataFinder::Customize();
  // A copy: taking rows never changes the list, but a cell's Init may look rows up.
  const auto rows = Managers::Data().Client_CustomizeList;
  for (const auto& row : rows) {
    if (!row) continue;
    auto model = finder.FindServerCustomizeBy(row->CodeName);
    if (!model) continue;
    bool listed = false;
    for (CostumeType c : categories) listed = listed || model->Category == static_cast<int>(c);
    if (!listed) continue;
    TakeBox()->Init(row);
  }
  customize_layout::ArrangeCells(_boxContent, 190, 5);
  if (_boxView) _boxView->SetNormalizedPosition({0, 1});
  Managers::Data().Save(StorableDataType::Customize, false);
}

// Builds the key that a cell's Design is compared with: the category name followed by the worn
// value, so a Dress of _0003 gives Dress_0003. On a tab with two categories the first one worn
// wins, and with neither worn the result is Dress_0000 or Hat_0000. An empty result means nothing
// can be highlighted.
std::string Popup_Customize::SelectedDesign() const {
  auto worn = DataFinder::Customize().FindCustomizeDataBy(SelectedName());
  if (!worn) return {};
  const std::string none = "_0000";
  switch (_curCategoryType) {
    case CostumeType::Dress:
      if (worn->Dress != none) return "Dress" + worn->Dress;
      if (worn->DollMask != none) return "DollMask" + worn->DollMask;
      return "Dress_0000";
    case CostumeType::Hat:
      if (worn->Hat != none) return "Hat" + worn->Hat;
      if (worn->BigHat != none) return "BigHat" + worn->BigHat;
      return "Hat_0000";
    case CostumeType::None: return {};
    default: return std::string(CostumeTypeName(_curCategoryType)) + CostumeField(*worn, _curCategoryType);
  }
}

// Only moves the highlight to match the worn row and leaves the clothes alone, so it may follow
// any change to that row. If no cell has the worn design, nothing stays selected.
void Popup_Customize::UpdateSelected() {
  const std::string design = SelectedDesign();
  if (_selectedBox) _selectedBox->Deselected();
  _selectedBox = nullptr;
  for (Box_Customize* box : _boxList)
    if (!design.empty() && box->Design == design) {
      _selectedBox = box;
      box->Selected();
      break;
    }
}

void Popup_Customize::RefreshCategory() {
  SetBox();
  UpdateSelected();
  SetAD();
}

SpineController* Popup_Customize::SelectedPortrait() const {
  return _selectedCharacter == CharacterType::Player ? _playerUISpine : _partnerUISpine;
}

void Popup_Customize::SelectBox(Box_Customize* box) {
  // Once closing has begun, taps are ignored, so the outfit can't change behind the falling
  // curtain.
  if (_isHide || !box) return;
  PlayButtonSound();
  if (_selectedBox) _selectedBox->Deselected();
  _selectedBox = box;
  box->Selected();
  if (SpineController* portrait = SelectedPortrait()) portrait->ChangeClothes(box->Category, box->Attachment, true);
  SetPose(_selectedCharacter);
  Managers::Mission().ReceiveReport("Change_Custom", 1);
}

void Popup_Customize::SetPose(CharacterType type) {
  int& last = type == CharacterType::Player ? _playerPoseNum : _partnerPoseNum;
  last = portrait_pose::PlayNextPose(type == CharacterType::Player ? _playerUISpine : _partnerUISpine, last);
}

void Popup_Customize::SelectCharacter() {
  PlayButtonSound();
  _selectCharacter = _selectCharacter == 0 ? 1 : 0;
  if (_Btn_selectChar && static_cast<int>(_Sprite_selectChar.size()) > _selectCharacter)
    _Btn_selectChar->sprite = _Sprite_selectChar[_selectCharacter];
  // From here SelectedName and SelectedPortrait answer for the other character, so this has to
  // come before the preset and highlight refresh below. The tab and its cells stay as they are.
  _selectedCharacter = _selectCharacter == 0 ? CharacterType::Player : CharacterType::Partner;
  if (_playerPanel) _playerPanel->SetActive(false);
  if (_partnerPanel) _partnerPanel->SetActive(false);
  if (engine::GameObject* panel = _selectedCharacter == CharacterType::Player ? _playerPanel : _partnerPanel)
    panel->SetActive(true);
  InitCustomizeSlot();
  UpdateSelected();
  Managers::Font().InitFontsInPopup(transform(), FontRoot());
}

// ---- random outfit

void Popup_Customize::RandomPreset() {
  PlayButtonSound();
  DataManager& data = Managers::Data();
  auto worn = DataFinder::Customize().FindCustomizeDataBy(SelectedName());
  std::shared_ptr<Json_Client_CustomizeSlot> preset;
  for (const auto& slot : data.Client_CustomizeSlotList)
    if (slot && slot->Using && slot->Name == SelectedName()) {
      preset = slot;
      break;
    }
  // Both rows go back to a basic outfit first. ChangeClothes is called only for the drawn kind's
  // categories, so a hat worn before a baseDress draw could otherwise stay on.
  auto reset = [](auto& row) {
    row.Hair = row.SkinColor = row.Cloth = row.Pants = "_0001";
    row.Acc = row.Dress = row.Hat = row.DollMask = row.BigHat = "_0000";
  };
  if (worn) reset(*worn);
  // The preset in use is reset along with the worn row, because SelectPreset copies it over the
  // worn row and would bring the old pieces back.
  if (preset) reset(*preset);

  const bool hat = OwnsAny(CostumeType::Hat);
  const bool bigHat = OwnsAny(CostumeType::BigHat);
  const bool dress = OwnsAny(CostumeType::Dress);
  const bool dollMask = OwnsAny(CostumeType::DollMask);
  // baseClothes is listed whatever is owned, so the list is never empty. With a Hat and a Dress
  // owned but no BigHat or DollMask, it holds baseClothes, hatClothes, hatDress and baseDress, and
  // the draw is among these 4.
  std::vector<std::string_view> kinds = {"baseClothes"};
  if (hat) {
    kinds.push_back("hatClothes");
    if (dress) kinds.push_back("hatDress");
  }
  if (bigHat) {
    kinds.push_back("bigHatClothes");
    if (dress) kinds.push_back("bigHatDress");
  }
  if (dress) kinds.push_back("baseDress");
  if (dollMask) kinds.push_back("DollMask");
  const OutfitKind& kind = Outfit(kinds[engine::Random::Range(0, static_cast<int>(kinds.size()))]);

  CustomizeDataHandler& finder = DataFinder::Customize();
  SpineController* portrait = SelectedPortrait();
  for (CostumeType category : kind.categories) {
    const auto owned = finder.FindOwnedListCategoryBy(static_cast<int>(category));
    if (owned.empty()) continue;
    const auto& row = owned[engine::Random::Range(0, static_cast<int>(owned.size()))];
    auto model = finder.FindServerCustomizeBy(row->Index);
    if (model && portrait) portrait->ChangeClothes(category, model->Attachment, true);
  }
  UpdateSelected();
}

// ---- the costume advert

void Popup_Customize::SetAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  bool anyLeft = false;
  // GetCategonryNum is the tab's own category, not the pair from TabCategories, so on the Hat tab
  // only Hat costumes count here.
  for (const auto& costume : DataFinder::Customize().GetAvailableCostumes())
    if (costume && costume->Category == GetCategonryNum()) anyLeft = true;
  const bool offer = player && player->CustomizeAdEnable && anyLeft;
  if (_btnAD) _btnAD->SetActive(offer);
  if (_adIcon) _adIcon->SetActive(offer);
  if (_btnSold) _btnSold->SetActive(!offer);
  if (engine::GameObject* button = Managers::UI().Customizing.gameObject()) button->SendMessage("CheckNotice");
}

void Popup_Customize::ViewAD() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || !player->CustomizeAdEnable) return;
  bool anyLeft = false;
  for (const auto& costume : DataFinder::Customize().GetAvailableCostumes())
    if (costume && costume->Category == GetCategonryNum()) anyLeft = true;
  if (!anyLeft) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("No_Prize"));
    if (_btnAD) _btnAD->SetActive(false);
    if (_adIcon) _adIcon->SetActive(false);
    if (_btnSold) _btnSold->SetActive(true);
    return;
  }
  // The popup may be destroyed while the advert plays; the handle then tests false and the
  // callback does nothing.
  engine::Handle<Popup_Customize> self(this);
  // The day's advert is spent at its reward and a costume of this category owed from then, saved
  // together.
  Managers::Ads().ShowAds(
      {{kAdvertGrant, kAdvertKind, engine::text::FormatInt(GetCategonryNum()), 1, kAdvertCause},
       [] {
         // The player row is looked up again at the reward instead of being captured, as the
         // pointer from above may no longer hold by then.
         if (Json_Client_Player* row = Managers::Data().PlayerData()) row->CustomizeAdEnable = false;
         Managers::Data().Save(StorableDataType::Player, false);
       }},
      [self] {
        if (self) self->CompleteAD();
      },
      "Customize", 1, this);
}

// Static, because an owed grant carries all that is needed: the category number as text in id, and
// the cause. An id of "4" draws from category 4, an unreadable one is passed on as -1, and when no
// costume is drawn nothing is given.
void Popup_Customize::PayAdvert(const owed_grants::Grant& grant, engine::GameObject*, bool) {
  const auto costume = GachaDrawer::DrawCostumeOf(engine::text::ParseInt32(grant.id).value_or(-1));
  if (costume) Managers::Game().GainCustomize(costume->CodeName, grant.cause);
}

void Popup_Customize::CompleteAD() {
  // The advert paid: the costume is drawn and granted in this frame; the reveal shows it.
  Popup_Gacha::Reveal(GachaType::Customize, "");
  owed_grants::Settle(kAdvertGrant);
  // The day's flag is off by now, so this swaps the advert button for the sold one.
  SetAD();
}

void Popup_Customize::MoveShop() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Shop);
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [] {
        // The transition calls back later, when the managers may already be gone. The category is
        // sent only once the shop is up to receive it.
        if (!Managers::Instance()) return;
        Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [](engine::GameObject&) {
          Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("Customize"));
        });
      },
      InkSprite::Pattern_27);
}

void Popup_Customize::CheckedNameToThai() {
  if (engine::text::ToLowerAscii(Setting::language) != "thai") return;
  // Both fields are reshaped, whichever one was edited. The text is set without notifying, so that
  // the rewrite doesn't set off the fields' own handlers.
  for (engine::ui::InputField* field : {_inputField_Player, _inputField_Partner})
    if (field) field->SetTextWithoutNotify(engine::text::ShapeThai(field->text()));
}

// ---- names and closing

bool Popup_Customize::CheckForbiddenWord() const {
  // The raw text is judged, before any trimming: "Ann " with a trailing space is refused, although
  // storing it would have removed the space. A field the layout has not set is skipped.
  for (const engine::ui::InputField* field : {_inputField_Player, _inputField_Partner})
    if (field && !customize_names::IsAllowedName(field->text(), OxtelService::_forbiddenList)) return false;
  return true;
}

void Popup_Customize::SetUserName() {
  if (!customize_layout::StoreNames(_inputField_Player, _inputField_Partner, true)) return;
  if (engine::GameObject* profile = Managers::UI().Profile.gameObject()) profile->SendMessage("SetName");
}

void Popup_Customize::OnHide() {
  PlayButtonSound();
  Hide();
}

void Popup_Customize::Hide() {
  if (_isHide) return;
  if (!CheckForbiddenWord()) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Notice_Forbiddenword"));
    return;
  }
  // Set only after the names pass, so a refused name leaves the popup usable. From here a second
  // Hide returns at once and the names are not stored twice.
  _isHide = true;
  SetLevelUpMessageAlpha(1);
  SetUserName();
  Managers::Observer().eLoadClothes.Invoke();
  if (Managers::Travel().IsTravelAgreed) {
    // The trip starts from this close.
    Managers::UI().HidePopup("Customize");
  } else {
    Managers::UI().PlayTransition(TransitionType::Curtain, [] {
      if (Managers::Instance()) Managers::UI().HidePopup("Customize");
    });
  }
  PlayMusic(Sound::Main);
}

void Popup_Customize::ForcedHide() {
  // Neither reads nor sets _isHide, so this runs in full even when a Hide is already under way.
  SetUserName();
  SetLevelUpMessageAlpha(1);
  Managers::Observer().eLoadClothes.Invoke();
  Managers::UI().HidePopup("Customize");
  PlayMusic(Sound::Main);
}

// ---- presets

void Popup_Customize::InitCustomizeSlot() {
  // position counts only the selected character's rows, so it is the cell number and not the list
  // index. With 4 rows and 6 cells, cells 0 to 3 are filled and 4 and 5 are switched off; rows
  // beyond the last cell are not shown.
  std::size_t position = 0;
  const auto rows = Managers::Data().Client_CustomizeSlotList;
  for (const auto& row : rows) {
    if (!row || row->Name != SelectedName()) continue;
    if (position >= _boxCustomizeSlotList.size()) break;
    Box_CustomizeSlot* cell = _boxCustomizeSlotList[position];
    cell->gameObject()->SetActive(true);
    cell->Init(row, static_cast<int>(position));
    // SelectPreset clears Using on the character's other rows, which the copied list shares, so of
    // two rows marked in use the first wins.
    if (row->Using) SelectPreset(static_cast<int>(position), row->Index);
    ++position;
  }
  for (; position < _boxCustomizeSlotList.size(); ++position) _boxCustomizeSlotList[position]->gameObject()->SetActive(false);
}

// num is the cell's position and idx the row's Index; the two need not agree. A num out of range
// only leaves no cell highlighted, and the preset is still applied.
void Popup_Customize::SelectPreset(int num, int32_t idx) {
  if (_selectedSlot) _selectedSlot->Deselected();
  _selectedSlot = num >= 0 && num < static_cast<int>(_boxCustomizeSlotList.size()) ? _boxCustomizeSlotList[num] : nullptr;
  if (_selectedSlot) _selectedSlot->Selected();
  DataManager& data = Managers::Data();
  auto worn = DataFinder::Customize().FindCustomizeDataBy(SelectedName());
  for (const auto& row : data.Client_CustomizeSlotList) {
    if (!row || row->Name != SelectedName()) continue;
    // Only the row with this Index stays in use for the character; the other character's rows were
    // skipped above. If no row matches, none is in use and the worn row is left alone.
    row->Using = row->Index == idx;
    if (row->Using && worn) CopyCostumeDesigns(*row, *worn);
  }
  data.Save(StorableDataType::WearingCostume, false);
  data.Save(StorableDataType::CustomizeSlot, false);
  if (SpineController* portrait = SelectedPortrait()) portrait->LoadClothes();
  SetPose(_selectedCharacter);
  if (_dustEffect) _dustEffect->Play();
  UpdateSelected();
}
