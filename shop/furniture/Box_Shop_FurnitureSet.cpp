/*
 * Shows one furniture set as locked or open and reveals it when its condition is met. Init and
 * OnEnable both end in CheckUnlock, which calls Unlock when SetOpen holds; Unlock either shows the
 * open face at once or, after a delay, runs PlayUnlock and then FinishUnlock. _isLock lets the
 * reveal start once and gates OnSelect, while _unlocking stays set from the wait to the end of the
 * animation. The choice between the two ways rests on Notice in the slot record, which outlives
 * the box.
 */
#include "shop/furniture/Box_Shop_FurnitureSet.h"

#include <string>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/furniture/FurnitureOfferCommon.h"
#include "shop/gacha/GachaLevel.h"
#include "shop/furniture/ShopFurnitureSetPanel.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

using gacha::GachaLevel;
using furniture_offer::ResidentOwned;

// A slot that names a resident is opened by that resident alone and its Open_Level is not looked
// at; otherwise the level is enough, so level 7 opens a set with Open_Level 7.
bool SetOpen(const Json_Model_ShopFurnitureSlot& slot) {
  if (!slot.Open_Char.empty()) return ResidentOwned(slot.Open_Char);
  return GachaLevel() >= slot.Open_Level;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void Box_Shop_FurnitureSet::OnEnable() {
  // The level or the resident may have changed while the box was hidden, so the condition is
  // tested again; before Init there is no slot to test.
  if (_isInitialized) CheckUnlock();
}

engine::GameObject* Box_Shop_FurnitureSet::GuideTextTransform() const {
  return _thumbnail ? _thumbnail->gameObject() : nullptr;
}

void Box_Shop_FurnitureSet::Init(const Json_Model_ShopFurnitureSlot& slot, int num) {
  _isInitialized = true;
  _model = slot;
  _client = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(slot.Index);
  _itemNum = num;
  _thumbnail->SetSprite(Managers::Resource().GetSprite(AtlasType::Thumbnail, slot.CodeName));
  _setNameTMP->SetText(TranslateHandler::ReadText(slot.CodeName));

  FontManager& fonts = Managers::Font();
  const auto lockFace = [&](bool byResident) {
    // Sets _isLock again, so that a box reused for a closed slot can play its reveal later.
    _isLock = true;
    SetActive(_lockPanel, true);
    SetActive(_unLockPanel, false);
    SetActive(_openLevelPanel, !byResident);
    SetActive(_openResidentPanel, byResident);
  };
  // The two branches are the cases where SetOpen is false, split by the reason to show; in either
  // one the CheckUnlock below does nothing.
  if (!slot.Open_Char.empty() && !ResidentOwned(slot.Open_Char)) {
    lockFace(true);
    _reqResidentTMP->SetText(TranslateHandler::ReadText("Invite_" + slot.Open_Char));
    _residentIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, "Housing_" + slot.Open_Char));
    fonts.SetupFont(*_reqResidentTMP);
  } else if (slot.Open_Char.empty() && GachaLevel() < slot.Open_Level) {
    lockFace(false);
    _reqLevelTMP->SetText(furniture_offer::OpenLevelText(slot.Open_Level));
    fonts.SetupFont(*_reqLevelTMP);
  }
  CheckUnlock();
}

void Box_Shop_FurnitureSet::CheckUnlock() {
  if (SetOpen(_model)) Unlock();
}

void Box_Shop_FurnitureSet::Unlock() {
  if (!_isLock) return;
  // Cleared before the delay, so that an OnEnable during the wait does not start a second reveal.
  _isLock = false;
  // A non-zero Notice means the reveal has been played, so the open face appears at once; with no
  // record the reveal plays.
  if (_client && _client->Notice != 0) {
    SetActive(_lockPanel, false);
    SetActive(_unLockPanel, true);
    TryResidentTutorial();
    return;
  }
  _unlocking = true;
  engine::Handle<engine::GameObject> self(gameObject());
  DeferredCallHelper::DelayCallBack(
      kUnlockDelay,
      [self] {
        // The box can be gone after 0.75 s; the handle then tests false and nothing is played.
        if (!self) return;
        if (auto* box = self->GetComponent<Box_Shop_FurnitureSet>()) box->PlayUnlock();
      },
      true);
}

void Box_Shop_FurnitureSet::PlayUnlock() {
  if (_panel) _panel->UnlockScroll(_itemNum);
  namespace tw = engine::tween;
  engine::Handle<engine::GameObject> self(gameObject());
  const auto finish = [self] {
    if (!self) return;
    if (auto* box = self->GetComponent<Box_Shop_FurnitureSet>()) box->FinishUnlock();
  };
  // Without an icon there is nothing to animate, but FinishUnlock must still run to clear
  // _unlocking and change the panels.
  if (!_lockIcon) {
    finish();
    return;
  }
  engine::Transform& lock = _lockIcon->transform();
  // The steps run one after another: 1.0 + 0.3 + 0.3 = 1.6 s, which after the delay puts the open
  // face about 2.35 s after Unlock.
  tw::MakeSequence()
      ->Append(tw::ShakeRotation(lock, 1.0f, {90, 90, 90}, 20, true)->SetEase(tw::Ease::OutBack))
      ->Append(tw::Scale(lock, 1.25f, 0.3f)->SetEase(tw::Ease::Linear))
      ->Append(tw::Scale(lock, 0.0f, 0.3f)->SetEase(tw::Ease::InBack))
      ->OnComplete(finish);
}

