#include "server/PlayerLogic.h"

std::shared_ptr<Json_Client_Player> PlayerLogic::OtherPlayer_PlayerData;
RecordList<Json_Client_ProfileImage> PlayerLogic::OtherPlayer_ProfileImage;
RecordList<Json_Client_Cookware_Skin> PlayerLogic::OtherPlayer_CookwareSkin;
RecordList<Json_Client_Remodeling> PlayerLogic::OtherPlayer_Remodeling;
RecordList<Json_Client_ResidentHouseFurniture> PlayerLogic::OtherPlayer_ResidentFurniture;

void PlayerLogic::ResetStatics() {
  OtherPlayer_PlayerData.reset();
  OtherPlayer_ProfileImage.clear();
  OtherPlayer_CookwareSkin.clear();
  OtherPlayer_Remodeling.clear();
  OtherPlayer_ResidentFurniture.clear();
}
