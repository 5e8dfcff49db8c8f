/*
 * Recharges the player's merge energy and writes it to the label. SetupTimeKeeper connects the
 * keeper's events, so time already counted arrives through ApplyElapsedTimeToEnergy and a finished
 * interval through TimeCompleted and AddEnergy. The energy itself lives in the shared player
 * record, so the methods that touch it fetch that record anew and do nothing when it is absent.
 */
#include "merge/ui/MergeEnergyForField.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeKeeper.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "merge/ui/MergeEnergyMath.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Player.h"

void MergeEnergyForField::Initialize() {
  SetupTimeKeeper();
  if (engine::ui::Text* label = _energyText.Get()) Managers::Font().SetupFont(*label);
}

void MergeEnergyForField::StopTimeKeeper() {
  if (TimeKeeper* keeper = _timeKeeper.Get()) keeper->Unbind();
}

void MergeEnergyForField::SetupTimeKeeper() {
  if (!_timeKeeper) _timeKeeper = gameObject()->GetComponent<TimeKeeper>();
  TimeKeeper* keeper = _timeKeeper.Get();
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!keeper || !player) return;
  keeper->Init("MergeEnergyRecharge", kRechargeInterval);
  // Setup can run again on the same keeper, so old handlers go first; a doubled handler would add
  // two points for one interval.
  keeper->eTimeCompleted.RemoveAllOf(this);
  keeper->eApplyUnixTime.RemoveAllOf(this);
  keeper->eTimeCompleted.Add(this, [this] { TimeCompleted(); });
  keeper->eApplyUnixTime.Add(this, [this] { ApplyElapsedTimeToEnergy(); });
  // The handlers must be in place before this call, and the cap test below must follow it, since
  // the credited time may already fill the energy.
  keeper->ApplyUnixTime();
  if (player->MergeEnergy < kMaxEnergy) keeper->Bind();
}

void MergeEnergyForField::ApplyElapsedTimeToEnergy() {
  TimeKeeper* keeper = _timeKeeper.Get();
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!keeper || !player) return;
  // With 97 points and 400 counted seconds this gives 99 points and leaves 40 seconds in the
  // keeper.
  CatchUpMergeEnergy(*keeper, player->MergeEnergy, kMaxEnergy, kRechargeInterval);
  UpdateEnergyDisplay();
}

void MergeEnergyForField::TimeCompleted() {
  AddEnergy(1);
  Json_Client_Player* player = Managers::Data().PlayerData();
  // The energy is read after AddEnergy; at the cap this call does nothing, so the stop made there
  // holds.
  if (TimeKeeper* keeper = _timeKeeper.Get(); player && keeper) RestartMergeRecharge(*keeper, player->MergeEnergy, kMaxEnergy);
}

void MergeEnergyForField::AddEnergy(int32_t value) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  // One-point steps end exactly at the cap: 99 becomes 100, and a further call adds nothing.
  if (player->MergeEnergy < kMaxEnergy) {
    player->MergeEnergy += value;
    UpdateEnergyDisplay();
  }
  if (player->MergeEnergy >= kMaxEnergy)
    if (TimeKeeper* keeper = _timeKeeper.Get()) {
      keeper->ResetTime();
      keeper->Unbind();
    }
  Managers::Data().Save(StorableDataType::Player, false);
}

void MergeEnergyForField::UpdateEnergyDisplay() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (engine::ui::Text* label = _energyText.Get(); label && player)
    label->SetText(engine::text::FormatInt(player->MergeEnergy) + "/" + engine::text::FormatInt(kMaxEnergy));
}

void MergeEnergyForField::OnShowPossibleMergesPopup() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Managers::UI().ShowPopup("PossibleMerges");
}
