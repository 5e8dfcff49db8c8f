/*
 * Answers the delivery lesson's questions from stored state: the player's level, the first
 * delivery slot, and the grant and the mark kept by the tutorial manager. Nothing is cached here,
 * so each call reads the current records.
 */
#include "missions/steps/DeliveryLesson.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "missions/TutorialManager.h"
#include "missions/steps/LessonLevels.h"
#include "shop/delivery/DeliveryOrder.h"
#include "state/records/Json_Client_Delivery.h"
#include "state/records/Json_Client_Player.h"
#include "world/DialogManager.h"

namespace delivery_lesson {

// A missing player record counts as not reached. Level 7 gives false, level 8 and above give true.
bool LevelReached() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Level >= lesson_levels::kDelivery;
}

bool OrderDelivered() {
  const DataManager& data = Managers::Data();
  // The list may be empty or hold a null first entry; both are ruled out before the reference
  // below is taken.
  if (data.Client_DeliveryList.empty() || !data.Client_DeliveryList.front()) return false;
  const Json_Client_Delivery& first = *data.Client_DeliveryList.front();
  const std::vector<DeliveryOrderLine> lines = delivery_order::ReadLines(first.Furniture, first.Qty);
  // The whole list of lines is compared, so an order with a second line or another quantity does
  // not match. The grant check keeps an order of the same piece placed outside the lesson from
  // counting.
  return first.IsDelivering && lines == std::vector<DeliveryOrderLine>{delivery_order::kTutorialLine} &&
         Managers::Tutorial().LessonGrantTaken(TutorialManager::kDeliveryPiece);
}

namespace {
constexpr const char* kEnded = "DeliveryLessonEnded";
}  // namespace

bool Ended() { return Managers::Tutorial().LessonMark(kEnded) > 0; }

void MarkEnded() { Managers::Tutorial().SetLessonMark(kEnded, 1); }

// One above the popups' canvas order is enough to draw the dialogue over them; the value follows
// that constant if it changes.
void DialogueAbovePopups() { Managers::Dialog().SetCanvasLayer(PopupFacility::kPopupCanvasOrder + 1); }

}  // namespace delivery_lesson
