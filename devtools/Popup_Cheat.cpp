/*
 * Carries out the developer operations behind the cheat popup's buttons. Each operation returns
 * without effect unless the development server is in use. The common path changes the client rows
 * held by DataManager in place, skipping null rows, and then saves the data type that belongs to
 * the changed list. Other operations go through a manager or open a popup, and some refresh what
 * depends on the data, such as the level-up missions or the guide display. The grant helpers at
 * the top do not check the server, so their callers must do it first.
 */
#include "devtools/Popup_Cheat.h"

#include <charconv>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/scene/FindInScenes.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventDailyMissionManager.h"
#include "events/TokenEventManager.h"
#include "housing/furniture/FurnitureObstacle.h"
#include "engine/text/Format.h"
#include "server/InAppLogic.h"
#include "server/OxtelReward.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_EventDailyMission.h"
#include "world/camera/CameraController.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/guide/UI_GuideMission.h"
#include "missions/levelup/ExpController.h"
#include "restaurant/BusStation.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/PurchaserManager.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "shop/SalesmanManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Achievement.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_CookwareDecoMission.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_GuideMission.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_PlacementArea.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "state/records/Json_Client_Tutorial.h"
#include "data/model/Json_Model_Customize.h"
#include "data/model/Json_Model_Furniture.h"

namespace {

// Cause given with the currency, item and token grants; the furniture and costume grants take
// none.
constexpr const char* kCause = "Cheat";

DataManager& Data() { return Managers::Data(); }
// The saves in this file go through this wrapper, so its second argument is the same for all of
// them.
void Save(StorableDataType type) { Data().Save(type, false); }

// Grants three kinds of recipe piece, the guest gifts from 1 up to guestGifts, and seven general
// gifts. The format pads the number to three digits, so 8 gives Guest_Gift_008. Called with 2000,
// 100 and 8, it hands out 6000 pieces, 800 guest gifts and 700 general gifts.
void GainStuff(const std::string& cause, double recipes, double gifts, int guestGifts) {
  GameManager& game = Managers::Game();
  for (const char* piece : {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"})
    game.GainPlayerItem(piece, cause, engine::BigNumber(recipes));
  for (int i = 1; i <= guestGifts; ++i)
    game.GainPlayerItem(fmt::format("Guest_Gift_{0:03}", i), cause, engine::BigNumber(gifts));
  for (int i = 1; i <= 7; ++i) game.GainPlayerItem(fmt::format("Gift_{0:03}", i), cause, engine::BigNumber(gifts));
}

// Grants the first count rows in list order, then saves once. A count beyond the list is cut to
// its size, and a null row still uses up one of the count.
void GrantAllCostumes(std::size_t count) {
  const auto& rows = Data().Model_CustomizeList;
  for (std::size_t i = 0; i < count && i < rows.size(); ++i)
    if (rows[i]) Managers::Game().GainCustomize_Cheat(rows[i]->CodeName);
  Save(StorableDataType::Customize);
}

// Grants 5 of each furniture row and saves once after the loop. onlyPositive leaves out rows whose
// Index is 0 or below: GetFurniture asks for that, while SetupTestMode takes these rows too.
void GrantFurniture(bool onlyPositive) {
  for (const auto& row : Data().Model_FurnitureList)
    if (row && (!onlyPositive || row->Index > 0)) Managers::Game().GainFurniture_Cheat(row->CodeName, 5);
  Save(StorableDataType::Furniture);
}

// Has the guide display check its mission again after the rows were changed in bulk. Without a
// live display there is nothing to refresh.
void RefreshGuide() {
  if (UI_GuideMission* guide = Managers::UI().GuideMission.Get()) guide->CheckMission();
}

}  // namespace

// The label is filled on each enable and not when the popup is built, so it shows the player's
// codes as they are when the popup opens.
void Popup_Cheat::OnEnable() {
  SystemPopup::OnEnable();
  if (engine::ui::Text* label = _chCodeTMP.Get())
    label->SetText("Player ID : " + PlayerLogic::PlayerID + " / CharacerCode : " + PlayerLogic::PlayerCode);
}

// The cheat popup is hidden before the named one is shown. The event notice and remodeling fever
// operations rely on this method for the server check as well.
void Popup_Cheat::_OnShowPopup(const std::string& name) {
  if (!devtools::IsDevServer()) return;
  Managers::UI().HidePopup("Cheat");
  Managers::UI().ShowPopup(name, nullptr);
}

void Popup_Cheat::_OnEventCurrencyInMerge(const std::string& eventCode) {
  if (!devtools::IsDevServer()) return;
  Managers::TokenEvent().GainToken(eventCode, 10000, kCause, false);
}

// The points go into a separate cheat amount that grows with each click, so three clicks make
// 30000. The check must come after the addition to see the new amount.
void Popup_Cheat::_OnDecoPoint() {
  if (!devtools::IsDevServer()) return;
  Data().CheatDecoPoint += 10000;
  Data().Check_DecoPoint();
}

void Popup_Cheat::_OnAllCollectFriend() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_FriendEncycList)
    if (row) row->HasReward = true;
}

