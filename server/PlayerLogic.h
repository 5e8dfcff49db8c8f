#pragma once
// The records of the player whose town is being visited. First form: the lists that the lookups
// read while Managers::Instance()->IsOtherPlayer is set; the visit road that fills them from the
// visited player's dump comes with the server protocol.
#include <memory>

#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_Remodeling.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "state/records/RecordList.h"

class PlayerLogic {
 public:
  // The visited player's main record (name and level are shown), or none.
  static std::shared_ptr<Json_Client_Player> OtherPlayer_PlayerData;
  static RecordList<Json_Client_ProfileImage> OtherPlayer_ProfileImage;
  // Station skins; empty when the visited dump holds none.
  static RecordList<Json_Client_Cookware_Skin> OtherPlayer_CookwareSkin;
  // Remodeling decorations; read only.
  static RecordList<Json_Client_Remodeling> OtherPlayer_Remodeling;
  // Resident-house furniture; read only.
  static RecordList<Json_Client_ResidentHouseFurniture> OtherPlayer_ResidentFurniture;

  // Empties every visited list (a new run).
  static void ResetStatics();
};
