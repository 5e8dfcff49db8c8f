/*
 * Runs character creation for two characters on one set of boxes. OnEnable resets the screen to
 * the player, builds a box for each hair and skin colour row and marks the ones the stored costume
 * names. SelectBox moves the mark, dresses the current portrait and gives it a new pose, while
 * SelectCharacter turns the same boxes over to the other character. _selectedCharacter is the
 * state they share: it decides whose costume is looked up and whose portrait changes. Register
 * builds the object tree and fills the fields that the other methods read.
 */
#include "world/customize/Popup_FirstCustomize.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/widgets/CellReuse.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/SDKManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "world/characters/SpineController.h"
#include "world/customize/Box_FirstCustomize.h"
#include "world/customize/CustomizeLayout.h"
#include "world/customize/PortraitPose.h"

namespace {

// Tint of the portrait that is not being edited: half brightness at full alpha, so it looks dimmed
// but stays opaque.
constexpr engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

}  // namespace

void Popup_FirstCustomize::OnEnable() {
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("start_nick", true, true);
  // The number is what SelectCharacter flips and the enum is what the lookups read. Both must
  // start at the player, or the first press of the next button would not lead to the partner.
  _selectCharacter = 0;
  _selectedCharacter = CharacterType::Player;
  customize_layout::ShowStoredNames(_inputField_Player, _inputField_Partner);
  if (_conetntTMP) _conetntTMP->SetText(TranslateHandler::ReadText("Create_Player"));
  PlaceArrow(-kArrowX);
  if (_partnerUISpine) _partnerUISpine->Disable();
  if (_next) _next->SetActive(true);
  if (_confirm) _confirm->SetActive(false);
  // Neither side button shows at first, so the next button is the only way to the partner;
  // SelectCharacter then shows the one that leads back.
  for (engine::GameObject* button : _selectBtn) button->SetActive(false);
  // The boxes have to exist before UpdateSelected, which searches both lists for the worn designs.
  BuildBoxes();
  UpdateSelected();
}

