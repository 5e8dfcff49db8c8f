/*
 * Runs the main scene's start: services first, then one-time and daily updates of the player's
 * data, then the tutorial gate. Work that has to wait is pushed as callbacks into the game's
 * queues 01 to 04. OnCreate clears IsMainCheckComplete, and OpenTutorialGate sets it only when the
 * tutorial lines for the player's level are clear; the entries for queues 03 and 04 are added only
 * then. Without a player record, the steps that need one are skipped and the rest still run.
 */
#include <string>
#include <vector>

#include "account/MailLogic.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "housing/HousingManager.h"
#include "missions/MissionManager.h"
#include "missions/OfflineRewardManager.h"
#include "missions/guide/UI_GuideMission.h"
#include "restaurant/BusStation.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FairyManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "server/DataSingleLogic.h"
#include "missions/levelup/Popup_LevelUpBonus.h"
#include "server/IAPManager.h"
#include "server/SDKManager.h"
#include "server/UrgentManager.h"
#include "shop/ShopManager.h"
#include "shop/gacha/Popup_GachaLevel.h"
#include "state/GameManager.h"
#include "world/WeatherManager.h"
#include "world/characters/CostumeFields.h"
#include "world/customize/UI_Customize.h"
#include "world/scenes/SceneController.h"

namespace {

// A line without a record counts as not clear, so it keeps the gate shut.
bool IsLineClear(const char* code) {
  auto record = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return record && record->Clear;
}

}  // namespace

// Above level 2 the lines add up with the level: level 3 asks for two, level 5 for four, level 7
// for the same five as level 6, and level 8 and up for all six. The single line of the lowest
// levels is not asked for again from level 3.
std::vector<const char*> MainSceneController::GateLines(int level) {
  if (level <= 2) return {"Tutorial_07_Content_03"};
  std::vector<const char*> lines = {"Tutorial_23_Content_00", "Tutorial_24_Content_00"};
  if (level >= 4) lines.push_back("Tutorial_22_Content_08");
  if (level >= 5) lines.push_back("Tutorial_12_Content_01");
  if (level >= 6) lines.push_back("Tutorial_20_Content_01");
  if (level >= 8) lines.push_back("Tutorial_16_Content_01");
  return lines;
}

bool MainSceneController::IsTutorialGateOpen(int level) {
  // One line that is not clear shuts the gate. GateLines always returns at least one line, so the
  // gate can't open on an empty list.
  for (const char* line : GateLines(level))
    if (!IsLineClear(line)) return false;
  return true;
}

void MainSceneController::OnCreate() {
  SceneController::OnCreate();
  BindTouch();
  // Cleared at creation so that a value from an earlier visit to the scene doesn't carry over.
  Managers::Game().IsMainCheckComplete = false;
}

void MainSceneController::OnStart() {
  CommonStart();
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("start_main", true, true);
  Managers::Shop().Init();
  Managers::Fairy().Init();
  Managers::IAP().Apply_IAPProduct();
  Managers::OfflineReward().SetReturnTime();
  Managers::Housing().LoadFurniture();

  DataManager& data = Managers::Data();
  Json_Client_Player* player = data.PlayerData();
  GameManager& game = Managers::Game();
  if (player) DataSingleLogic::DataSingleSet("PlayerLevel", std::to_string(player->Level));
  // The guide is looked up when the callback runs, not now, so one set in the meantime is found
  // and a missing one is skipped.
  game.AfterStartQueue_01.push_back([] {
    if (UI_GuideMission* guide = Managers::UI().GuideMission.Get()) guide->CheckMission();
  });
  // A level-up bonus left open, and a gacha level-up whose popup never closed, open again before
  // the tutorial's start-up check, whose lesson then waits for them.
  game.AfterStartQueue_01.push_back([] { Popup_LevelUpBonus::ResumePending(); });
  game.AfterStartQueue_01.push_back([] { Popup_GachaLevelUp::ResumePending(); });
  game.AfterStartQueue_02.push_back([] { MailLogic::MailList(); });
  // Store purchases a quit or a crash cut off are checked with the server again.
  game.AfterStartQueue_02.push_back([] { Managers::IAP().ResumePurchases(); });
  // And the grants a cut left owed.
  game.AfterStartQueue_02.push_back([] { owed_grants::PayOwed(); });
  game.AfterStartQueue_02.push_back([] {
    if (UI_Customize* button = Managers::UI().Customizing.Get()) button->CheckNotice();
  });

  CopyWornCostumesOnce();
  CountExpansions();
  // The flag lets the login be reported once; further starts of the scene report nothing until it
  // is cleared.
  if (player && !player->DailyFirstLogin) {
    player->DailyFirstLogin = true;
    Managers::Mission().ReceiveReport("LoginGame", 1, false);
  }
  if (player && player->IsFirstStart) {
    // Cleared and saved together with the changed access date, so a later start doesn't repeat
    // these first-start steps.
    player->IsFirstStart = false;
    Managers::Time().ChangeFirstAccessDate();
    data.Save(StorableDataType::Player, false);
    data.DrawAttendanceWeather();
  }
  OpenTutorialGate();
  data.Check_DecoPoint();
  Managers::Weather().CheckTodayWeather();
  Managers::Urgent().Check_Urgnet();
  // Raised last, when the direct steps above have run; the queued callbacks may still be waiting.
  Managers::Instance()->MainFirstInit = true;
}

