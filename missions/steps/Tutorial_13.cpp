#include "missions/steps/Tutorial_13.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "missions/steps/DeliveryLesson.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Delivery.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_Delivery.h"

namespace tb = tutorial_blocks;

NPC_Delivery* Tutorial_13::FindCourier() {
  if (!_myler) _myler = Managers::Character().DeliveryNPC;
  return _myler.Get();
}

void Tutorial_13::Init(bool /*isReset*/) {
  _handOver = false;
  if (delivery_lesson::OrderDelivered()) {
    // Delivered before a restart: the order and its reward stand, the steps up to the delivery are
    // done and this one's first sequence hands over to the closing step (started from here, the
    // closing step would be entered twice: once by its start, once as this start's current step).
    if (TutorialController* controller = Managers::Tutorial().Controller.Get())
      for (const auto& handle : controller->Steps()) {
        TutorialBase* step = handle.Get();
        if (!step) continue;
        const std::string& num = step->TutorialNum();
        if (num == "13" || num == "14" || num == "15") step->MarkLinesClear();
      }
    _handOver = true;
    return;
  }
  if (NPC_Delivery* courier = FindCourier()) courier->Disable();
  DataManager& data = Managers::Data();
  if (!data.Client_DeliveryList.empty())
    if (const auto& first = data.Client_DeliveryList.front()) {
      first->IsDelivering = false;
      // A reroll wait would hide the lock the lesson opens.
      first->IsReroll = false;
      first->Lock = true;
      first->Furniture.clear();
      if (auto timer = DataFinder::General().FindSavedTimeBy(fmt::format("DeliveryController_{0}", first->Index), true))
        timer->SavedTime = 0;
    }
  data.Save(StorableDataType::Delivery, false);
}

bool Tutorial_13::Condition() { return delivery_lesson::LevelReached(); }

void Tutorial_13::Sequence_00() {
  if (_handOver) {
    _handOver = false;
    Managers::Tutorial().NextTutorial(true);
    return;
  }
  Managers::UI().ForcedHideAllPopup();
  tb::HideMainScreen();
  tb::StopPair();
  NPC_Delivery* courier = FindCourier();
  if (courier) courier->Disable();
  tb::LockCamera();
  tb::ChainTo(*this, 1);
  if (courier) tb::FocusOn(courier->gameObject(), 1, 12, [] { tb::Play(); });
  else tb::Play();
}

void Tutorial_13::Sequence_01() {
  if (NPC_Delivery* courier = FindCourier()) courier->AppearNpc();
  tb::ChainTo(*this, 2);
  tb::After(kAppearSeconds, [] { tb::Resume(); });
}

void Tutorial_13::Sequence_02() {
  tb::HideMainScreen();
  Managers::Tutorial().AddKey(TutorialKey::Delivery);
  NPC_Delivery* courier = FindCourier();
  tb::PointOptions point;
  point.offsetY = 50;
  tb::PointAt(courier ? courier->gameObject() : nullptr, point);
  tb::GuideTextAt(300, 180, 300);
}
