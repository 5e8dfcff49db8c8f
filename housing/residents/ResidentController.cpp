/*
 * Drives a resident through its stay: Init binds the row and the player record, Spawn places and
 * enables the character, Enter walks it in, and Exit or InstantExit releases its plot. A tap runs
 * Selected, which hands the dialog a set of callbacks into this class; these lead to the gift
 * popup, the expulsion, or NatterDone, which pays experience. Finished closes a talk and resumes
 * the earlier behaviour. Callbacks hold a handle instead of a raw pointer, so one that fires after
 * the resident is gone does nothing. Client may be null when no record is found, so its users test
 * it first.
 */
#include "housing/residents/ResidentController.h"

#include <string>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/TravelManager.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Resident.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Movement.h"
#include "world/dialog/DialogController.h"
#include "world/touch/TouchSlots.h"

namespace {

// Selected and AddToEncyc stop here, so visiting another player neither opens a talk nor writes to
// the player's own collection.
bool InOtherPlayersScene() {
  const SceneType scene = Managers::Scene().CurrentSceneType;
  return scene == SceneType::OtherPlayer || scene == SceneType::OtherPlayerHouse ||
         scene == SceneType::OtherResidentHouse;
}

// Switches the flag and the object together; an empty handle is ignored.
template <class T>
void Show(const engine::Handle<T>& widget, bool shown) {
  if (T* w = widget.Get()) {
    w->IsActivated = shown;
    w->gameObject()->SetActive(shown);
  }
}

// Reads the object's active state, not IsActivated: Enable leaves the gauge flagged as activated
// but hidden, and that must count as not showing or Selected would refuse every tap.
template <class T>
bool Showing(const engine::Handle<T>& widget) {
  const T* w = widget.Get();
  return w && w->gameObject()->activeSelf();
}

}  // namespace

void ResidentController::Awake() {
  CharacterController::Awake();
  _dialogController = gameObject()->GetComponent<DialogController>();
}

void ResidentController::OnDestroy() {
  if (!Managers::Instance()) return;
  ResidentManager& residents = Managers::Resident();
  // Another resident may have been selected since, so the selection is cleared just when it is
  // still this one.
  if (residents.SelectedResident.Get() == this) residents.SelectedResident.Reset();
}

bool ResidentController::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void ResidentController::Init(const Json_Model_Resident& model) {
  Model = model;
  ModelCodeName = model.CodeName;
  Client = DataFinder::Resident().FindClientResidentBy(model.CodeName);
  if (Client) Client->SetStatus(ResidentStatus::InResidence);
  Managers::Data().Check_DecoPoint();
  CharacterName = model.CodeName;
  if (Client && !Client->Talk_Check) {
    // The handle survives Disable, so a reused resident shows its earlier bubble again and asks
    // the pool just when it has none.
    if (!Speech) Speech = Managers::Pool().GetGuestSpeech();
    Show(Speech, true);
  }
  // A pooled resident is set up while its object is still inactive, before its own creation step.
  if (Movement* movement = GetMovement() ? GetMovement() : gameObject()->GetComponent<Movement>())
    movement->SetSpeed(static_cast<float>(Model.Speed));
}

// ---- The bus

void ResidentController::Spawn(engine::Vector2 pos) {
  _seat.Reset();
  transform().SetPosition({pos.x, pos.y, 0});
  Look(true);
  Enable();
}

void ResidentController::Enter() {
  SetCharacterState(CharacterState::Entering);
  Movement* movement = GetMovement();
  const auto speed = static_cast<float>(Model.Speed);
  engine::Handle<ResidentController> self(this);
  // In the invitation tutorial the walk ends at an offset from _enterPos, with the default (-25,
  // 14) at (-10, 4), at three times the row's speed. Arrival restores the speed, releases the
  // camera and moves the tutorial on; the resident is not sent wandering from here.
  if (Managers::Tutorial().ContainsKey(TutorialKey::InviteResident)) {
    if (movement) movement->SetSpeed(speed * kTutorialEnterSpeedFactor);
    MoveTo({_enterPos.x + 15, _enterPos.y - 10}, [self, speed] {
      ResidentController* me = self.Get();
      if (!me) return;
      if (Movement* m = me->GetMovement()) m->SetSpeed(speed);
      if (CameraController* camera = Managers::Game().Camera.Get()) camera->CameraNotFollow();
      Managers::Tutorial().NextTutorial(false);
    });
    return;
  }
  if (movement) movement->SetSpeed(speed * kEnterSpeedFactor);
  // One random value serves both axes, so arrivals spread along a diagonal: 0.5 gives (-24.5,
  // 14.5) with the default _enterPos.
  const float r = engine::Random::Range(0.0f, 1.0f);
  MoveTo({_enterPos.x + r, _enterPos.y + r}, [self, speed] {
    ResidentController* me = self.Get();
    if (!me) return;
    // The faster pace is for the arrival alone; without this reset the resident would keep walking
    // at 1.5 times its speed.
    if (Movement* m = me->GetMovement()) m->SetSpeed(speed);
    me->MoveToEmpty();
  });
}