// Levels are added and not set, so two clicks raise each cookware by 200.
void Popup_Cheat::_OnCookwareLevel() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_CookwareList)
    if (row) row->CookwareLv += 100;
  Save(StorableDataType::Cookware);
}

void Popup_Cheat::_OnLevelDown() {
  if (!devtools::IsDevServer()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  player->Level -= 1;
  // The level-up missions are initialised again after the level has changed, so that they start
  // from the new one.
  Managers::LevelUpMission().Init();
  Save(StorableDataType::Player);
}

void Popup_Cheat::_OnResetCustomize() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_CustomizeList)
    if (row) row->Owned = false;
  Save(StorableDataType::Customize);
}

// Flips the flag, so despite the name a second click sets it back.
void Popup_Cheat::_OnOffAutoAD() {
  if (!devtools::IsDevServer()) return;
  Managers::UI().IsAutoAD = !Managers::UI().IsAutoAD;
}

// Sets six currencies to zero and saves the inventory once at the end. Diamonds and coffee beans
// are not among them.
void Popup_Cheat::ResetMoney() {
  if (!devtools::IsDevServer()) return;
  GameManager& game = Managers::Game();
  game.SetCoin(engine::BigNumber(0));
  game.SetFishCoin(0);
  game.SetCatJelly(0);
  game.SetGoldScoop(0);
  game.SetCatnip(0);
  game.SetChur(engine::BigNumber(0));
  Save(StorableDataType::PlayerInventory);
}

// Diamonds take a different route from the other currencies: they go through EarnDiamond, together
// with a dump of the inventory. The dump is made after the GainMoney calls. The done callback is
// empty and the result is dropped on purpose, as nothing here waits for the outcome.
void Popup_Cheat::ShowMeTheMoney() {
  if (!devtools::IsDevServer()) return;
  GameManager& game = Managers::Game();
  game.GainMoney(MoneyType::Coin, engine::BigNumber(100000000), kCause);
  for (MoneyType type : {MoneyType::FishCoin, MoneyType::GoldScoop, MoneyType::Catnip, MoneyType::Chur})
    game.GainMoney(type, engine::BigNumber(10000000), kCause);
  game.GainMoney(MoneyType::CoffeeBeans, engine::BigNumber(10000), kCause);
  (void)game.EarnDiamond(
      {.type = "Cheat_Diamond",
       .subId = 0,
       .value = 1000000,
       .cause = kCause,
       .dump = ServerManager::CreateDump("PlayerInventory", Data().ListToJsonString(StorableDataType::PlayerInventory)),
       .done = [] {},
       .isEffect = true});
}

// Despite its name this touches no tutorial row; it pays 1200 coins and 30 diamonds. SetupTestMode
// is the operation that sets the Clear flags.
void Popup_Cheat::TutorialClear() {
  if (!devtools::IsDevServer()) return;
  Managers::Game().GainMoney(MoneyType::Coin, engine::BigNumber(1200), kCause);
  Managers::Game().GainMoney(MoneyType::Diamond, engine::BigNumber(30), kCause);
}

