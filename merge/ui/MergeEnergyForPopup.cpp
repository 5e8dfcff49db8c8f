/*
 * Runs the energy button of the merge board: it recharges the stored energy, spends it on new
 * items and keeps the label, countdown and icon in step. Opening goes through Initialize and
 * SetupTimeKeeper, which connect the keeper's events to the handlers here. A tap goes from
 * OnSelected to CreateMergeItem and, only when the board took an item, to DecreaseEnergy. Gains
 * from the timer and from used energy items both pass through AddEnergy, which also stops the
 * timer at the cap.
 */
#include "merge/ui/MergeEnergyForPopup.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/hud/AttractedEffect.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Popup_MergeEnergy.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeEnergyMath.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {
Json_Client_Player* Player() { return Managers::Data().PlayerData(); }
void SavePlayer() { Managers::Data().Save(StorableDataType::Player, false); }
}  // namespace

void MergeEnergyForPopup::Initialize() {
  if (Json_Client_Player* player = Player()) {
    // The clamp comes before the timer setup because the catch-up returns a value at or above the
    // cap unchanged; a stored 104 would otherwise stay 104.
    player->MergeEnergy = std::clamp(player->MergeEnergy, 0, kMaxEnergy);
    SavePlayer();
  }
  // Cleared before the label is drawn, since UpdateEnergyDisplay picks the text colour from this
  // flag.
  _dimmed = false;
  SetupTimeKeeper();
  UpdateEnergyDisplay();
  if (engine::ui::Text* label = _energyText.Get()) Managers::Font().SetupFont(*label);
  if (engine::ui::Text* label = _timeTMP.Get()) Managers::Font().SetupFont(*label);
}

void MergeEnergyForPopup::OnDisable() {
  // Only the counting stops here; the handlers stay registered until the next setup removes them.
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->Unbind();
}

void MergeEnergyForPopup::SetupTimeKeeper() {
  if (!_timeKeeper) _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
  TimeKeeper* keeper = _timeKeeper.Get();
  Json_Client_Player* player = Player();
  if (!keeper || !player) return;
  keeper->Init("MergeEnergyRecharge", kRechargeInterval);
  // This setup runs at every opening, so the handlers of the previous one are removed first;
  // otherwise one interval would add several points.
  keeper->eElapsed.RemoveAllOf(this);
  keeper->eTimeCompleted.RemoveAllOf(this);
  keeper->eApplyUnixTime.RemoveAllOf(this);
  keeper->eElapsed.Add(this, [this] { UpdateTimeDisplay(); });
  keeper->eTimeCompleted.Add(this, [this] { TimeCompleted(); });
  keeper->eApplyUnixTime.Add(this, [this] { ApplyElapsedTimeToEnergy(); });
  // Credits the time away before the cap test, so a counter that fills up here is not bound and
  // its countdown is hidden.
  keeper->ApplyUnixTime();
  if (player->MergeEnergy < kMaxEnergy) {
    keeper->Bind();
    // Draws the countdown at once instead of waiting for the next eElapsed. It must follow Bind,
    // because the label is visible only while the keeper is bound.
    UpdateTimeDisplay();
  } else if (engine::ui::Text* time = _timeTMP.Get()) {
    time->gameObject()->SetActive(false);
  }
}

void MergeEnergyForPopup::ApplyElapsedTimeToEnergy() {
  TimeKeeper* keeper = _timeKeeper.Get();
  Json_Client_Player* player = Player();
  if (!keeper || !player) return;
  CatchUpMergeEnergy(*keeper, player->MergeEnergy, kMaxEnergy, kRechargeInterval);
  UpdateEnergyDisplay();
}

void MergeEnergyForPopup::UpdateEnergyDisplay() {
  const Json_Client_Player* player = Player();
  engine::ui::Text* label = _energyText.Get();
  if (!player || !label) return;
  const std::string value = engine::text::FormatInt(player->MergeEnergy);
  const std::string max = engine::text::FormatInt(kMaxEnergy);
  // Only the current value is coloured: a dimmed 0 shows a red "0" followed by a plain "/100".
  label->SetText(_dimmed ? "<color=#FF8080>" + value + "</color>/" + max : value + "/" + max);
}

void MergeEnergyForPopup::UpdateTimeDisplay() {
  engine::ui::Text* label = _timeTMP.Get();
  TimeKeeper* keeper = _timeKeeper.Get();
  if (!label || !keeper) return;
  label->gameObject()->SetActive(keeper->HasBind());
  // The label counts down while the keeper counts up: 50 elapsed seconds show as 130 seconds left.
  label->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromWholeSeconds(kRechargeInterval - keeper->ElapsedTime())));
}