void ResidentController::Exit() {
  // Set before the talk closes: StartPreviousBehaviour returns at once in this state, so Finished
  // cannot replace the walk to the stop with wandering.
  SetCharacterState(CharacterState::Exiting);
  if (!_busStation) _busStation = Managers::Purchaser().BusStation;
  const BusStation* station = _busStation.Get();
  engine::Handle<ResidentController> self(this);
  // Without a station the target is the resident's own position, so it leaves from where it
  // stands.
  const engine::Vector2 at = station ? station->StationPos() : transform().position().xy();
  MoveTo(at, [self] {
    if (ResidentController* me = self.Get()) me->LineUpForTheBus();
  });
  // Everything but the walk happens now: a scene change may cut the walk short.
  if (Furniture_ResidentArea* area = ResidentArea.Get()) area->ResidentDisconnected();
  // Cleared after the plot has been told, since the handle is what reaches it.
  ResidentArea.Reset();
  if (Client) Client->SetStatus(ResidentStatus::Visitable);
  Managers::Data().Check_DecoPoint();
  Managers::Resident().ResetHouseMission(Model.CodeName);
  Managers::Mission().ReceiveReportAccumulation("Resident_Live", -1);
}

// The end of the walk begun by Exit: the plot, status and mission reports were dealt with there,
// so just the character itself is removed here.
void ResidentController::LineUpForTheBus() {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::DisappearDust);
  Deregister();
  Disable();
}

void ResidentController::WaitingForBus(engine::Vector2 destPos) {
  engine::Handle<ResidentController> self(this);
  MoveTo(destPos, [self] {
    ResidentController* me = self.Get();
    if (!me) return;
    me->SetCharacterState(CharacterState::WaitingForBus);
    me->Look(false);
  });
}

void ResidentController::BoardingBus() { SetCharacterState(CharacterState::Boarding); }

// Unlike Exit, there is no walk or dust, and this method itself changes neither the record's
// status nor the house mission.
void ResidentController::InstantExit() {
  if (Furniture_ResidentArea* area = ResidentArea.Get()) area->ResidentDisconnected();
  ResidentArea.Reset();
  Deregister();
  Disable();
  Managers::Mission().ReceiveReportAccumulation("Resident_Live", -1);
}

// ---- The character

void ResidentController::Register() {
  Managers::Character().Register(this);
  auto& list = Managers::Resident().InResidenceList;
  // Registering twice must not list the resident twice, so an existing entry ends the method.
  for (const auto& handle : list)
    if (handle.Get() == this) return;
  list.emplace_back(this);
}

void ResidentController::Deregister() {
  Managers::Character().Deregister(this);
  ResidentManager& residents = Managers::Resident();
  // Entries whose resident no longer exists are swept out too. The list is trimmed before
  // UpdateResident so that the update runs without this resident in it.
  std::erase_if(residents.InResidenceList, [this](const auto& handle) { return !handle.Get() || handle.Get() == this; });
  residents.UpdateResident();
}

void ResidentController::StartPreviousBehaviour() {
  if (State == CharacterState::Exiting) return;
  // An arrival interrupted by a talk starts over through Enter, from the current position and with
  // its raised speed; any other state resumes by wandering.
  if (PrevState == CharacterState::Entering) {
    Enter();
    return;
  }
  MoveToEmpty();
}

void ResidentController::StandStill() {
  // A seated resident is sent walking instead of being put into Idle on its seat.
  if (CurrentSeat()) {
    MoveToEmpty();
    return;
  }
  SetCharacterState(CharacterState::Idle);
  CharacterController::StandStill();
}

void ResidentController::Subscribe() { SubscribeTouchSlots(this); }

void ResidentController::Selected() {
  // The gauge must exist, which Enable sees to, and must be hidden: while it still shows the gain
  // of the last talk, taps are ignored until Finished hides it.
  if (InOtherPlayersScene() || !GuestLevelUI || !CheckTouchable() || Showing(GuestLevelUI)) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::ResidentTouchable)) return;
  Managers::Resident().SelectedResident = this;
  CharacterController::Selected();
  CancleConversation();
  if (!_dialogController) _dialogController = gameObject()->GetComponent<DialogController>();
  engine::Handle<ResidentController> self(this);
  // Turns a member function into a callback that looks the resident up again when it runs.
  const auto call = [self](void (ResidentController::*step)()) {
    return [self, step] {
      if (ResidentController* me = self.Get()) (me->*step)();
    };
  };
  // Greet takes its callbacks by position: the gift popup is first, management sixth, expulsion
  // seventh, the chat's end eighth and resuming tenth. Null fills the places this class has no
  // callback for, so moving one would attach it to another choice.
  if (DialogController* dialog = _dialogController.Get())
    dialog->Greet(call(&ResidentController::ShowPopup), nullptr, nullptr, nullptr, nullptr,
                  [] { Managers::Dialog().ShowManagement(); }, call(&ResidentController::Exit),
                  call(&ResidentController::NatterDone), nullptr, call(&ResidentController::StartPreviousBehaviour),
                  GreetingType::Hello);
  Managers::Dialog().eHided = call(&ResidentController::Finished);
  Managers::Travel().GuestName.clear();
  Managers::Mission().ReceiveReport("Resident_Talk", 1, false);
}

