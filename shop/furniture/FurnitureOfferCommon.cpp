/*
 * Wraps data lookups and popup calls for the boxes of the shop and keeps no state, so each answer
 * reflects the records at the moment of the call.
 */
#include "shop/furniture/FurnitureOfferCommon.h"

#include <tuple>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/text/Format.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"

namespace furniture_offer {

std::string DecoPointText(int points) { return "<sprite=11>" + engine::text::FormatInt(points); }

std::string OpenLevelText(int level) { return TranslateHandler::ConvertLvText("LvOpen", level); }

void OpenPurchase(const Json_Model_Furniture& row, GachaType type) {
  // The popup is fetched first, because SendPopupInit needs the object to pass the row and the
  // offer kind to.
  engine::GameObject* popup = Managers::UI().GetPopup("Shop_Purchase_Furniture", true);
  SendPopupInit(popup, row, type);
}

bool FurnitureOwned(std::string_view codeName) {
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(codeName, false);
  // The null test comes first: a furniture without a client record has no Owned flag to read and
  // counts as not owned.
  return record && record->Owned;
}

bool ResidentOwned(const std::string& code) {
  const auto friendRow = DataFinder::Library().FindClientFriendBy(code);
  return friendRow && friendRow->Owned();
}

}  // namespace furniture_offer
