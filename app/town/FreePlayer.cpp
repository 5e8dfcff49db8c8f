/*
 * Plays the town by itself as a simulated player, with presses on UI paths and taps or drags on
 * the world. Frame reports changed progress, carries on a drag under way, counts the waits down
 * and calls Look once the pause between actions is over. Look answers what lies in front first (a
 * dialogue, another scene, a popup), then tries the town's chores in order until one returns a
 * line. Purchases and the remodel span several popups, so a chore leaves its goal in members that
 * AnswerPopup reads on later looks.
 */
#include "app/town/FreePlayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/town/WorldTap.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/camera/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/attendance/Popup_OpenContent.h"
#include "missions/levelup/Box_LevelUpBonus.h"
#include "missions/levelup/Popup_LevelUpBonus.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"
#include "world/DialogManager.h"
#include "world/dialog/DialogPanel.h"

namespace town {
namespace {

// The first shown object named name at or below root whose button takes a touch (depth first).
engine::GameObject* ShownButton(engine::GameObject& root, const std::string& name) {
  // An inactive object ends the search of its whole branch, so a button of the same name on a
  // hidden tab is passed over.
  if (!root.activeInHierarchy()) return nullptr;
  // A match whose button is missing or takes no touch does not end the search: its children are
  // still looked through.
  if (root.name() == name)
    if (auto* button = root.GetComponent<engine::ui::Button>(); button && button->IsInteractable()) return &root;
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (engine::GameObject* child = root.child(i))
      if (engine::GameObject* found = ShownButton(*child, name)) return found;
  return nullptr;
}

// The first shown object named name below root (depth first).
engine::GameObject* FindBelow(engine::GameObject& root, const std::string& name) {
  // The root itself is not tested, and a match needs no button, unlike in ShownButton.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.child(i);
    if (!child || !child->activeInHierarchy()) continue;
    if (child->name() == name) return child;
    if (engine::GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

bool IsShown(const std::string& path) {
  engine::GameObject* object = engine::ui::FindUIObject(path);
  return object && object->activeInHierarchy();
}

// Presses the control at path; what was done, or empty.
std::string Press(const std::string& path, const std::string& what) {
  // The prefix is relied on elsewhere: Look cuts its six characters off with substr(6), and chores
  // test for "free: tapped" to tell a tap from a drag.
  return engine::ui::Press(path) ? "free: " + what : std::string();
}

// The name may occur several times below the popup, so the first one that takes a touch is found
// and then pressed by its own path.
std::string PressIn(engine::GameObject& popup, const std::string& name, const std::string& what) {
  engine::GameObject* button = ShownButton(popup, name);
  return button ? Press(engine::ui::PathOf(*button), what) : std::string();
}

const Json_Client_Player* Player() { return Managers::Data().PlayerData(); }

bool LineClear(const char* code) {
  auto line = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return line && line->Clear;
}

// The next level's mission with the key, or null.
const LevelUpMissionData* NextLevelMission(const std::string& key) {
  // The pointer leads into CurrentMissionList itself, so it is for use at once, not for keeping
  // across a change of the list.
  for (const LevelUpMissionData& mission : Managers::LevelUpMission().CurrentMissionList)
    if (mission.MissionName == key) return &mission;
  return nullptr;
}

// Whether the next level still asks for more of the key.
bool NextLevelWants(const std::string& key) {
  const LevelUpMissionData* mission = NextLevelMission(key);
  // A key the next level does not ask for, or whose mission is already stamped, wants nothing and
  // keeps the chores built on it idle.
  if (!mission || mission->Complete) return false;
  // Deploy_Furniture is measured by DecoPoint, not by the mission's own count; Status makes the
  // same choice, so the two change together. With DecoPoint 30 and SuccessCount 50 more is wanted,
  // at 50 no longer.
  const int reached = key == "Deploy_Furniture" ? Managers::Data().DecoPoint : mission->CurrentCount;
  return reached < mission->SuccessCount;
}

int Pieces(int kind) {
  GameManager& game = Managers::Game();
  return kind == 1 ? game.RecipePiece_01() : kind == 2 ? game.RecipePiece_02() : game.RecipePiece_03();
}

// The first station not open yet, in the table's order, or null.
const Json_Model_Cookware* NextClosedStation() {
  for (const Json_Model_Cookware& row : Managers::Data().Model_CookwareList) {
    // A station without a client record counts as closed, just like one whose record is not marked
    // found.
    auto record = DataFinder::Cookware().FindClientCookwareBy(row.CodeName);
    if (!record || !record->IsFound) return &row;
  }
  return nullptr;
}

// All three kinds must suffice: needs of 2, 0 and 1 are met by holding 2, 0 and 1, but not by 5, 5
// and 0.
bool PiecesFor(const Json_Model_Cookware& row) {
  return Pieces(1) >= row.RecipeItem_01 && Pieces(2) >= row.RecipeItem_02 && Pieces(3) >= row.RecipeItem_03;
}

// "Cookware_FishGrill" -> "FishGrill".
std::string StationShortName(const std::string& code) {
  static const std::string kPrefix = "Cookware_";
  return code.rfind(kPrefix, 0) == 0 ? code.substr(kPrefix.size()) : code;
}

}  // namespace

std::string FreePlayer::Status() {
  // Without a player record the line stays empty, and Frame then reports nothing.
  const Json_Client_Player* player = Player();
  if (!player) return {};
  std::string line = fmt::format("free: level {}", player->Level);
  const auto& missions = Managers::LevelUpMission().CurrentMissionList;
  if (!missions.empty()) line += fmt::format("; for level {}:", player->Level + 1);
  for (const LevelUpMissionData& mission : missions) {
    const int reached = mission.MissionName == "Deploy_Furniture" ? Managers::Data().DecoPoint : mission.CurrentCount;
    // A line may read "free: level 4; for level 5: Owned_Furniture 2/3 Deploy_Furniture 40/40
    // stamped".
    line += fmt::format(" {} {}/{}{}", mission.MissionName, reached, mission.SuccessCount, mission.Complete ? " stamped" : "");
  }
  return line;
}

std::string FreePlayer::Frame(double delta) {
  _statusWait -= delta;
  if (_statusWait <= 0 && Managers::Instance()) {
    _statusWait = kStatusSeconds;
    // A changed line takes the frame for itself: the return comes before the drag and the other
    // waits, which go on a frame later.
    if (std::string line = Status(); !line.empty() && line != _lastStatus) {
      _lastStatus = line;
      return line;
    }
  }
  // The drag moves one step a frame, so it comes before the pause is tested, and Look stays out
  // until the finger is up. The mission, furniture and talk waits stand still meanwhile.
  if (_drag.Running()) {
    _drag.Frame();
    // The pause starts afresh when the finger lifts, so the next action does not follow on its
    // heels.
    if (!_drag.Running()) _wait = kActSeconds;
    return {};
  }
  _missionsWait -= delta;
  _furnitureWait -= delta;
  _talkWait -= delta;
  _wait -= delta;
  if (_wait > 0 || !Managers::Instance()) return {};
  std::string done = Look(delta);
  // Set whether or not Look did anything, so an idle town is searched once per pause and not in
  // every frame.
  _wait = kActSeconds;
  return done;
}

std::string FreePlayer::Look(double delta) {
  if (Managers::Tutorial().IsTutorial || Managers::Game().IsTouchBlock()) return {};
  // A dialogue with its choices shown (a resident's greeting): the player says goodbye.
  if (Managers::Dialog().Panel.Get() && Managers::Dialog().IsButtonEnabled())
    if (std::string done = Press("Canvas - Dialog Panel/Buttons/CancleBtn", "said goodbye"); !done.empty()) return done;
  PopupFacility& popups = Managers::UI().Popups();
  if (Managers::Scene().CurrentSceneType != SceneType::Main) return GoHome(popups);
  if (engine::GameObject* popup = popups.LastShown(); popup && popups.IsVisible(popup)) {
    std::string done = AnswerPopup(*popup);
    // What changes nothing is not done again and again: the popup is closed instead.
    _repeats = !done.empty() && done == _lastAnswer ? _repeats + 1 : 0;
    // An empty answer is kept too, so a look that did nothing breaks the run. The first answer
    // gives 0 repeats and the same one again gives 1; the popup is closed in the look that presses
    // it for the (kMaxRepeats + 1)th time in a row.
    _lastAnswer = done;
    if (_repeats >= kMaxRepeats) {
      _repeats = 0;
      return Press(engine::ui::PathOf(*popup) + "/Container/Btn_Close",
                   "closed " + popup->name() + " after " + done.substr(6) + " changed nothing");
    }
    return done;
  }
  // A visible popup that is not the last shown one still holds the chores back.
  if (popups.AnyVisible()) return {};
  // The order is the priority: the first chore to return a line ends the look. These three press a
  // control and need no delta; those in the next loop may start a drag through TapInTown, which
  // does.
  for (auto chore : {&FreePlayer::LevelUp, &FreePlayer::BuyFurniture, &FreePlayer::Upgrade})
    if (std::string done = (this->*chore)(); !done.empty()) return done;
  for (auto chore : {&FreePlayer::OpenStation, &FreePlayer::ClaimDailyMissions, &FreePlayer::CollectTip,
                     &FreePlayer::TalkToResident, &FreePlayer::Remodel})
    if (std::string done = (this->*chore)(delta); !done.empty()) return done;
  return {};
}

// Gives one answer per look, chosen by the popup's name. A branch that returns an empty string
// leaves the popup open for a later look; one that runs through reaches the close at the end.
std::string FreePlayer::AnswerPopup(engine::GameObject& popup) {
  const std::string name = popup.name().rfind("Popup_", 0) == 0 ? popup.name().substr(6) : popup.name();
  const std::string path = engine::ui::PathOf(popup);
  if (name == "LevelUpBonus") {
    auto* bonus = popup.GetComponent<Popup_LevelUpBonus>();
    if (!bonus || !bonus->OffersShown()) return {};
    // The bonus takes several looks: a costume not yet owned is chosen, the confirm button takes
    // it, and the same button closes the popup once IsAcquiredFree holds.
    if (!bonus->IsAcquiredFree() && !bonus->CurrentBox()) {
      for (Box_LevelUpBonus* box : bonus->Boxes())
        if (box && !box->Owned()) return Press(engine::ui::PathOf(*box->gameObject()), "chose a costume of the level-up bonus");
      return {};
    }
    return Press(path + "/Container/Btn_Confirm", bonus->IsAcquiredFree() ? "closed the level-up bonus" : "took the free costume");
  }
  if (name == "OpenContent") {
    auto* content = popup.GetComponent<Popup_OpenContent>();
    return content && content->IsHidable() ? Press(path + "/Container/Btn_Tap", "touched to close " + popup.name()) : std::string();
  }
  if (name == "Attendance") return Press(path + "/Container/Btn_Reward", "claimed the attendance");
  if (name == "MailReward") return Press(path + "/Container/Btn_Touch", "touched to close " + popup.name());
  if (name == "OfflineReward") return Press(path + "/Container/Btn_Reward", "took the offline reward");
  if (name == "GuideDeviceChange" || name == "OtherPlayer_Reward")
    return Press(path + "/Container/Btn_Confirm", "confirmed " + popup.name());
  if (name == "Profile") {
    // One stamp is pressed per look, and stamps come before the level-up. The popup is closed
    // below once neither is left to do.
    const std::string stamp = PressIn(popup, "Btn_Complete", "stamped a level-up mission");
    if (!stamp.empty()) return stamp;
    if (Managers::LevelUpMission().CheckLevelUpable())
      if (std::string done = PressIn(popup, "Btn_LevelUp", "levelled up"); !done.empty()) return done;
    if (Managers::LevelUpMission().CheckMissionCompletable()) return {};  // a stamp is under way
  }
  if (name == "DaliyMission") {
    for (const char* panelName : {"DailyMissionPanel", "WeeklyMissionPanel"}) {
      engine::GameObject* panel = engine::ui::FindUIObject(path + "/Container/" + panelName);
      // The panel that is not shown is skipped, so the same loop serves the daily tab first and
      // the weekly tab on later looks.
      if (!panel || !panel->activeInHierarchy()) continue;
      if (std::string done = PressIn(*panel, "Btn_Complete", "claimed a mission"); !done.empty()) return done;
      // The bonus of the day or the week, once every mission of it is claimed.
      if (IsShown(path + "/Container/" + panelName + "/Effect_Light"))
        return Press(path + "/Container/" + panelName + "/Btn_MainComplete", "claimed the bonus");
      if (std::string(panelName) == "DailyMissionPanel" && !_weeklySeen) {
        // Set before the press, so the weekly tab is asked for once per visit. When nothing is
        // left to claim, the flag is cleared after the loop for the next visit and the popup is
        // closed.
        _weeklySeen = true;
        return Press(path + "/Container/Category_Weekly", "looked at the weekly missions");
      }
    }
    _weeklySeen = false;
  }
  if (name == "Shop" && !_buying.empty()) {
    // The box of the piece in the furniture tab's list, once the tab has built it.
    if (engine::GameObject* box = FindBelow(popup, _buying))
      for (const char* buy : {"Btn_Buy_Gold", "Btn_Buy_Token"})
        if (std::string done = PressIn(*box, buy, "asked for " + _buying); !done.empty()) return done;
    // The list shows the set last looked at: the piece's set is looked at first.
    if (!_setShown)
      if (engine::GameObject* set = FindBelow(popup, _buyingSet))
        if (std::string done = PressIn(*set, "EnterBtn", "looked at the set " + _buyingSet); !done.empty()) {
          // Set when the press went through, so the set is not entered a second time while its
          // list is being built.
          _setShown = true;
          return done;
        }
    // The list may not be built yet, so the look passes without an action. If kShopLooks were 3,
    // two such looks would wait and the third would give the piece up and close the shop.
    if (++_shopLooks < kShopLooks) return {};
    _buying.clear();
  }
  if (name == "Shop_FurnitureSetLearnMore" && !_buying.empty())
    return Press(path + "/Container/Btn_Close", "closed the set's page");
  if (name == "Shop_Purchase_Furniture" && !_buying.empty()) {
    // Cleared before the press, so that the shop, once in front again, is closed instead of being
    // searched for the same piece.
    _buying.clear();
    return Press(path + "/Container_Quantity/Buttons/Btn_PurchaseHousing", "bought furniture to place at once");
  }
  if (name == "Remodeling" && _remodelAsked && !_remodelConfirmed)
    return Press(path + "/Container/RemodelingPanel/Btn_Remodeling", "asked for the remodel");
  if (name == "Remodeling_Confirm" && _remodelAsked && !_remodelConfirmed) {
    std::string done = Press(path + "/Container/DefaultPanel/Btn_Confirm", "confirmed the remodel");
    // A press that fails leaves this unset and is tried again on a later look. Once it is set,
    // both remodel popups fall through to the plain close, so the remodel is confirmed once.
    if (!done.empty()) _remodelConfirmed = true;
    return done;
  }
  // Anything else, and whatever is done with: closed.
  return Press(path + "/Container/Btn_Close", "closed " + popup.name());
}

std::string FreePlayer::GoHome(PopupFacility& popups) {
  switch (Managers::Scene().CurrentSceneType) {
    case SceneType::ResidentHouse:
      // The house's popup is put away by its toggle; then the exit.
      if (popups.AnyVisible() && Managers::UI().IsPopupVisible("ResidentHouse"))
        return Press("Canvas - ResidentHouse/UI_ResidentHousePopupONOFF", "put the house's list away");
      if (engine::GameObject* popup = popups.LastShown(); popup && popups.IsVisible(popup)) return AnswerPopup(*popup);
      return Press("Canvas - ResidentHouse/Btn_Exit", "left the resident's house");
    case SceneType::OtherPlayer:
      if (Managers::UI().IsPopupVisible("OtherPlayer_Exit"))
        return Press("Popup_OtherPlayer_Exit/Container/Btn_Exit", "left the visited town");
      if (engine::GameObject* popup = popups.LastShown(); popup && popups.IsVisible(popup)) return AnswerPopup(*popup);
      return Press("Canvas - Main/UI_SceneExit", "asked to leave the visited town");
    default:
      // No way out is listed for other scenes, so the player waits there.
      return {};
  }
}

std::string FreePlayer::LevelUp() {
  LevelUpMissionManager& missions = Managers::LevelUpMission();
  // Either check is enough to open the profile, where AnswerPopup does the stamping and the
  // level-up.
  if (!missions.CheckMissionCompletable() && !missions.CheckLevelUpable()) return {};
  return Press("Canvas - Main/UI_Profile", "opened the profile");
}

// Coins are saved while the next closed station has its pieces but the purse is under twice its
// opening price: if opening costs 500, 999 coins hold upgrades back and 1000 let them go on. While
// pieces are missing, nothing is held back.
std::string FreePlayer::Upgrade() {
  if (!IsShown("Canvas - Main/UI_CookwareShop")) return {};
  // Coins for the next station's opening come first once its pieces are there.
  if (const Json_Model_Cookware* next = NextClosedStation(); next && PiecesFor(*next) &&
                                                              Managers::Game().Coin() < engine::BigNumber(next->Open_Coin) * 2)
    return {};
  return Press("Canvas - Main/UI_CookwareShop", "upgraded the cheapest station");
}

std::string FreePlayer::OpenStation(double delta) {
  const Json_Model_Cookware* next = NextClosedStation();
  if (!next || !PiecesFor(*next) || Managers::Game().Coin() < engine::BigNumber(next->Open_Coin)) return {};
  const std::string open = "Canvas - World (Layer : GameObject)/UI_CookwareOpenPanel/Panel/Btn_Open";
  // Opening spans looks: the panel's button is pressed if it is shown already, otherwise the
  // station's spot in the town is tapped.
  if (IsShown(open)) return Press(open, "opened " + next->CodeName);
  const std::string shortName = StationShortName(next->CodeName);
  // For "Cookware_FishGrill" the path is "Food Market/Cookware_FishGrill/FishGrill
  // Mission/RecipeMission": the full code first, then the short name.
  engine::GameObject* spot =
      engine::GameObject::FindGlobal("Food Market/" + next->CodeName + "/" + shortName + " Mission/RecipeMission");
  if (!spot || !spot->activeInHierarchy()) return {};
  return TapInTown(*spot, "the opening spot of " + next->CodeName, delta);
}

std::string FreePlayer::ClaimDailyMissions(double delta) {
  if (_missionsWait > 0) return {};
  if (!IsShown("Canvas - World (Layer : GameObject)/Speech_DaliyMission/Speech/Completable")) return {};
  engine::GameObject* host = engine::GameObject::FindGlobal("NPC_DailyMission");
  if (!host) return {};
  std::string done = TapInTown(*host, "the mission board's host", delta);
  // The wait starts on a tap. After a drag towards the host it stays at rest, so the next look can
  // tap at once.
  if (done.rfind("free: tapped", 0) == 0) _missionsWait = 30;
  return done;
}

std::string FreePlayer::CollectTip(double delta) {
  FoodMarketManager& market = Managers::FoodMarket();
  // Generic because it serves both the pouch list and the coin list. It goes for the first tip
  // that is activated, touchable and done with its appearing animation.
  auto collect = [&](auto& list, const char* what) -> std::string {
    for (const auto& handle : list)
      if (auto* tip = handle.Get(); tip && tip->IsActivated && tip->IsTouchable && !tip->IsEnableAnimationPlaying())
        return TapInTown(*tip->gameObject(), what, delta);
    return {};
  };
  if (std::string done = collect(market.TipPocketList, "a tip pouch"); !done.empty()) return done;
  return collect(market.TipCoinList, "a tip pile");
}

std::string FreePlayer::BuyFurniture() {
  if (_furnitureWait > 0) return {};
  if (!NextLevelWants("Owned_Furniture") && !NextLevelWants("Deploy_Furniture")) return {};
  // The cheapest floor piece the shop sells by itself and not owned yet, for coins or fish coins,
  // of a set whose box in the shop is open (its level reached, no resident asked for).
  GameManager& game = Managers::Game();
  const Json_Client_Player* player = Player();
  const Json_Model_Furniture* best = nullptr;
  std::string bestSet;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    if (!row || row->ShopType != 0 || (row->Category != 2 && row->Category != 3 && row->Category != 4)) continue;
    const Json_Model_ShopFurnitureSlot slot = DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(row->Set_Kind);
    // A set without a shop slot is skipped, as is one that asks for a resident. A GachaLevel equal
    // to Open_Level is enough.
    if (slot.CodeName.empty() || !slot.Open_Char.empty() || !player || player->GachaLevel < slot.Open_Level) continue;
    if (row->Money != static_cast<int>(MoneyType::Coin) && row->Money != static_cast<int>(MoneyType::FishCoin)) continue;
    auto owned = DataFinder::Furniture().FindClientFurnitureBy(row->CodeName, false);
    // A piece without a client record counts as not owned.
    if (owned && owned->Owned) continue;
    if (!game.CheckMoney(static_cast<MoneyType>(row->Money), row->Price, false)) continue;
    // The comparison is strict, so of equal prices the earlier row stays.
    if (!best || row->Price < best->Price) {
      best = row.get();
      bestSet = slot.CodeName;
    }
  }
  // Set before the result is known, so that a search that finds nothing is not repeated at every
  // look either.
  _furnitureWait = 60;
  if (!best) return {};
  _buying = best->CodeName;
  _buyingSet = bestSet;
  // Both are reset for the new purchase: an old _setShown would keep the set from being opened,
  // and leftover looks would give the piece up early.
  _setShown = false;
  _shopLooks = 0;
  return Press("Canvas - Main/UI_Shop", "opened the shop for " + best->CodeName);
}

std::string FreePlayer::TalkToResident(double delta) {
  if (_talkWait > 0 || !NextLevelWants("Resident_Talk")) return {};
  for (const auto& handle : Managers::Resident().InResidenceList)
    if (ResidentController* resident = handle.Get(); resident && resident->gameObject()->activeInHierarchy()) {
      std::string done = TapInTown(*resident->gameObject(), "a resident", delta);
      if (done.rfind("free: tapped", 0) == 0) _talkWait = 20;
      // The first active resident settles the look, even when the tap came to nothing.
      return done;
    }
  return {};
}

std::string FreePlayer::Remodel(double delta) {
  if (_remodelAsked) return {};
  const Json_Client_Player* player = Player();
  // The lessons up to level 8 first: a remodel resets the stations and the coins.
  if (!player || player->Level < 8 || !LineClear("Tutorial_16_Content_01")) return {};
  if (Managers::Cookware().GetCookwareTotalLevel() < kRemodelLevel) return {};
  engine::GameObject* keeper = engine::GameObject::FindGlobal("NPC_Remodeling");
  if (!keeper || !keeper->activeInHierarchy()) return {};
  std::string done = TapInTown(*keeper, "the remodeling keeper", delta);
  // A drag towards the keeper leaves the flag unset, so the tap is tried again. Once set, it ends
  // this chore and lets AnswerPopup go through with the remodel popups.
  if (done.rfind("free: tapped", 0) == 0) _remodelAsked = true;
  return done;
}

// Taps the target if a touch reaches it, else starts one drag towards it. The returned line tells
// which, and the caller comes back on a later look to tap.
std::string FreePlayer::TapInTown(engine::GameObject& target, const std::string& what, double delta) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  if (TapWorld(target, true)) return "free: tapped " + what;
  // Off the screen or under a control: the town is dragged to bring it to the middle.
  const engine::Vector2 middle{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.45f};
  const engine::Vector2 at = ScreenCentreOf(target);
  engine::Vector2 move{middle.x - at.x, middle.y - at.y};
  const float maxX = engine::Screen::width() * 0.7f, maxY = engine::Screen::height() * 0.5f;
  // The limit keeps the finger's path on the screen. On one of 1000 by 2000 the middle is (500,
  // 900); a target at (1500, 900) asks for -1000, is held to -700, and the finger goes from (850,
  // 900) to (150, 900). A target further off takes several drags.
  move.x = std::clamp(move.x, -maxX, maxX);
  move.y = std::clamp(move.y, -maxY, maxY);
  // The target is already in the middle, so a drag would not help and nothing is done.
  if (std::abs(move.x) < 4 && std::abs(move.y) < 4) return {};
  // The finger goes down where no control is.
  const engine::ui::RaycastSnapshot ui;
  // The same drag is tried at four heights. On a screen 2000 high, a level drag starts at 900,
  // 1200, 600 and then 1500.
  for (const float up : {0.0f, 0.15f, -0.15f, 0.3f}) {
    const engine::Vector2 from{middle.x - move.x * 0.5f, middle.y - move.y * 0.5f + engine::Screen::height() * up};
    const engine::Vector2 to{from.x + move.x, from.y + move.y};
    if (ui.TopmostAt(from)) continue;
    _drag.Start(from, to, kPanSeconds, delta);
    return "free: looked towards " + what;
  }
  // Controls cover all four starting points, so this look passes without a drag.
  return {};
}

}  // namespace town
