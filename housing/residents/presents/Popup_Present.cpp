/*
 * Runs the popup in which the selected resident is given gifts, from the list of boxes to the
 * payout of a landed present. OnEnable calls Init, which binds the resident, builds the boxes and
 * chooses the panel to show. A present then goes through GivePresent, the flight and GainExp,
 * where its owed grant is paid and the level panel is told to fill. When the gauge comes to rest,
 * that panel calls CompleteGiftGiving, which lifts the IsGiving lock that OnHide obeys. The Give
 * count of the resident's record decides between the gift list and the advert panel, so
 * UpdateGiveCount runs after a landing and after a refill.
 */
#include "housing/residents/presents/Popup_Present.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/popups/ListCells.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "housing/residents/presents/Box_Present.h"
#include "housing/residents/presents/PresentController.h"
#include "housing/residents/presents/PresentLevelPanel.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Resident.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/SpineAnim.h"
#include "world/characters/SpineController.h"

namespace {

// Switches the Selectables found from go downwards, not just the first one. A null go is ignored.
void SetButtonsEnabled(engine::GameObject* go, bool enabled) {
  if (!go) return;
  for (engine::ui::Selectable* button : go->GetComponentsInChildren<engine::ui::Selectable>(true))
    button->interactable = enabled;
}

}  // namespace

void Popup_Present::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

// Managers may already be gone when the popup is disabled, so that is checked before the updater
// is touched. _isUpdating keeps the removal paired with the registration made in SetAdPanel.
void Popup_Present::OnDisable() {
  if (!Managers::Instance()) return;
  if (_isUpdating) Managers::Updater().RemoveCustomUpdate(this);
  _isUpdating = false;
}

