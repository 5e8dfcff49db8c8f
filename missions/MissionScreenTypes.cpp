/*
 * Makes the mission popups and components known to the engine in one call. Popups go through their
 * own static Register, components are entered in ComponentRegistry under a text name, and selected
 * methods are added as named operations.
 */
#include "missions/MissionScreenTypes.h"

#include "core/rewards/OwedGrants.h"
#include "engine/core/ComponentRegistry.h"
#include "missions/attendance/Popup_Attendance.h"
#include "missions/attendance/Popup_OpenContent.h"
#include "missions/levelup/CheckLevelUpBonus.h"
#include "missions/levelup/ExpController.h"
#include "missions/levelup/Popup_LevelUpBonus.h"
#include "missions/levelup/UI_LevelUpMissionMessage.h"
#include "missions/guide/UI_GuideMission.h"
#include "missions/mentor/GameMentor.h"
#include "missions/popups/Popup_DailyMission.h"
#include "missions/popups/Popup_OfflineReward.h"
#include "missions/popups/UI_ForcedArrow.h"
#include "missions/popups/UI_QuestMessage.h"

void RegisterMissionScreenTypes() {
  using engine::ComponentRegistry;
  Popup_DailyMission::Register();
  Popup_OfflineReward::Register();
  // Links owed grants of the kind kAdvertKind to PayAdvert, the function that handles them, beside
  // the registration of the popup that owns both.
  owed_grants::RegisterPayer(Popup_OfflineReward::kAdvertKind, &Popup_OfflineReward::PayAdvert);
  Popup_Attendance::Register();
  Popup_OpenContent::Register();
  Popup_LevelUpBonus::Register();
  ComponentRegistry::Register<UI_ForcedArrow>("UI_ForcedArrow");
  ComponentRegistry::Register<UI_QuestMessage>("UI_QuestMessage");
  ComponentRegistry::Register<ExpController>("ExpController");
  ComponentRegistry::Register<UI_LevelUpMissionMessage>("UI_LevelUpMissionMessage");
  // The operation is identified by this text, not by the C++ method name. Renaming the method
  // leaves the text as it is, and changing the text breaks whatever refers to the operation by it.
  ComponentRegistry::RegisterOperation<UI_LevelUpMissionMessage>("SetCanvasAlpha",
                                                                 &UI_LevelUpMissionMessage::SetCanvasAlpha);
  ComponentRegistry::Register<CheckLevelUpBonus>("CheckLevelUpBonus");
  ComponentRegistry::RegisterOperation<CheckLevelUpBonus>("GainLevelUpBonus", &CheckLevelUpBonus::GainLevelUpBonus);
  ComponentRegistry::Register<GameMentor>("GameMentor");
  ComponentRegistry::Register<UI_GuideMission>("UI_GuideMission");
  ComponentRegistry::RegisterOperation<UI_GuideMission>("Complete", &UI_GuideMission::Complete);
}
