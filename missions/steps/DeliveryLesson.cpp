#include "missions/steps/DeliveryLesson.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/DialogManager.h"

namespace delivery_lesson {

bool LevelReached() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Level > 7;
}

void DialogueAbovePopups() { Managers::Dialog().SetCanvasLayer(PopupFacility::kPopupCanvasOrder + 1); }

}  // namespace delivery_lesson
