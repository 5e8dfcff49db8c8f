/*
 * Runs one visit of the travelling salesman as a chain of walks whose arrival callbacks start the
 * next step. Enter leads to StartSale and Idle; Exit leads to LineUpForTheBus, which frees him for
 * the pool and restarts the spawner's wait. IsRunning is true only while he idles at his stand,
 * and a leave requested by the spawner waits for it, so a conversation is not cut short. The
 * countdown routine also holds him in place, so it has to be stopped for him to walk.
 */
#include "shop/salesman/SalesmanController.h"

#include <string>

#include "core/EffectManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/Popup_Salesman.h"
#include "shop/salesman/SalesmanSpawner.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "world/characters/Movement.h"
#include "world/dialog/DialogController.h"
#include "world/touch/TouchSlots.h"

void SalesmanController::Awake() {
  CharacterController::Awake();
  if (!_dialogController) _dialogController = gameObject()->GetComponent<DialogController>();
  SetEnableSpeech(true);
  // Without the managers there is no font to set up, so the label stays as it is.
  if (!Managers::Instance()) return;
  if (engine::ui::Text* label = _timerTMP.Get()) Managers::Font().SetupFont(*label);
}

void SalesmanController::OnDestroy() {
  StopCount();
  StopRoutine(_exitCoroutine);
}

// LineUpForTheBus sets this state once he has reached the bus stop, so a salesman still walking
// away is not handed out again.
bool SalesmanController::IsPoolable() const { return State == CharacterState::Disabled; }

// Needs the row before anything else: ShowPopup later reads the sale type from the copy kept here.
// A sale type other than the four compared below sets no goods at all.
void SalesmanController::Init(const Json_Model_Salesman& row) {
  _data = row;
  CharacterName = row.CodeName;
  Movement* movement = GetMovement();
  if (!movement && gameObject()) movement = gameObject()->GetComponent<Movement>();
  if (movement)
    movement->SetSpeed(static_cast<float>(row.Speed));
  SalesmanManager& manager = Managers::Salesman();
  const std::string& type = row.SaleType;
  // A visit already on record gets its goods back instead of a new draw. Rug and FurnitureSet
  // share one restoring call, though each has its own draw for a new visit.
  if (manager.HasStayingSalesman()) {
    if (type == "Rug" || type == "FurnitureSet") manager.SetFurniture();
    else if (type == "Customize") manager.SetCustomize();
    else if (type == "Item") manager.SetItem();
    return;
  }
  if (type == "Customize") manager.DrawCustomize(row.CodeName);
  else if (type == "Rug") manager.DrawFurniture_Rug(row.CodeName);
  else if (type == "Item") manager.DrawItem(row.CodeName);
  else if (type == "FurnitureSet") manager.DrawFurnitureSet(row.CodeName);
}

BusStation* SalesmanController::Station() {
  // Looked up on first use and kept; an empty handle is looked up again at the next call, and
  // callers must still expect null.
  if (!_busStation) _busStation = Managers::Purchaser().BusStation;
  return _busStation.Get();
}

// ---- The bus

void SalesmanController::Spawn(engine::Vector2 pos) {
  transform().SetPosition({pos.x, pos.y, 0});
  Look(true);
  Enable();
}

void SalesmanController::Enter() {
  SetCharacterState(CharacterState::Entering);
  // The walk can outlast the salesman, so the callback holds a handle and does nothing if he is
  // gone by the time it fires. The other walks do the same.
  engine::Handle<SalesmanController> self(this);
  MoveTo(kEnterPos, [self] {
    if (SalesmanController* me = self.Get()) me->StartSale();
  });
  DisableGUI();
}

void SalesmanController::Exit() {
  SetCharacterState(CharacterState::Exiting);
  // While this is false, a StartExitUntil that arrives during the walk keeps waiting instead of
  // starting a second one.
  IsRunning = false;
  BusStation* station = Station();
  // Without a station the target is the place where he already is, so leaving still goes through
  // the same arrival step.
  const engine::Vector2 at = station ? station->StationPos() : transform().position().xy();
  engine::Handle<SalesmanController> self(this);
  MoveTo(at, [self] {
    if (SalesmanController* me = self.Get()) me->LineUpForTheBus();
  });
}