void Popup_Present::CustomUpdate() {
  if (_timerTMP) _timerTMP->SetText(TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
}

// Runs at every opening, so it also clears what the last opening left behind: the flags, the
// flying image and the money panel. The order matters: CreateBox comes before UpdateGiveCount,
// because SetNullPanel looks through _boxList, and before CheckTutorial, which looks up one of the
// boxes.
void Popup_Present::Init() {
  _isHide = false;
  IsGiving = false;
  _isTutorialGive = false;
  if (!_controller) _controller = gameObject()->GetComponent<PresentController>();
  Managers::Font().SetupFont(gameObject()->GetComponentsInChildren<engine::ui::Text>(true));
  ResidentController* resident = Managers::Resident().SelectedResident.Get();
  _resident = resident;
  if (resident) {
    if (CameraController* camera = Managers::Game().Camera.Get())
      camera->Focus(resident->transform().position() + engine::Vector3{3, 2, 0}, 0.5f, 4);
    _model_resident = resident->Model;
    _client_resident = resident->Client;
  } else {
    // With no resident selected the old one must not linger: an empty CodeName keeps GivePresent
    // from owing a grant, and a null record counts as no gives left.
    _model_resident = {};
    _client_resident.reset();
  }
  if (_present) _present->gameObject()->SetActive(false);
  if (_moneyPanel) _moneyPanel->SetActive(false);
  if (_hideBtn) _hideBtn->SetActive(true);
  CreateBox();
  if (_levelPanel) _levelPanel->Init();
  UpdateGiveCount();
  CheckTutorial();
}

// Handles whose box is already gone are skipped. The list is emptied afterwards so that BoxOf and
// SetNullPanel see just the boxes of the current build.
void Popup_Present::ClearBoxes() {
  for (const auto& handle : _boxList)
    if (Box_Present* box = handle.Get()) {
      box->gameObject()->SetActive(false);
      engine::Destroy(box->gameObject());
    }
  _boxList.clear();
}

// Rebuilds the list from scratch, one box for each row of the gift table, in table order. The
// layout comes last because it places the children that exist by then.
void Popup_Present::CreateBox() {
  ClearBoxes();
  if (!_boxParent) return;
  for (const Json_Model_Guest_Gift& row : Managers::Data().Model_Guest_GiftList) {
    Box_Present* box = Box_Present::Create(_boxParent, this);
    box->Init(row);
    _boxList.emplace_back(box);
  }
  list_cells::LayOutChildren(_boxParent, kBoxColumns, kBoxPitch);
}

// Returns the first living box with this gift code, or null when none has it, so callers must
// check the result.
Box_Present* Popup_Present::BoxOf(const std::string& giftCode) const {
  for (const auto& handle : _boxList)
    if (Box_Present* box = handle.Get(); box && box->PresentName == giftCode) return box;
  return nullptr;
}

// Shows the gives left out of kGivePerDay, for example "2/3" after the translated word, in the
// first colour of _tmpColor; at 0/3 the second, reddish one is used. A missing record reads as 0.
// The panels depend on the same count, so they are chosen again here.
void Popup_Present::UpdateGiveCount() {
  const int32_t give = _client_resident ? _client_resident->Give : 0;
  if (_giveTMP) {
    _giveTMP->SetText(fmt::format("{0} {1}/{2}", TranslateHandler::ReadText("Gift"), give, kGivePerDay));
    _giveTMP->color = _tmpColor[give <= 0 ? 1 : 0];
  }
  CheckPresentState();
}

// Switches the three panels off first, so that at most one of them is on afterwards. Give at 0 or
// no record leads to the advert panel; otherwise SetNullPanel picks between the gift list and the
// notice.
void Popup_Present::CheckPresentState() {
  for (engine::GameObject* panel : {_boxPanel, _nullPanel, _timerPanel})
    if (panel) panel->SetActive(false);
  if (!_client_resident || _client_resident->Give <= 0)
    SetAdPanel();
  else
    SetNullPanel();
}

// PresentReset marks the refill as taken. Without a record there is nobody to refill, so that
// counts as used too and the button stays off.
bool Popup_Present::IsAdUsed() const { return !_client_resident || _client_resident->PresentReset; }

void Popup_Present::SetAdPanel() {
  if (_timerPanel) _timerPanel->SetActive(true);
  // This method can run several times in one opening, and the flag keeps the popup from being
  // registered twice. The registration stays until OnDisable, even when a refill hides the timer
  // panel.
  if (!_isUpdating) Managers::Updater().RegisterCustomUpdate(this);
  _isUpdating = true;
  // Fills in the time at once, so that the label does not wait for the updater's first call.
  CustomUpdate();
  const bool used = IsAdUsed();
  if (_btnAD) {
    const float brightness = used ? 0.5f : 1.0f;
    _btnAD->color = engine::Color(brightness, brightness, brightness, 1);
    SetButtonsEnabled(_btnAD->gameObject(), !used);
  }
  if (_iconAD) _iconAD->SetActive(!used);
}

// Shows the gift list if at least one box is enabled, and the "nothing to give" notice otherwise.
// Despite its name, this is the ordinary path while gives are left.
void Popup_Present::SetNullPanel() {
  const bool any = std::any_of(_boxList.begin(), _boxList.end(), [](const auto& handle) {
    const Box_Present* box = handle.Get();
    return box && box->IsEnable;
  });
  if (any) {
    if (_boxPanel) _boxPanel->SetActive(true);
  } else if (_nullPanel) {
    _nullPanel->SetActive(true);
  }
}

namespace {

// A present's grant, owed from the gift's tap until it lands (the lesson's present pays its coins
// once however often the lesson replays).
constexpr const char* kPresentKind = "ResidentPresent";
// The kind travels with the owed grant and tells PayPresent whether the coins are subject to the
// once-only lesson check. Both kinds are spelled out again in RegisterPresentTypes, and the
// spellings must stay equal for the payer to be found.
constexpr const char* kLessonPresentKind = "ResidentLessonPresent";

// The key depends on the resident alone. GivePresent owes under it and GainExp pays under it, so
// both must build it from the same code name.
std::string PresentKey(const std::string& resident) { return "Present_" + resident; }

}  // namespace

// Static, and finds the record by the code name in the grant, so it needs no open popup or
// selected resident. If no record has that name, nothing is changed or paid.
void Popup_Present::PayPresent(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect) {
  const auto record = DataFinder::Resident().FindClientResidentBy(std::string_view(grant.id));
  if (!record) return;
  record->Give -= 1;
  // Experience is added before the coins are worked out, since they follow the level reached: a
  // present that lifts the resident from 3 to 4 pays 10 * 4 = 40. An amount that does not parse as
  // a whole number adds 0.
  PresentLevelPanel::AddExperience(*record, engine::text::ParseInt32(grant.amount.ToString()).value_or(0));
  Managers::Data().Save(StorableDataType::Resident, false);
  // TakeLessonGrant is asked just for a lesson present, because the left side settles the matter
  // for the ordinary kind. When it refuses, only the coins are left out; the give, the experience
  // and the mission report still count.
  if (grant.kind != kLessonPresentKind || Managers::Tutorial().TakeLessonGrant(TutorialManager::kResidentPresentFishCoins))
    Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(kFishCoinPerLevel * record->Level), kMoneyCause,
                               effectTarget, isEffect, false, false);
  Managers::Mission().ReceiveReport(kMissionKey, 1, false);
}