void ResidentController::Enable() {
  CharacterController::Enable();
  AddToEncyc();
  if (!GuestLevelUI) GuestLevelUI = Managers::Pool().GetGuestLevel();
  if (UI_GuestLevel* gauge = GuestLevelUI.Get()) {
    gauge->IsActivated = true;
    // Hidden until GainExp shows it; an active gauge here would block the first tap.
    gauge->gameObject()->SetActive(false);
  }
  // An amount of 0 adds nothing to the count; the matching -1 is sent by Exit and InstantExit.
  Managers::Mission().ReceiveReportAccumulation("Resident_Live", 0);
}

void ResidentController::Disable() {
  CharacterController::Disable();
  HideSpeech();
}

void ResidentController::HideSpeech() {
  if (UI_GuestSpeech* speech = Speech.Get()) speech->gameObject()->SetActive(false);
}

// ---- Talks and experience

void ResidentController::ShowPopup() { Managers::UI().ShowPopup("Present"); }

void ResidentController::GainExp(int32_t exp) {
  if (!GuestLevelUI) GuestLevelUI = Managers::Pool().GetGuestLevel();
  Show(GuestLevelUI, true);
  SaveLevelData(exp);
}

void ResidentController::SaveLevelData(int32_t exp) {
  if (!Client) return;
  const GeneralDataHandler& general = DataFinder::General();
  int32_t level = Client->Level;
  int32_t have = Client->Exp + exp;
  int32_t need = general.FindNpcExpBy(level);
  // Experience beyond a level carries over, and one gain may pass several levels. If level 1
  // needed 30 and level 2 needed 50, then 20 held plus 25 gained is 45: level 2 with 15 left. The
  // test for need above 0 is what ends the loop at a level without a requirement, because have >=
  // 0 would hold forever.
  while (need > 0 && have >= need) {
    ++level;
    have -= need;
    need = general.FindNpcExpBy(level);
  }
  Client->Level = level;
  Client->Exp = have;
  Managers::Data().Save(StorableDataType::Resident, false);
}

void ResidentController::Finished() {
  ResidentManager& residents = Managers::Resident();
  if (residents.SelectedResident.Get() == this) residents.SelectedResident.Reset();
  if (UI_GuestLevel* gauge = GuestLevelUI.Get()) gauge->gameObject()->SetActive(false);
  // During a tutorial the resident is left as it is; resuming would let it walk off.
  if (!Managers::Tutorial().IsTutorial) StartPreviousBehaviour();
}

void ResidentController::ThankForGift() {
  DialogManager& dialogs = Managers::Dialog();
  engine::Handle<DialogController> dialog = _dialogController;
  // A waiting level reward takes precedence over the plain thanks. With no reward during a
  // tutorial, eCloseTalk keeps whatever it held.
  if (!Managers::Resident().GetResidentRewardList(Model).empty()) {
    dialogs.eCloseTalk = [dialog] {
      if (DialogController* d = dialog.Get()) d->GiftLevelUpTalk();
    };
  } else if (!Managers::Tutorial().IsTutorial) {
    dialogs.eCloseTalk = [dialog] {
      if (DialogController* d = dialog.Get()) d->GiftTalk();
    };
  }
}

void ResidentController::NatterDone() {
  // Must come before GainExp: Finished hides the gauge that GainExp shows, so the reverse order
  // would hide the gain at once.
  Finished();
  if (!Client) return;
  // Two flags make two paid talks: the first sets Talk_Check and gives 25, the next sets Talked
  // and gives 10, and later ones give nothing while both stay set. At kMaxLevel the flags still
  // advance but no experience is added.
  if (!Client->Talk_Check) {
    HideSpeech();
    Client->Talk_Check = true;
    if (Client->Level < kMaxLevel) GainExp(kFirstTalkExp);
  } else if (!Client->Talked) {
    Client->Talked = true;
    if (Client->Level < kMaxLevel) GainExp(kSecondTalkExp);
  }
}

void ResidentController::AddToEncyc() {
  if (InOtherPlayersScene()) return;
  // Falls back to a lookup by code name when Init has not supplied a record.
  const std::shared_ptr<Json_Client_Resident> record = Client ? Client : DataFinder::Resident().FindClientResidentBy(ModelCodeName);
  if (!record) return;
  std::string name = gameObject()->name();
  // Instantiated objects carry a suffix the collection does not use: "Resident_001(Clone)" is
  // looked up as "Resident_001".
  if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  const auto entry = DataFinder::Library().FindClientFriendBy(name);
  if (!entry) return;
  // For a resident the entry's count holds its level, not a number of copies.
  entry->CurrentCount = record->Level;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
  Managers::Game().OpenPackage(name);
}