void SalesmanController::LineUpForTheBus() {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::DisappearDust);
  // Gives up the manager's reference before the state turns to Disabled, since from then on
  // IsPoolable lets the pool reuse him. The station and the spawner are told last, when he no
  // longer counts as the current salesman.
  Deregister();
  DisableGUI();
  SetCharacterState(CharacterState::Disabled);
  Disable();
  if (BusStation* station = Station()) station->CheckBusIncomingable();
  if (SalesmanSpawner* spawner = Managers::Salesman().Spawner.Get()) spawner->SetSpawnTimeKeeper();
}

void SalesmanController::WaitingForBus(engine::Vector2 destPos) {
  engine::Handle<SalesmanController> self(this);
  MoveTo(destPos, [self] {
    SalesmanController* me = self.Get();
    if (!me) return;
    // Set on arrival, not at the start of the walk, unlike Boarding, which is set before the walk
    // to the bus begins.
    me->SetCharacterState(CharacterState::WaitingForBus);
    me->Look(false);
  });
}

void SalesmanController::BoardingBus() { SetCharacterState(CharacterState::Boarding); }

void SalesmanController::BoardingBus(engine::Vector2 busPos) {
  SetCharacterState(CharacterState::Boarding);
  engine::Handle<SalesmanController> self(this);
  MoveTo(busPos, [self] {
    SalesmanController* me = self.Get();
    if (!me) return;
    // The bus is sent off only from this arrival callback, so it does not leave before he has
    // reached it.
    if (BusStation* station = me->Station()) station->StartOutgoing();
    me->Disable();
  });
}

void SalesmanController::InstantSpawn() {
  transform().SetPosition({kStandPos.x, kStandPos.y, 0});
  Enable();
  // Register clears IsRunning and Idle sets it again, so StartBehaviour has to come second; the
  // other way round a due exit would wait on. StartSale is bypassed on purpose of the saved stay,
  // which must run on and not be reset.
  Register();
  StartBehaviour();
}

// ---- The stay

void SalesmanController::StartSale() {
  StartBehaviour();
  // The stay is counted from his arrival at the stand, so the walk from the bus costs the player
  // no sale time.
  if (SalesmanSpawner* spawner = Managers::Salesman().Spawner.Get()) spawner->SetStayTimeKeeper();
}

void SalesmanController::StartBehaviour() { Idle(); }

void SalesmanController::Idle() {
  SetCharacterState(CharacterState::Idle);
  // Releases ExitUntilRoutine: if the stay ended while he was busy, he leaves now.
  IsRunning = true;
  Look(false);
  EnableGUI();
}

void SalesmanController::StartPreviousBehaviour() {
  // A dialog that closes after he was sent away must not bring him back to his stand.
  if (State == CharacterState::Exiting || State == CharacterState::Disabled) return;
  if (PrevState == CharacterState::Entering) {
    // The sale starts only in the arrival callback of Enter, so an interrupted walk in is begun
    // anew rather than skipped.
    Enter();
    return;
  }
  Idle();
}

void SalesmanController::EnableGUI() {
  StartCount();
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(true);
  if (engine::ui::Text* label = _timerTMP.Get()) label->gameObject()->SetActive(true);
}

void SalesmanController::DisableGUI() {
  StopCount();
  if (engine::GameObject* speech = _speech.Get()) speech->SetActive(false);
  if (engine::ui::Text* label = _timerTMP.Get()) label->gameObject()->SetActive(false);
}

void SalesmanController::StartCount() {
  // Ends a count that is still running, so repeated calls leave a single routine writing the
  // label.
  StopCount();
  _countCoroutine = StartRoutine(CountRoutine());
}

void SalesmanController::StopCount() {
  StopRoutine(_countCoroutine);
  _countCoroutine = {};
}