// Locks closing, records the grant as owed and starts the flight; the payout itself waits for
// GainExp. The exp owed here and the exp handed to GainExp are the same number, so the stored
// experience and the gauge move by the same amount.
void Popup_Present::GivePresent(int32_t exp, engine::Vector3 position, const std::string& icon) {
  StartGiftGiving();
  ResidentController* resident = _resident.Get();
  // The flight lasts a second and the popup may be gone by its end, so the callback holds a handle
  // and not a bare pointer.
  engine::Handle<Popup_Present> self(this);
  const auto land = [self, exp] {
    if (Popup_Present* me = self.Get()) me->GainExp(exp);
  };
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) {
    _isTutorialGive = true;
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
  }
  // The gift was spent with the tap: its grant is owed from now, saved at once.
  if (!_model_resident.CodeName.empty())
    owed_grants::Owe({PresentKey(_model_resident.CodeName), _isTutorialGive ? kLessonPresentKind : kPresentKind,
                      _model_resident.CodeName, engine::BigNumber(exp), kMoneyCause});
  // With no image or no resident there is nothing to fly, so the present lands at once. Merely
  // returning would leave the grant unpaid and IsGiving set, and the popup could not be closed.
  if (!_present || !resident) {
    land();
    return;
  }
  engine::Transform& flying = _present->transform();
  // The one image serves every flight, so a tween still bound to it is ended before the image is
  // placed anew.
  engine::tween::Kill(_present->gameObject());
  _present->gameObject()->SetActive(true);
  _present->sprite = icon;
  flying.SetPosition(position);
  engine::tween::Jump(flying, resident->transform().position() + engine::Vector3{0, 1, 0}, 3, 1, kJumpSeconds)
      ->OnComplete(land);
}

// Pays first and shows afterwards: the grant changes Give, which UpdateGiveCount reads at the end.
// IsGiving stays set here; the level panel clears it through CompleteGiftGiving once its gauge
// stops.
void Popup_Present::GainExp(int32_t exp) {
  if (_present) _present->gameObject()->SetActive(false);
  ResidentController* resident = _resident.Get();
  owed_grants::Pay(PresentKey(_model_resident.CodeName), resident ? resident->gameObject() : nullptr, true);
  if (resident)
    if (SpineController* spine = resident->Spine()) spine->PresentAnimation(SpineAnim::Hello);
  if (_levelPanel) _levelPanel->GainExp(exp);
  GainMoneys();
  UpdateGiveCount();
}

void Popup_Present::GainMoneys() {
  if (_moneyPanel) _moneyPanel->SetActive(true);
  // Restarts the wait, so that the panel stays its full time after the latest present: landings at
  // 0 s and 1.5 s hide it at 3.5 s, not at 2 s.
  if (_moneyRoutine.IsRunning()) StopRoutine(_moneyRoutine);
  _moneyRoutine = StartRoutine(HideMoneyPanel());
}

engine::Routine Popup_Present::HideMoneyPanel() {
  co_await engine::WaitSeconds(kMoneyPanelSeconds);
  if (_moneyPanel) _moneyPanel->SetActive(false);
}

