/*
 * Reads and writes single values of the loaded player row, which each call looks up afresh through
 * Row, so no pointer is kept between calls.
 */
#include "core/PlayerOptions.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"

Json_Client_Player* PlayerOptions::Row() {
  // The instance is tested first, so Data is not asked for when there is no Managers instance.
  return Managers::Instance() ? Managers::Data().PlayerData() : nullptr;
}

bool PlayerOptions::UIAutohide() {
  const Json_Client_Player* p = Row();
  // Without a row the result is false, whatever the record's own default.
  return p && p->UIAutohide;
}

double PlayerOptions::BGM_Volume() {
  const Json_Client_Player* p = Row();
  return p ? p->BGM_Volume : Json_Client_Player{}.BGM_Volume;
}

void PlayerOptions::SetBGM_Volume(double volume) {
  // The volume is stored as given, with no clamping.
  if (Json_Client_Player* p = Row()) p->BGM_Volume = volume;
}

double PlayerOptions::SFX_Volume() {
  const Json_Client_Player* p = Row();
  return p ? p->SFX_Volume : Json_Client_Player{}.SFX_Volume;
}

void PlayerOptions::SetSFX_Volume(double volume) {
  if (Json_Client_Player* p = Row()) p->SFX_Volume = volume;
}

int PlayerOptions::Level() {
  const Json_Client_Player* p = Row();
  return p ? p->Level : Json_Client_Player{}.Level;
}

bool PlayerOptions::IsRemodelingReward() {
  const Json_Client_Player* p = Row();
  return p && p->IsRemodelingReward;
}