void Popup_FirstCustomize::PlaceArrow(float x) {
  if (!_arrow) return;
  // The bob below loops without end, so the old one must be killed first, or two tweens would
  // write the arrow's y at once. Setting the position again makes the new bob start from kArrowY
  // and not from wherever the old one stopped.
  engine::tween::Kill(&_arrow->transform());
  _arrow->transform().SetLocalPosition({x, kArrowY, 0});
  // One pass rises from 150 to 200 in half a second and the yoyo brings it back in another half,
  // so a full bob takes one second.
  engine::tween::LocalMoveY(_arrow->transform(), kArrowTopY, kArrowSeconds)
      ->SetEase(engine::tween::Ease::OutQuad)
      ->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

// Gets a box through TakeReusableCell, with a factory for a new one that falls back to the popup's
// own object when there is no parent. categoryNum is 0 for hair and 1 for skin colour, the same
// coding as the type of SelectBox.
Box_FirstCustomize* Popup_FirstCustomize::TakeBox(std::vector<Box_FirstCustomize*>& list, engine::GameObject* parent,
                                                  int categoryNum) {
  return TakeReusableCell(list, [&] { return Box_FirstCustomize::Make(parent ? parent : gameObject(), gameObject(), categoryNum); });
}

void Popup_FirstCustomize::BuildBoxes() {
  // Boxes of an earlier build are unmarked and switched off but stay in their lists, so TakeBox
  // can hand them out again when the popup is enabled once more.
  for (auto* list : {&_boxHairList, &_boxSkinList})
    for (Box_FirstCustomize* box : *list) {
      box->Deselected();
      box->gameObject()->SetActive(false);
    }
  _selectedHairBox = _selectedSkinBox = nullptr;
  CustomizeDataHandler& finder = DataFinder::Customize();
  // Taken by value, so the loop walks its own copy and a change to the manager's list meanwhile
  // cannot disturb it.
  const auto rows = Managers::Data().Client_CustomizeList;
  for (const auto& row : rows) {
    if (!row) continue;
    // The category stands in the model row, not in the client row, so the two are matched by
    // CodeName. A row without a model, or of a category other than hair and skin colour, gets no
    // box.
    auto model = finder.FindServerCustomizeBy(row->CodeName);
    if (!model) continue;
    if (model->Category == static_cast<int>(CostumeType::Hair)) TakeBox(_boxHairList, _boxHairContent, 0)->Init(row);
    else if (model->Category == static_cast<int>(CostumeType::SkinColor))
      TakeBox(_boxSkinList, _boxSkinContent, 1)->Init(row);
  }
  customize_layout::ArrangeCells(_boxHairContent, 190, 5);
  customize_layout::ArrangeCells(_boxSkinContent, 190, 5);
}

void Popup_FirstCustomize::UpdateSelected() {
  auto worn = DataFinder::Customize().FindCustomizeDataBy(
      _selectedCharacter == CharacterType::Player ? "Player" : "Partner");
  if (_selectedHairBox) _selectedHairBox->Deselected();
  if (_selectedSkinBox) _selectedSkinBox->Deselected();
  _selectedHairBox = _selectedSkinBox = nullptr;
  // Without a stored costume nothing is marked, and both selections stay null.
  if (!worn) return;
  // A Design is the category name followed by the stored value, so a stored Hair of "02" marks the
  // box with the Design "Hair02". The first match wins; without a match no hair box is marked.
  for (Box_FirstCustomize* box : _boxHairList)
    if (box->Design == "Hair" + worn->Hair) {
      _selectedHairBox = box;
      box->Selected();
      break;
    }
  for (Box_FirstCustomize* box : _boxSkinList)
    if (box->Design == "SkinColor" + worn->SkinColor) {
      _selectedSkinBox = box;
      box->Selected();
      break;
    }
}

SpineController* Popup_FirstCustomize::SelectedPortrait() const {
  return _selectedCharacter == CharacterType::Player ? _playerUISpine : _partnerUISpine;
}

void Popup_FirstCustomize::SelectBox(int type, Box_FirstCustomize* box) {
  if (!box) return;
  PlayButtonSound();
  // A reference to the member pointer, so the assignment below updates the selection of that
  // category and leaves the other one alone.
  Box_FirstCustomize*& selected = type == 0 ? _selectedHairBox : _selectedSkinBox;
  // The old box is unmarked before the new one is marked. When the same box is pressed twice, this
  // order leaves it marked.
  if (selected) selected->Deselected();
  selected = box;
  box->Selected();
  if (SpineController* portrait = SelectedPortrait()) portrait->ChangeClothes(box->Category, box->Attachment, true);
  SetPose(_selectedCharacter);
}

// Each character has its own last pose, and the reference writes the new number back to it. After
// pose 2 the next call for that character draws 1 or 3, whatever the other portrait shows.
void Popup_FirstCustomize::SetPose(CharacterType type) {
  int& last = type == CharacterType::Player ? _playerPoseNum : _partnerPoseNum;
  last = portrait_pose::PlayNextPose(type == CharacterType::Player ? _playerUISpine : _partnerUISpine, last);
}

// Serves the next button and both side buttons. It flips the character without knowing which
// button was pressed, which works because only buttons leading to the other character are visible.
void Popup_FirstCustomize::SelectCharacter() {
  PlayButtonSound();
  // The confirm button takes the place of the next button from the first switch on, also after
  // going back to the player; only OnEnable swaps them again.
  if (_next) _next->SetActive(false);
  if (_confirm) _confirm->SetActive(true);
  for (engine::GameObject* button : _selectBtn) button->SetActive(false);
  _selectCharacter = _selectCharacter == 0 ? 1 : 0;
  const bool toPartner = _selectCharacter == 1;
  if (toPartner) {
    if (_partnerUISpine) _partnerUISpine->Enable();
    if (_playerUISpine) _playerUISpine->SetColor(kGrey);
    if (_partnerUISpine) _partnerUISpine->SetColor(engine::Color::White());
    // The effect belongs to the first turn to the partner. _isAppear is never cleared here, so
    // later turns, and later openings of the same popup object, skip it.
    if (!_isAppear && _appearEffect) {
      _appearEffect->gameObject()->SetActive(true);
      _appearEffect->Play();
    }
    _isAppear = true;
  } else {
    if (_playerUISpine) _playerUISpine->SetColor(engine::Color::White());
    if (_partnerUISpine) _partnerUISpine->SetColor(kGrey);
  }
  if (_conetntTMP) _conetntTMP->SetText(TranslateHandler::ReadText(toPartner ? "Create_Partner" : "Create_Player"));
  PlaceArrow(toPartner ? kArrowX : -kArrowX);
  // The index is crossed on purpose: on the partner, button 0 shows and leads back to the player;
  // on the player, button 1 shows. The size check covers both indexes.
  if (_selectBtn.size() > 1) _selectBtn[toPartner ? 0 : 1]->SetActive(true);
  // Must be set before UpdateSelected, which reads it to choose the costume whose boxes are
  // marked.
  _selectedCharacter = toPartner ? CharacterType::Partner : CharacterType::Player;
  UpdateSelected();
}

void Popup_FirstCustomize::ShowConfirmPopup() {
  PlayButtonSound();
  // The names are stored before the confirmation opens, because its Confirm goes straight on to
  // the scene load without reading the input fields.
  SaveNameSettings();
  Managers::UI().ShowPopup("FirstCustomizeConfirm");
}

void Popup_FirstCustomize::SaveNameSettings() {
  customize_layout::StoreNames(_inputField_Player, _inputField_Partner, false);
}

void Popup_FirstCustomize::Register() {
  engine::ComponentRegistry::Register<Popup_FirstCustomize>("Popup_FirstCustomize");
  PopupFacility::RegisterFactory("Popup_FirstCustomize", [] {
    using namespace popup_layout;
    using customize_layout::AddNameField;
    using customize_layout::AddPortrait;
    PopupLayout layout = MakePopup("FirstCustomize", {1000, 1800});
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    auto* popup = root->AddComponent<Popup_FirstCustomize>();
    popup->_conetntTMP = AddLabel(c, "Txt_Content", {0, 820}, {900, 80});
    popup->_arrow = AddPanel(c, "Arrow", {-kArrowX, kArrowY}, {60, 60});
    // The portraits stand at x -140 and 140, the same distance as kArrowX, so PlaceArrow lines the
    // arrow up with the chosen one. The appear effect shares the partner's position.
    popup->_playerUISpine = AddPortrait(c, "Portrait_Player", "Player", {-140, 450});
    popup->_partnerUISpine = AddPortrait(c, "Portrait_Partner", "Partner", {140, 450});
    popup->_appearEffect = AddPanel(c, "AppearEffect", {140, 450}, {10, 10})->AddComponent<engine::ParticleSystem>();
    popup->_appearEffect->gameObject()->SetActive(false);
    popup->_inputField_Player = AddNameField(c, "InputField_Player", {-220, 100});
    popup->_inputField_Partner = AddNameField(c, "InputField_Partner", {220, 100});
    popup->_boxHairContent = AddPanel(c, "HairContent", {0, -150}, {960, 200});
    popup->_boxSkinContent = AddPanel(c, "SkinContent", {0, -400}, {960, 200});
    popup->_next = AddButton(c, "Btn_Next", {0, -700}, "Next", OnPopup(root, &Popup_FirstCustomize::SelectCharacter))
                       ->gameObject();
    popup->_confirm =
        AddButton(c, "Btn_Confirm", {0, -700}, "Confirm", OnPopup(root, &Popup_FirstCustomize::ShowConfirmPopup))
            ->gameObject();
    popup->_selectBtn = {
        AddButton(c, "Btn_SelectPlayer", {-420, 450}, "Player", OnPopup(root, &Popup_FirstCustomize::SelectCharacter))
            ->gameObject(),
        AddButton(c, "Btn_SelectPartner", {420, 450}, "Partner", OnPopup(root, &Popup_FirstCustomize::SelectCharacter))
            ->gameObject()};
    // The root is a member of the layout, so it needs an explicit move to hand ownership to the
    // caller. The raw pointers taken above stay valid, since the object itself does not move.
    return std::move(layout.root);
  });
}