void Popup_Present::StartGiftGiving() {
  IsGiving = true;
  if (_hideBtn) _hideBtn->SetActive(false);
}

// Called by the level panel's fill routine, not by the landing. During the tutorial it adds the
// HidePopup key, the one OnHide asks for, and points the guide at the close button.
void Popup_Present::CompleteGiftGiving() {
  IsGiving = false;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && _hideBtn) {
    tutorial.AddKey(TutorialKey::HidePopup);
    tutorial.ShowTouchGuide(_hideBtn, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Left);
    tutorial.ShowGuideTextWithTarget(_hideBtn, 217, -500, -150);
  }
  if (_hideBtn) _hideBtn->SetActive(true);
}

// The button sound comes before the checks, so a refused tap is still heard. IsAdUsed is tested
// again here, as this operation is also registered by name and need not come from the button.
void Popup_Present::OnViewAD() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (IsAdUsed()) return;
  Managers::UI().ShowPopup("PresentAD");
}

// Marks the refill as used before ResetPresentAD redraws, because the advert button takes its
// state from that mark.
void Popup_Present::CompleteAD() {
  if (_client_resident) _client_resident->PresentReset = true;
  Managers::Data().Save(StorableDataType::Resident, false);
  ResetPresentAD();
}

// Sets the count to kGivePerDay and does not add to it: with 1 left the result is 3, not 4.
void Popup_Present::ResetPresentAD() {
  if (_client_resident) _client_resident->Give = kGivePerDay;
  Managers::Data().Save(StorableDataType::Resident, false);
  UpdateGiveCount();
}

void Popup_Present::Confirm() {
  int32_t exp = 0;
  int32_t items = 0;
  GameManager& game = Managers::Game();
  for (const auto& handle : _boxList) {
    Box_Present* box = handle.Get();
    // Boxes that are gone or have nothing selected are passed over, so no item is used for them.
    if (!box || box->SelectedQty <= 0) continue;
    game.UsePlayerItem(box->PresentName, box->SelectedQty, Box_Present::kCause);
    exp += box->SelectedQty * (box->IsFavourite() ? Box_Present::kFavouriteExp : 20);
    items += box->SelectedQty;
  }
  if (ResidentController* resident = _resident.Get(); resident && exp > 0) resident->GainExp(exp);
  // One report carries the total of items, so 2 of one gift and 1 of another report 3.
  if (items > 0) Managers::Mission().ReceiveReport(kMissionKey, items, false);
  Hide();
}

// A tap while a present is under way is dropped without a sound. In the tutorial the sound plays,
// but the popup closes only if the HidePopup key allows it.
void Popup_Present::OnHide() {
  if (IsGiving) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::HidePopup)) return;
  Hide();
}

// _isHide makes a second call do nothing until Init clears it at the next opening. The hold loop
// is stopped first, so that a held box gives nothing more while the popup closes.
void Popup_Present::Hide() {
  if (_isHide) return;
  _isHide = true;
  if (_controller) _controller->EndIncrease();
  Managers::Dialog().Hide();
  Managers::UI().HidePopup(PopupName());
}

void Popup_Present::ForcedHide() {
  if (_controller) _controller->EndIncrease();
  SystemPopup::ForcedHide();
}

// Acts only while the tutorial has the InviteResident key. Scrolling is locked so that the box the
// guide will point at stays where it is.
void Popup_Present::CheckTutorial() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::InviteResident)) return;
  if (_scrollPanel) {
    _scrollPanel->horizontal = false;
    _scrollPanel->vertical = false;
  }
  Box_Present* box = BoxOf(kTutorialGift);
  if (box) box->gameObject()->SetSiblingIndex(1);
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(true);
  // The guide appears half a second later, and the box may be destroyed by then, for instance when
  // Init rebuilds the list. The handle then gives null and no guide is shown, as when the gift had
  // no box at all.
  engine::Handle<Box_Present> target(box);
  DeferredCallHelper::DelayCallBack(
      0.5f,
      [target] {
        Box_Present* b = target.Get();
        if (!b) return;
        TutorialManager& t = Managers::Tutorial();
        t.ShowTouchGuide(b->gameObject(), 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Left);
        t.ShowGuideTextWithTarget(b->gameObject(), 216, -500, 350);
      },
      true);
}

