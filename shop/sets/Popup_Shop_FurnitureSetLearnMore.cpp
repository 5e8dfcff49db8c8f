/*
 * Runs the set popup from opening to close. OnEnable calls StartUp, which copies the selected set,
 * settles the mode, fills the counts, starts the tutorial step and rebuilds the boxes and the
 * preview. After that the boxes drive SelectBox, which links the chosen box to its piece in the
 * preview, while other screens reach the popup through the operations registered by name in
 * Register. Boxes, preview, controller and speech are held by handle, because they are replaced at
 * each opening.
 */
#include "shop/sets/Popup_Shop_FurnitureSetLearnMore.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/furnituredraw/FurnitureDrawTypes.h"
#include "shop/preview/PreviewFurniture.h"
#include "shop/preview/PreviewFurnitureController.h"
#include "shop/preview/PreviewFurnitureSpeech.h"
#include "shop/sets/Box_Shop_FurnitureSetLearnMore.h"
#include "shop/sets/FurnitureSetAbilityPanel.h"
#include "shop/sets/FurnitureSetCounts.h"
#include "shop/sets/SetPopupParts.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

constexpr float kGachaLevelRise = 100;

}  // namespace

// The package-set popup uses this path as well. Kind 7 gives a name ending in "_007".
std::string FurnitureSetPreviewPath(int setKind) {
  return fmt::format("UI/FurnitureSetPreview/FurnitureSetPreview_{:03}", setKind);
}

void Popup_Shop_FurnitureSetLearnMore::OnEnable() {
  SystemPopup::OnEnable();
  StartUp();
}

