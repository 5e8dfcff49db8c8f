/*
 * Runs a pooled fairy from appearing to leaving. Enable looks up its data row by object name,
 * registers it and refills its hit points; Selected handles taps, and the last one leads through
 * the payout to Disable. The derived kinds supply the appearing, hit and exit routines. _isHit is
 * the tap lock between them: Selected sets it, and the kind's routines have to clear it again.
 */
#include "restaurant/fairies/FairyController.h"

#include <algorithm>
#include <limits>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "engine/core/GameObject.h"
#include "restaurant/FairyManager.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Fairy.h"
#include "world/characters/SpineController.h"
#include "world/touch/TouchSlots.h"

std::string FairyController::CodeName() const {
  std::string name = gameObject()->name();
  // Removes every "(Clone)", 7 characters each, before trimming, so "Fairy_002 (Clone)" gives
  // "Fairy_002".
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  constexpr const char* kSpace = " \t\n\v\f\r";
  const std::size_t first = name.find_first_not_of(kSpace);
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(kSpace) - first + 1);
}

void FairyController::Register() { Managers::Fairy().EnabledFairyList.emplace_back(this); }

void FairyController::Deregister() {
  auto& list = Managers::Fairy().EnabledFairyList;
  // Also sweeps out handles whose fairy no longer exists.
  std::erase_if(list, [this](const engine::Handle<FairyController>& h) { return !h || h.Get() == this; });
}

float FairyController::GetYPos() { return static_cast<float>(std::numeric_limits<int32_t>::min()); }

bool FairyController::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void FairyController::Subscribe() { SubscribeTouchSlots(this); }

void FairyController::PlayAnim(const std::string& name, bool loop) {
  if (SpineController* spine = Spine()) spine->PlayAnimationByName(name, loop);
}

void FairyController::Enable() {
  gameObject()->SetActive(true);
  const std::string code = CodeName();
  // A reused object may still hold the row of its last appearance; if no row matches, _data stays
  // null and Selected falls back to CodeName.
  _data.reset();
  for (const auto& row : Managers::Data().Client_FairyList)
    if (row && row->CodeName == code) {
      _data = row;
      break;
    }
  Register();
  SetHP();
  PlaySpawnAnimation();
}

void FairyController::PlaySpawnAnimation() { StartRoutine(SpawnAnimationRoutine()); }

void FairyController::Selected() {
  if (_isHit) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Attack_Enemy);
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::StarBurst);
  _hp -= 1;
  // Set before the branch, so it also stays set after the last hit: taps during the exit animation
  // are ignored and a catch is paid once. With 2 hit points the first tap leaves 1 and starts the
  // hit reaction, the second leaves 0 and catches.
  _isHit = true;
  if (_hp >= 1) {
    StartRoutine(HitDelayRoutine());
    return;
  }
  AddToEncyc();
  // A kind without a fairy row is still paid, by its own name.
  Managers::Fairy().CatchFairy(_data ? _data->CodeName : CodeName(), gameObject());
  Disable();
}

void FairyController::AddToEncyc() {
  LibraryDataHandler& library = DataFinder::Library();
  std::shared_ptr<Json_Client_Collect_Friend> entry = library.FindClientFriendBy(CodeName());
  // A kind without an encyclopedia entry is neither counted nor saved, and opens no package.
  if (!entry) return;
  entry->CurrentCount += 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
  Managers::Game().OpenPackage(library.FindModelFriendBy(entry->Index).CodeName);
}

// The count drops at once, but the object stays active, and so not poolable, until the exit
// routine switches it off. Each call subtracts one, so it belongs to exactly one Enable.
void FairyController::Disable() {
  Deregister();
  StopBehaviour();
  StartRoutine(ExitAnimRoutine());
  Managers::Fairy().CurCount -= 1;
}