void Popup_Present::Register() {
  engine::ComponentRegistry::Register<Popup_Present>("Popup_Present");
  engine::ComponentRegistry::RegisterOperation<Popup_Present>("OnViewAD", &Popup_Present::OnViewAD);
  // Builds the popup's object tree in code and wires the component's pointers to it. The raw root
  // pointer stays usable after the final move, which hands over ownership without moving the
  // object.
  PopupFacility::RegisterFactory("Popup_Present", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Present", {1000, 800});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Present>();
    popup->_controller = root->AddComponent<PresentController>();
    engine::GameObject* c = layout.container;

    engine::GameObject* level = AddPanel(c, "LevelPanel", {0, 300}, {800, 120});
    auto* panel = level->AddComponent<PresentLevelPanel>();
    panel->_presentPopup = popup;
    panel->_levelPanel = AddPanel(level, "Level", {0, 0}, {800, 120});
    panel->_curLvTMP = AddLabel(panel->_levelPanel, "Txt_CurLv", {-340, 0}, {100, 60});
    panel->_nextLvTMP = AddLabel(panel->_levelPanel, "Txt_NextLv", {340, 0}, {100, 60});
    engine::GameObject* fill = AddPanel(panel->_levelPanel, "Fill", {0, 0}, {560, 40});
    panel->_fill = fill->AddComponent<engine::ui::Image>();
    panel->_maxPanel = AddPanel(level, "Max", {0, 0}, {800, 120});
    AddCodeLabel(panel->_maxPanel, "Txt_Max", {0, 0}, {400, 60}, "Max");
    popup->_levelPanel = panel;

    popup->_giveTMP = AddLabel(c, "Txt_Give", {0, 210}, {400, 60});
    popup->_moneyPanel = AddPanel(c, "MoneyPanel", {300, 210}, {200, 60});
    AddLabel(popup->_moneyPanel, "Txt_Money", {0, 0}, {200, 60});

    popup->_boxPanel = AddPanel(c, "BoxPanel", {0, -60}, {900, 400});
    popup->_scrollPanel = popup->_boxPanel->AddComponent<engine::ui::ScrollRect>();
    popup->_boxParent = AddPanel(popup->_boxPanel, "Content", {0, 0}, {900, 400});
    popup->_nullPanel = AddPanel(c, "NullPanel", {0, -60}, {900, 400});
    AddCodeLabel(popup->_nullPanel, "Txt_Null", {0, 0}, {700, 80}, "Present_Null");

    popup->_timerPanel = AddPanel(c, "TimerPanel", {0, -60}, {900, 400});
    popup->_timerTMP = AddLabel(popup->_timerPanel, "Txt_Timer", {0, 100}, {500, 60});
    auto* ad = AddButton(popup->_timerPanel, "Btn_AD", {0, -60}, "Present_AD", OnPopup(root, &Popup_Present::OnViewAD));
    popup->_btnAD = ad->gameObject()->GetComponent<engine::ui::Image>();
    popup->_iconAD = AddPanel(ad->gameObject(), "AD_Icon", {-120, 0}, {40, 40});

    // Goes through OnClose and not Hide, so that the button obeys the IsGiving and tutorial
    // checks. The handle covers a popup destroyed before the tap.
    auto* close = AddButton(c, "Btn_Close", {440, 350}, "Close", [owner = engine::Handle<engine::GameObject>(root)] {
      if (!owner) return;
      if (Popup_Present* p = owner->GetComponent<Popup_Present>()) p->OnClose();
    });
    popup->_hideBtn = close->gameObject();

    engine::GameObject* flying = AddPanel(c, "Present", {0, 0}, {100, 100});
    popup->_present = flying->AddComponent<engine::ui::Image>();
    flying->SetActive(false);
    return std::move(layout.root);
  });
}