// Copies the worn costume designs into the customize slots, with Update_CustomizeSlot marking the
// job as done. For "Player" and "Partner" in turn it takes the first slot of that name in use and
// the first worn record of that name; a character lacking either is skipped.
void MainSceneController::CopyWornCostumesOnce() {
  DataManager& data = Managers::Data();
  Json_Client_Player* player = data.PlayerData();
  if (!player || player->Update_CustomizeSlot) return;
  player->Update_CustomizeSlot = true;
  data.Save(StorableDataType::Player, false);
  for (const char* who : {"Player", "Partner"}) {
    Json_Client_CustomizeSlot* slot = nullptr;
    for (const auto& s : data.Client_CustomizeSlotList)
      if (s && s->Name == who && s->Using) {
        slot = s.get();
        break;
      }
    if (!slot) continue;
    for (const auto& worn : data.Client_CustomizeDataList) {
      if (!worn || worn->Name != who) continue;
      CopyCostumeDesigns(*worn, *slot);
      break;
    }
  }
  data.Save(StorableDataType::CustomizeSlot, false);
}

// Recounts from the area list instead of adding to the stored numbers, so repeated starts give the
// same result. Purchased areas numbered 12 and up count as lands, 3 and below as floors, and 4 to
// 11 as neither: owning 2, 5, 12 and 14 gives two lands and one floor.
void MainSceneController::CountExpansions() {
  DataManager& data = Managers::Data();
  Json_Client_Player* player = data.PlayerData();
  if (!player) return;
  int lands = 0, floors = 0;
  for (const auto& area : data.Client_PlacementAreaList) {
    if (!area || !area->Purchased) continue;
    if (area->PlaceSpaceNum > 11) ++lands;
    if (area->PlaceSpaceNum < 4) ++floors;
  }
  player->MainExpansionCount = lands;
  player->FloorsOwnedCount = floors;
  data.Save(StorableDataType::Player, false);
}

// With the gate shut or no player record, it leaves IsMainCheckComplete false and queues nothing.
void MainSceneController::OpenTutorialGate() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || !IsTutorialGateOpen(player->Level)) return;
  GameManager& game = Managers::Game();
  game.IsMainCheckComplete = true;
  game.AfterStartQueue_03.push_back([] {
    if (UI_CookwareUpgradePanel* panel = Managers::Cookware().UpgradePanel.Get()) panel->CheckAutoSelectedCook();
  });
  game.AfterStartQueue_03.push_back([] {
    if (BusStation* bus = Managers::Purchaser().BusStation.Get()) bus->SetBusState(BusIncomingState::Ready, true);
  });
  // Kept behind the callback that sets the bus to Ready, so that in push order the check finds
  // that state.
  game.AfterStartQueue_03.push_back([] {
    if (BusStation* bus = Managers::Purchaser().BusStation.Get()) bus->CheckBusIncomingable();
  });
  // Offline rewards are set up only past the gate, though OnStart calls SetReturnTime either way.
  game.AfterStartQueue_04.push_back([] { Managers::OfflineReward().Init(); });
}