engine::Color SalesmanController::CountColor(int64_t seconds) {
  // The limit itself is red: 60 seconds gives the soft red, 61 still gives white.
  return seconds <= kRedSeconds ? _softRedColor : engine::Color::White();
}

engine::Routine SalesmanController::CountRoutine() {
  while (true) {
    // Written every frame, which moves him from the end of his walk at (-22, 18) to the stand at
    // (-23, 17) and keeps him there. The loop has no end of its own; StopCount has to end it
    // before he can walk.
    transform().SetPosition({kStandPos.x, kStandPos.y, 0});
    const int64_t seconds = Managers::Salesman().RemainingTime();
    if (engine::ui::Text* label = _timerTMP.Get()) {
      label->color = CountColor(seconds);
      label->SetText(TimeManager::ConvertTimeText(seconds));
    }
    co_await engine::NextFrame();
  }
}

void SalesmanController::StartExitUntil() {
  // A second request replaces the first, so Exit is not run twice by two waiting routines.
  StopRoutine(_exitCoroutine);
  _exitCoroutine = StartRoutine(ExitUntilRoutine());
}

engine::Routine SalesmanController::ExitUntilRoutine() {
  while (!IsRunning) co_await engine::NextFrame();
  Exit();
  // He leaves from idle with the countdown still running, and its next pass would put him back at
  // the stand.
  DisableGUI();
}

void SalesmanController::ShowPopup() {
  // Copied into the callback, which therefore does not depend on the salesman still being there
  // when the popup is ready.
  const std::string saleType = _data.SaleType;
  Managers::UI().ShowPopupThen<Popup_Salesman>("Salesman", [saleType](Popup_Salesman& popup) { popup.Init(saleType); });
}

void SalesmanController::AddToEncyc() {
  std::string name = gameObject()->name();
  // Spawned copies carry a suffix that the library does not know: "Salesman_002(Clone)" is looked
  // up as "Salesman_002". Everything from the mark onwards is cut.
  if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  const auto entry = DataFinder::Library().FindClientFriendBy(name);
  // A name without a library entry is neither counted nor saved, and no package opens.
  if (!entry) return;
  entry->CurrentCount += 1;
  Managers::Data().Save(StorableDataType::Collect_Friend, false);
  Managers::Game().OpenPackage(name);
}

// ---- The character

void SalesmanController::Register() {
  IsRunning = false;
  Managers::Salesman().CurrentSalesman = this;
}

void SalesmanController::Deregister() {
  IsRunning = false;
  SalesmanManager& manager = Managers::Salesman();
  // Clears the reference only if it still points to this salesman, so a late call cannot drop a
  // successor who has registered meanwhile.
  if (manager.CurrentSalesman.Get() == this) manager.CurrentSalesman = {};
}

void SalesmanController::Subscribe() { SubscribeTouchSlots(this); }

void SalesmanController::Selected() {
  if (!CheckTouchable() || Managers::Tutorial().IsTutorial) return;
  // Holds back a due exit while he is being spoken to; StartPreviousBehaviour lets it go again
  // through Idle.
  IsRunning = false;
  CharacterController::Selected();
  DisableGUI();
  engine::Handle<SalesmanController> self(this);
  // Turns a member function into a callback that checks the handle first, since the dialog may
  // answer after he is gone.
  const auto call = [self](void (SalesmanController::*step)()) {
    return [self, step] {
      if (SalesmanController* me = self.Get()) (me->*step)();
    };
  };
  if (!_dialogController) _dialogController = gameObject()->GetComponent<DialogController>();
  if (DialogController* dialog = _dialogController.Get())
    dialog->Greet(nullptr, nullptr, call(&SalesmanController::ShowPopup), nullptr, nullptr, nullptr,
                  call(&SalesmanController::Exit), call(&SalesmanController::StartPreviousBehaviour), nullptr,
                  call(&SalesmanController::StartPreviousBehaviour), GreetingType::Hello);
  // Reported for every accepted tap, whatever the player then chooses in the dialog.
  Managers::Mission().ReceiveReport("Check_Salesman", 1);
}

void SalesmanController::Enable() { CharacterController::Enable(); }