// Pays 500 coins and 10 diamonds and changes no mission state itself.
void Popup_Cheat::MissionClear() {
  if (!devtools::IsDevServer()) return;
  Managers::Game().GainMoney(MoneyType::Coin, engine::BigNumber(500), kCause);
  Managers::Game().GainMoney(MoneyType::Diamond, engine::BigNumber(10), kCause);
}

void Popup_Cheat::GetFurniture() {
  if (!devtools::IsDevServer()) return;
  GrantFurniture(true);
}

void Popup_Cheat::GetStuff() {
  if (!devtools::IsDevServer()) return;
  GainStuff(kCause, 2000, 100, 8);
}

void Popup_Cheat::IncreasePresentCount() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_ResidentList)
    if (row) row->Give += 10;
  Save(StorableDataType::Resident);
}

// Raises the player by exactly one level, whatever the name suggests, and sets the level-up bonus
// to that level at step 0. From level 7, for example, both Level and LevelUpBonus_Level become 8.
// At kMaxLevel or above only a message is sent.
void Popup_Cheat::GainMaxEXP() {
  if (!devtools::IsDevServer()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  if (player->Level >= kMaxLevel) {
    Managers::Game().SendMessage("Current Player Max Level !!!");
    return;
  }
  player->Level += 1;
  player->LevelUpBonus_Level = player->Level;
  player->LevelUpBonus_Step = 0;
  // The bonus fields are written and saved before the LevelUpBonus popup opens, so they already
  // describe the new level when it is shown.
  Save(StorableDataType::Player);
  if (ExpController* display = Managers::Game().EXPController.Get()) display->LevelUpComplete();
  Managers::UI().ShowPopup("LevelUpBonus", nullptr);
  Managers::LevelUpMission().Init();
}

void Popup_Cheat::GainCostume() {
  if (!devtools::IsDevServer()) return;
  GrantAllCostumes(Data().Model_CustomizeList.size());
}

// Uses the same helper with a smaller count, so the order of the model list decides which costumes
// are granted. HalfCount works on int, hence the two casts.
void Popup_Cheat::_HalfGainCostume() {
  if (!devtools::IsDevServer()) return;
  GrantAllCostumes(static_cast<std::size_t>(HalfCount(static_cast<int>(Data().Model_CustomizeList.size()))));
}

void Popup_Cheat::Reboot() {
  if (!devtools::IsDevServer()) return;
  Managers::Reset();
}

// Works in one direction despite the name: each click hides the popups and passes true.
void Popup_Cheat::UI_ON_OFF() {
  if (!devtools::IsDevServer()) return;
  Managers::UI().HideAllPopup();
  Managers::UI().SetIsHideUIFromCheat(true);
}

void Popup_Cheat::Set_FPS(int fps) {
  if (!devtools::IsDevServer()) return;
  engine::Application::SetTargetFrameRate(fps);
}

// Unlocks the game in stages and saves each changed list before going on to the next. The level is
// set before the level-up missions are initialised, so they start from kMaxLevel. Without a player
// record the level step is skipped and the other stages still run.
void Popup_Cheat::SetupTestMode() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_TutorialList)
    if (row) row->Clear = true;
  Save(StorableDataType::Tutorial);
  if (Json_Client_Player* player = Data().PlayerData()) {
    player->Level = kMaxLevel;
    player->ResidentAreaPurchaseCount = 3;
  }
  Save(StorableDataType::Player);
  Managers::LevelUpMission().Init();
  GainStuff(kCause, 2000, 100, 8);
  Managers::Cookware().CompleteCookware();
  for (const auto& row : Data().Client_ResidentList)
    if (row) row->Status = 1;
  Save(StorableDataType::Resident);
  for (const auto& row : Data().Client_ResidentSlotList)
    if (row) row->State = 1;
  Save(StorableDataType::ResidentSlot);
  for (const auto& row : Data().Client_PlacementAreaList)
    if (row) row->Purchased = true;
  Save(StorableDataType::PlacementArea);
  // The furniture and costume grants run in the transition's callback, after this method has
  // returned. The callback captures nothing, so it does not depend on this popup, and it checks
  // the managers again because they may be gone by then.
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_14, nullptr, [] {
    if (!Managers::Instance()) return;
    GrantFurniture(false);
    GrantAllCostumes(Data().Model_CustomizeList.size());
  });
}