void Popup_Shop_FurnitureSetLearnMore::StartUp() {
  _model = SelectedFurnitureSet();
  _client = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(_model.Index);
  set_popups::ShowSetName(_setNameTMP, _model);
  // The draw machine of the set.
  if (_gachaController) _gachaController->SendMessage("Init", _model);

  // Set to purchase so that the ChangeMode below turns it to information. Without this reset, a
  // popup left in information mode would open the next time in purchase mode.
  ShopMode = FurnitureShopMode::Mode_Purhcase;
  if (_background) _background->SetActive(_model.Set_Kind == 0);
  // During a lesson the mode stays as it is, and the button shows it.
  ShowMode();
  // Going through ChangeMode also plays the button sound and, outside a tutorial, raises the mode
  // event at each opening.
  ChangeMode();
  CheckCollecting();
  TutorialStep();

  // Forgotten before the boxes are rebuilt, so that the first SelectBox does not try to deselect a
  // box of the previous opening.
  _curBox = {};
  set_popups::RebuildBoxes(_content, _model.Set_Kind, _boxList);
  CreatePreview();

  if (_gachaLevelUI)
    if (auto* rect = _gachaLevelUI->GetComponent<engine::ui::RectTransform>()) {
      // The laid-out position is kept once and each opening counts from it. Adding to the current
      // position would pile up: two openings with set kind 0 would raise the display by 200
      // instead of 100, and other kinds would not bring it back down.
      if (!_gachaLevelBaseKept) {
        _gachaLevelBase = rect->anchoredPosition;
        _gachaLevelBaseKept = true;
      }
      rect->anchoredPosition = _gachaLevelBase + engine::Vector2{0, _model.Set_Kind == 0 ? kGachaLevelRise : 0};
    }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Shop_FurnitureSetLearnMore::CreatePreview() {
  if (engine::GameObject* old = _preview.Get()) engine::Destroy(old);
  // All three handles are emptied before the new preview is loaded. If loading fails, they stay
  // empty and SelectBox and UpdatePreviewFurniture simply skip the preview.
  _preview = {};
  _controller = {};
  _speech = {};
  engine::GameObject* preview = Managers::Resource().Instantiate(FurnitureSetPreviewPath(_model.Set_Kind), _previewParent);
  if (!preview) return;
  _preview = engine::Handle<engine::GameObject>(preview);
  _controller = engine::Handle<PreviewFurnitureController>(preview->GetComponentInChildren<PreviewFurnitureController>(true));
}

void Popup_Shop_FurnitureSetLearnMore::ChangeMode() {
  PlayButtonSound();
  // The sound comes before this check, so during a tutorial a press is heard but changes nothing.
  if (Managers::Tutorial().IsTutorial) return;
  const bool toInfo = ShopMode == FurnitureShopMode::Mode_Purhcase;
  ShopMode = toInfo ? FurnitureShopMode::Mode_Info : FurnitureShopMode::Mode_Purhcase;
  // The button is redrawn before the event is raised, so listeners find both ShopMode and the
  // button already in the new state.
  ShowMode();
  ObserverManager::Raise(Managers::Observer().eChangeShopMode);
}

void Popup_Shop_FurnitureSetLearnMore::ShowMode() {
  const bool info = ShopMode == FurnitureShopMode::Mode_Info;
  if (_modeIcon) _modeIcon->sprite = _modeSprites[info ? 0 : 1];
  if (_modeTMP) _modeTMP->SetText(info ? kInfoModeLabel : kPurchaseModeLabel);
}

// Counts only the pieces the shop lists, for both numbers: with 8 listed and 3 of them owned, the
// label reads "3/8". It also refreshes the effect line, so one call after a purchase brings both
// up to date.
void Popup_Shop_FurnitureSetLearnMore::CheckCollecting() {
  const auto rows = furniture_sets::ListedRows(_model.Set_Kind);
  int owned = 0;
  for (const auto& row : rows)
    if (furniture_sets::IsOwned(row->CodeName)) ++owned;
  if (_collectTMP) _collectTMP->SetText(fmt::format("{}/{}", owned, rows.size()));
  if (_abilityPanel) {
    _abilityPanel->Init(_model);
    _abilityPanel->UpdateGUI(false);
  }
}

void Popup_Shop_FurnitureSetLearnMore::TutorialStep() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  tutorial.HideTouchGuide(false);
  tutorial.HideGuideText();
  // The callback runs after a delay, in which the popup may be closed or destroyed, so it holds a
  // handle and not a bare pointer. It stops if the popup is gone or no longer visible, before
  // coins are given or a guide is shown.
  engine::Handle<Popup_Shop_FurnitureSetLearnMore> self(this);
  DeferredCallHelper::DelayCallBack(
      kTutorialDelay,
      [self] {
        Popup_Shop_FurnitureSetLearnMore* popup = self.Get();
        if (!popup || !popup->gameObject()->activeInHierarchy()) return;
        TutorialManager& t = Managers::Tutorial();
        int guide = kGuideText;
        // Only the resident-set lesson gives coins and changes the guide text; any other lesson
        // keeps the default text.
        if (t.ContainsKey(TutorialKey::ShopResidentFurnitureSet)) {
          // The lesson's coins for its draw, once however often the lesson replays; saved with
          // their record of being given.
          if (t.TakeLessonGrant(TutorialManager::kResidentSetFishCoins))
            Managers::Game().GainMoney(MoneyType::FishCoin, kTutorialFishCoins, "Tutorial_Gacha", nullptr, true, false,
                                       false);
          if (engine::GameObject* machine = engine::GameObject::FindGlobal("ShopGachaController"))
            machine->SendMessage("SetTexts");
          guide = kResidentGuideText;
        }
        t.ShowTouchGuide(popup->_btnTenDraw, 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
        t.ShowGuideTextWithTarget(popup->_guideTransform, guide, 0, 0);
      },
      true);
}

// Null is allowed and only clears the selection. The old box is deselected before the new one is
// selected, so choosing the same box again leaves it selected. The box stays selected even when
// the preview has no piece of that name; in that case the speech is left as it was.
void Popup_Shop_FurnitureSetLearnMore::SelectBox(Box_Shop_FurnitureSetLearnMore* box) {
  if (Box_Shop_FurnitureSetLearnMore* previous = _curBox.Get()) previous->Deselected();
  _curBox = engine::Handle<Box_Shop_FurnitureSetLearnMore>(box);
  if (!box) return;
  box->Selected();
  PreviewFurnitureController* controller = _controller.Get();
  if (!controller) return;
  PreviewFurniture* piece = controller->FindPiece(box->FurnitureName());
  if (!piece) return;
  // Looked up at the first selection that needs it and then kept until CreatePreview empties the
  // handle for a new preview.
  if (!_speech)
    if (engine::GameObject* preview = _preview.Get())
      _speech = engine::Handle<PreviewFurnitureSpeech>(preview->GetComponentInChildren<PreviewFurnitureSpeech>(true));
  if (PreviewFurnitureSpeech* speech = _speech.Get()) {
    speech->SetOnFurniture(piece);
    speech->Enable();
  }
}

// Without a slot record nothing is changed or saved. The flag is set before Save, so that the
// write can include it.
void Popup_Shop_FurnitureSetLearnMore::UsingFreeDraw() {
  if (!_client) return;
  _client->Free = 1;
  Managers::Data().Save(StorableDataType::ShopFurnitureSlot, false);
}

void Popup_Shop_FurnitureSetLearnMore::UpdatePreviewFurniture() {
  if (PreviewFurnitureController* controller = _controller.Get()) controller->UpdatePreviewFurniture();
}

// Used by the close button as well, so both ways out pass the same check.
void Popup_Shop_FurnitureSetLearnMore::OnHide() {
  if (set_popups::BackKeyMayClose()) Hide();
}

void Popup_Shop_FurnitureSetLearnMore::OnHideEffects() { Managers::UI().SendToOpenPopup("Shop", "ShowPanel"); }

void Popup_Shop_FurnitureSetLearnMore::Register() {
  using engine::ComponentRegistry;
  // These names are the contract with callers that send operations by text, so renaming a method
  // here must leave the text as it is.
  ComponentRegistry::RegisterOperation("CheckCollecting", &Popup_Shop_FurnitureSetLearnMore::CheckCollecting);
  ComponentRegistry::RegisterOperation("UpdatePreviewFurniture", &Popup_Shop_FurnitureSetLearnMore::UpdatePreviewFurniture);
  ComponentRegistry::RegisterOperation("UsingFreeDraw", &Popup_Shop_FurnitureSetLearnMore::UsingFreeDraw);
  PopupFacility::RegisterFactory("Popup_Shop_FurnitureSetLearnMore", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_FurnitureSetLearnMore", {1080, 1900});
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    auto* popup = root->AddComponent<Popup_Shop_FurnitureSetLearnMore>();
    popup->_background = AddPanel(c, "Obj_Background", {0, 0}, {1080, 1900});
    popup->_background->AddComponent<engine::ui::Image>()->sprite = "Shop_SetBackground";
    popup->_setNameTMP = AddLabel(c, "Txt_SetName", {0, 880}, {1000, 90});
    popup->_previewParent = AddPanel(c, "PreviewParent", {0, 420}, {1000, 700});
    popup->_collectTMP = AddLabel(c, "Txt_Collect", {-380, 60}, {220, 60});
    popup->_abilityPanel = FurnitureSetAbilityPanel::Make(c, "FurnitureSetAbilityPanel");
    popup->_abilityPanel->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -10};
    popup->_gachaLevelUI = AddPanel(c, "Obj_GachaLevel", {380, 60}, {260, 60});
    BuildGachaLevel(popup->_gachaLevelUI);
    // The order matters: ShowMode takes index 0 for information and index 1 for purchase.
    popup->_modeSprites[0] = "Icon_Mode_Info";
    popup->_modeSprites[1] = "Icon_Mode_Purchase";
    engine::GameObject* mode = AddPanel(c, "Btn_Mode", {-400, 880}, {200, 90});
    mode->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
    mode->AddComponent<engine::ui::Button>()->onClick.Add(popup, OnPopup(root, &Popup_Shop_FurnitureSetLearnMore::ChangeMode));
    popup->_modeIcon = AddPanel(mode, "Img_ModeIcon", {-60, 0}, {60, 60})->AddComponent<engine::ui::Image>();
    // The icon lies on top of the mode button and takes no touches itself, so a tap on it is left
    // to the button.
    popup->_modeIcon->raycastTarget = false;
    popup->_modeTMP = AddLabel(mode, "Txt_Mode", {30, 0}, {130, 70});
    popup->_content = AddPanel(c, "Content", {0, -330}, {1000, 560});
    // TutorialStep finds this object by its name, so the two texts must stay the same.
    popup->_gachaController = AddPanel(c, "ShopGachaController", {0, -760}, {1000, 200});
    // The returned button is the one the tutorial's touch guide points at.
    popup->_btnTenDraw = BuildShopGachaController(popup->_gachaController);
    popup->_guideTransform = AddPanel(c, "Obj_GuideAnchor", {0, -560}, {10, 10});
    AddButton(c, "Btn_Close", {440, 900}, "Close", OnPopup(root, &Popup_Shop_FurnitureSetLearnMore::OnHide));
    return std::move(layout.root);
  });
}