void MergeEnergyForPopup::TimeCompleted() {
  AddEnergy(1);
  Json_Client_Player* player = Player();
  // Starts the next interval from zero unless AddEnergy has just reached the cap and stopped the
  // keeper.
  if (TimeKeeper* keeper = _timeKeeper.Get(); player && keeper) RestartMergeRecharge(*keeper, player->MergeEnergy, kMaxEnergy);
}

void MergeEnergyForPopup::AddEnergy(int32_t value) {
  Json_Client_Player* player = Player();
  if (!player) return;
  if (player->MergeEnergy < kMaxEnergy) {
    player->MergeEnergy += value;
    UpdateEnergyDisplay();
  }
  if (player->MergeEnergy >= kMaxEnergy) {
    if (engine::ui::Text* time = _timeTMP.Get()) time->gameObject()->SetActive(false);
    if (TimeKeeper* keeper = _timeKeeper.Get()) {
      // Seconds left in the keeper are dropped at the cap, so the first point after the next spend
      // takes a full interval.
      keeper->ResetTime();
      keeper->Unbind();
    }
  }
  // Any call clears the dimmed look. The label drawn above may still be red, so Enable draws it
  // again when the flag was set.
  Enable();
  SavePlayer();
}

void MergeEnergyForPopup::DecreaseEnergy() {
  Json_Client_Player* player = Player();
  if (!player) return;
  if (player->MergeEnergy > 0) {
    player->MergeEnergy = std::max(0, player->MergeEnergy - 1);
    UpdateEnergyDisplay();
  }
  if (player->MergeEnergy == 0) Disable();
  // At the cap the keeper was stopped, so going from 100 to 99 has to start it again. It is bound
  // before UpdateTimeDisplay, which would otherwise hide the countdown.
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->Bind();
  if (engine::ui::Text* time = _timeTMP.Get()) {
    time->gameObject()->SetActive(true);
    UpdateTimeDisplay();
  }
  SavePlayer();
}

void MergeEnergyForPopup::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // During a tutorial the tap creates an item only if the touch belongs to this step.
  if (!tutorial.IsTutorial || tutorial.ContainsKeyByTouch(TutorialKey::CreateMergeItem)) CreateMergeItem();
  if (tutorial.ContainsKey(TutorialKey::CreateMergeItem)) {
    // The key is removed before the tutorial advances, so it is already gone when the next step is
    // set up.
    tutorial.DeleteKey(TutorialKey::CreateMergeItem);
    tutorial.NextTutorial(false);
  }
}

void MergeEnergyForPopup::CreateMergeItem() {
  Json_Client_Player* player = Player();
  if (!player) return;
  if (player->MergeEnergy <= 0) {
    // The popup callback may run later, so it holds a handle and does nothing if this counter has
    // gone by then.
    engine::Handle<MergeEnergyForPopup> self(this);
    Managers::UI().ShowPopupThen<Popup_MergeEnergy>("MergeEnergy", [self](Popup_MergeEnergy& energy) {
      if (MergeEnergyForPopup* counter = self.Get()) energy.Init(counter);
    });
    return;
  }
  MergeBoardView* view = _mergeBoard.Get();
  MergeBoard* board = view ? view->Board() : nullptr;
  if (!board) return;
  if (!board->PickMergeItem()) {
    Managers::Game().SendMessage(TranslateHandler::ReadText("Toast_Item_Max"));
    return;
  }
  board->Save();
  // Raised once the item is on the board, so listening order cards compare their wanted items with
  // the new contents.
  ObserverManager::Raise(Managers::Observer().eMergeItemChanged);
  DecreaseEnergy();
}

void MergeEnergyForPopup::ShotAttractedEffect() {
  if (AttractedEffect* effect = _effect.Get()) effect->Shot(1, nullptr);
}

void MergeEnergyForPopup::Enable() {
  // Remembers the old look so the label is redrawn only when its colour really changes.
  const bool was = _dimmed;
  _dimmed = false;
  if (engine::ui::Image* icon = _icon.Get()) icon->color = engine::Color(1, 1, 1, 1);
  if (was) UpdateEnergyDisplay();
}

void MergeEnergyForPopup::Disable() {
  _dimmed = true;
  if (engine::ui::Image* icon = _icon.Get()) icon->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
  UpdateEnergyDisplay();
}

void MergeEnergyForPopup::OnShowPossibleMergesPopup() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // While a tutorial runs, the popup opens only if the tutorial lets this touch through.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Managers::UI().ShowPopup("PossibleMerges");
}