// Takes the bus time from the input field. A missing or empty field means kDefaultBusSeconds; "45"
// gives 45 seconds. Text that is not entirely a whole number, such as "45s" or "4.5", or a number
// too large for int, leaves the bus time as it is.
void Popup_Cheat::ChangeBusTime() {
  if (!devtools::IsDevServer()) return;
  const std::string typed = _bustimeTMP ? _bustimeTMP->text() : std::string();
  float seconds = kDefaultBusSeconds;
  if (!typed.empty()) {
    int value = 0;
    const auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so "45s" is
    // caught only by comparing end with the end of the text.
    if (ec != std::errc() || end != typed.data() + typed.size()) return;
    seconds = static_cast<float>(value);
  }
  if (BusStation* bus = Managers::Purchaser().BusStation.Get()) bus->SetBusMaxTime(seconds);
}

void Popup_Cheat::GetAllCeleb() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_GuestCelebList)
    if (row) row->Celeb_Get = true;
  Save(StorableDataType::Guest_Celeb);
}

void Popup_Cheat::GetAllSpecialMerchant() {
  if (!devtools::IsDevServer()) return;
  Managers::Salesman().CheatSalseman();
}

// The flag is flipped before the obstacles update, so that they see the new value. Only obstacles
// in loaded scenes are reached.
void Popup_Cheat::ShowAndHideObstacle() {
  if (!devtools::IsDevServer()) return;
  GameManager& game = Managers::Game();
  game.ShowObstacle = !game.ShowObstacle;
  for (FurnitureObstacle* obstacle : engine::FindAllInLoadedScenes<FurnitureObstacle>()) obstacle->UpdateTransparency();
}

// Puts the guide missions in state 2, the value _GuideSkip also writes, while GuideInit writes 0.
// The display is refreshed last, once the rows have changed.
void Popup_Cheat::GuideAllClear() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_GuideMissionList)
    if (row) row->State = 2;
  Save(StorableDataType::GuideMission);
  RefreshGuide();
}

void Popup_Cheat::GuideInit() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_GuideMissionList)
    if (row) row->State = 0;
  Save(StorableDataType::GuideMission);
  RefreshGuide();
}

// Stops one row short, so the last mission keeps its state: with 5 rows, indexes 0 to 3 are set.
// Writing the bound as i + 1 < size also covers an empty list, where size() - 1 would wrap around
// to a huge number.
void Popup_Cheat::_GuideSkip() {
  if (!devtools::IsDevServer()) return;
  auto& rows = Data().Client_GuideMissionList;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    if (rows[i]) rows[i]->State = 2;
  Save(StorableDataType::GuideMission);
  RefreshGuide();
}

void Popup_Cheat::AchievmentClear() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_AchievementList) {
    if (!row) continue;
    row->State = 0;
    // Complete is edited as text: "true,false,true" becomes "false,false,false". Each search
    // resumes where the last replacement began, and since "false" contains no "true", the loop
    // ends.
    for (std::size_t at = row->Complete.find("true"); at != std::string::npos; at = row->Complete.find("true", at))
      row->Complete.replace(at, 4, "false");
  }
  Save(StorableDataType::Achievement);
}

// Lifts the counters to 9999999 and puts State back to 0. Complete is left alone, unlike in
// AchievmentClear, which in turn keeps the counters.
void Popup_Cheat::OnAchievmentComplete() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_AchievementList) {
    if (!row) continue;
    row->State = 0;
    row->CurrentCount = 9999999;
  }
  Save(StorableDataType::Achievement);
}

void Popup_Cheat::OnCookwareAllDeco() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_CookwareDecoMissionList)
    if (row) row->IsFound = true;
  Save(StorableDataType::CookwareDecoMission);
}

void Popup_Cheat::Review() {
  if (!devtools::IsDevServer()) return;
  Managers::UI().ShowPopup("Review", nullptr);
  Managers::UI().HidePopup("Cheat");
}