void Box_Shop_FurnitureSet::FinishUnlock() {
  _unlocking = false;
  if (_dustEffect) _dustEffect->Play();
  SetActive(_lockPanel, false);
  SetActive(_unLockPanel, true);
  // Notice is set before the save so that the saved data holds it; otherwise the reveal would play
  // again after a restart.
  if (_client) _client->Notice = 1;
  Managers::Data().Save(StorableDataType::ShopFurnitureSlot, false);
  TryResidentTutorial();
}

void Box_Shop_FurnitureSet::TryResidentTutorial() {
  if (_model.Set_Kind != kResidentSetKind) return;
  if (!Managers::Tutorial().ContainsKey(TutorialKey::ShopResidentFurnitureSet)) return;
  engine::Handle<engine::GameObject> enter(EnterBtn);
  DeferredCallHelper::DelayCallBack(
      0.2f,
      [enter] {
        if (!enter || !Managers::Instance()) return;
        TutorialManager& tutorial = Managers::Tutorial();
        tutorial.ShowTouchGuide(enter.Get(), 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
        tutorial.ShowGuideTextWithTarget(enter.Get(), 404, 0, 250);
      },
      true);
}

bool Box_Shop_FurnitureSet::TutorialAllows(const std::string& codeName) {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return true;
  // HidePopup is tested first and refuses every set, even if a key that allows one is also
  // present.
  if (tutorial.ContainsKey(TutorialKey::HidePopup)) return false;
  return (tutorial.ContainsKey(TutorialKey::ShopFurnitureSet) && codeName == "Normal_Thumbnail_01") ||
         (tutorial.ContainsKey(TutorialKey::ShopResidentFurnitureSet) && codeName == "Pang_Thumbnail_01");
}

void Box_Shop_FurnitureSet::OnSelect() {
  if (_isLock) return;
  if (!TutorialAllows(_model.CodeName)) return;
  // Written before ShowPopup, so the choice is in place when the popup opens.
  ShopFurnitureSetPanel::SelectedFurnitureSet = _model;
  // Back from the set popup, the tab lists this set's single pieces.
  if (_panel) _panel->ShowSetFurniture(_model, _thumbnail);
  Managers::UI().SendToOpenPopup("Shop", "HidePanel");
  Managers::UI().ShowPopup("Shop_FurnitureSetLearnMore");
}

std::unique_ptr<engine::GameObject> Box_Shop_FurnitureSet::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Box_Shop_FurnitureSet");
  engine::GameObject* r = root.get();
  auto* box = r->AddComponent<Box_Shop_FurnitureSet>();
  box->_thumbnail = AddPanel(r, "Img_Thumbnail", {0, 40}, {320, 320})->AddComponent<engine::ui::Image>();
  box->_setNameTMP = AddLabel(r, "Txt_SetName", {0, -160}, {320, 60});
  engine::Handle<engine::GameObject> handle(r);
  box->EnterBtn = AddButton(r, "EnterBtn", {0, -230}, "View", [handle] {
                    if (handle)
                      if (auto* b = handle->GetComponent<Box_Shop_FurnitureSet>()) b->OnSelect();
                  })->gameObject();
  box->_lockPanel = AddPanel(r, "LockPanel", {0, 0}, {340, 520});
  box->_lockIcon = AddPanel(box->_lockPanel, "Img_Lock", {0, 60}, {120, 120});
  box->_lockIcon->AddComponent<engine::ui::Image>();
  box->_openLevelPanel = AddPanel(box->_lockPanel, "OpenLevelPanel", {0, -60}, {320, 80});
  box->_reqLevelTMP = AddLabel(box->_openLevelPanel, "Txt_ReqLevel", {0, 0}, {320, 60});
  box->_openResidentPanel = AddPanel(box->_lockPanel, "OpenResidentPanel", {0, -60}, {320, 120});
  box->_residentIcon = AddPanel(box->_openResidentPanel, "Img_Resident", {-110, 0}, {90, 90})->AddComponent<engine::ui::Image>();
  box->_reqResidentTMP = AddLabel(box->_openResidentPanel, "Txt_ReqResident", {40, 0}, {220, 60});
  // The new box matches _isLock = true: lock panel on, open panel off, and no reason shown until
  // Init picks one.
  box->_openLevelPanel->SetActive(false);
  box->_openResidentPanel->SetActive(false);
  box->_unLockPanel = AddPanel(r, "UnLockPanel", {0, 0}, {340, 520});
  box->_unLockPanel->SetActive(false);
  box->_dustEffect = AddPanel(r, "Fx_Dust", {0, 60}, {200, 200})->AddComponent<engine::ParticleSystem>();
  return root;
}