void Popup_Cheat::ResetOtherPlayer() {
  if (!devtools::IsDevServer()) return;
  if (Json_Client_Player* player = Data().PlayerData()) player->IsVisitOtherPlayer = false;
  Save(StorableDataType::Player);
}

// The empty std::function means that no callback is handed to the popup.
void Popup_Cheat::_TestPackage(int idx) {
  if (!devtools::IsDevServer()) return;
  Managers::UI().ShowPopupWith("IAPOpen", idx, std::function<void()>());
}

// Imitates the passing of a day by moving each stored access date back by one, so the 10th becomes
// the 9th. Rows with no date, an empty one, the text "Null" or one that cannot be parsed stay
// unchanged. The manager is initialised last, so it starts from the shifted dates.
void Popup_Cheat::_OnEventDailyMissionUpdate() {
  if (!devtools::IsDevServer()) return;
  for (const auto& row : Data().Client_EventDailyMissionList) {
    if (!row || !row->AccessDate || row->AccessDate->empty() || *row->AccessDate == "Null") continue;
    const auto date = engine::text::ParseDateTime(*row->AccessDate);
    if (date) row->AccessDate = engine::text::FormatDateTime(date->AddDays(-1));
  }
  Save(StorableDataType::EventDailyMission);
  Managers::EventDailyMission().Init();
}

void Popup_Cheat::_OnEventNotice() { _OnShowPopup("GameNotice"); }

void Popup_Cheat::_OnRemodeling_Fever() { _OnShowPopup("Remodeling_Fever"); }

// Unlike the two operations above, this leaves the cheat popup open.
void Popup_Cheat::_OnRemodelingEvent() {
  if (devtools::IsDevServer()) Managers::UI().ShowPopup("RemodelingEvent", nullptr);
}

void Popup_Cheat::OnUpdateDaily() {
  if (devtools::IsDevServer()) Managers::Time().Check_UpdateDay();
}

void Popup_Cheat::OnShowIAPComplete() {
  if (devtools::IsDevServer()) Managers::UI().ShowPopup("IAPComplete", nullptr);
}

// Passes the status straight to the service's error check without sending a request here; the
// Error_500 button uses 500.
void Popup_Cheat::_OnError(int status) {
  if (devtools::IsDevServer()) OxtelService::CheckError(status);
}

// Does nothing while no camera controller is registered with the game manager.
void Popup_Cheat::Change_PostProcess() {
  if (!devtools::IsDevServer()) return;
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->Change_PostProcess();
}

void Popup_Cheat::OnOxtelReward() {
  if (devtools::IsDevServer()) OxtelReward::GetToken();
}

void Popup_Cheat::OnWebShop() {
  if (devtools::IsDevServer()) InAppLogic::GetTokenToWebShop();
}

void Popup_Cheat::OtherPlayer() {
  if (devtools::IsDevServer()) PlayerLogic::GetRandomPlayerList();
}

namespace {
// Shared by both update operations, which leave the server check to it: type 1 stands for the
// recommended update and 0 for the forced one. The update address is read from the service data at
// the time of the click.
void OpenUpdate(int type) {
  if (!devtools::IsDevServer()) return;
  Managers::UI().ShowPopupWith("RequireUpdate", type, OxtelService::ServiceData.provider.update_url);
}
}  // namespace

void Popup_Cheat::_RecomUpdate() { OpenUpdate(1); }

void Popup_Cheat::_ForcedUpdate() { OpenUpdate(0); }

void Popup_Cheat::OnGachaLvUp() {
  if (!devtools::IsDevServer()) return;
  Json_Client_Player* player = Data().PlayerData();
  if (!player) return;
  if (player->GachaLevel > kMaxGachaLevel) {
    Managers::Game().SendMessage("Current Player Max Gacha Level !!!");
    return;
  }
  player->GachaLevel += 1;
  // The level is raised before either event, so listeners to both find the new value. The popup is
  // requested between the two events.
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eGainGachaExp);
  Managers::UI().ShowPopup("GachaLevelUp", nullptr);
  ObserverManager::Raise(hub.eGachaLevelUp);
}
