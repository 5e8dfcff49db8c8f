#pragma once
// A cafe test: the town loaded against the local server (500 diamonds), the cafe screen opened as
// its openers open it (by name, then ChangePanel with a board code) and its board loaded; the
// normal board's rows set by the test before opening.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/SignedInServerFixture.h"

#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "merge/MergeEventManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeSlot.h"
#include "merge/ui/MergeBoardView.h"
#include "merge/ui/MergeEnergyForPopup.h"
#include "merge/ui/MergeItemInfoPanel.h"
#include "merge/ui/MergeMission.h"
#include "merge/ui/MergeMissionView.h"
#include "merge/ui/Popup_DessertCafe.h"
#include "restaurant/CookwareManager.h"
#include "engine/json/Json.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_Tutorial.h"
#include "support/ThousandAMinuteStation.h"

namespace testing_support {

class DessertCafeTest : public SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    // Every tutorial line clear: closing the screen asks for no lesson.
    for (auto& row : Managers::Data().Client_TutorialList) row->Clear = true;
    EventLogic::EventList = std::vector<EventData>{};
    BeforeTownLoad();
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    SetBoard({});
    // The shipped English texts.
    auto texts = engine::Engine::Get().resources.LoadText("locale/English.json");
    ASSERT_TRUE(texts);
    std::map<std::string, std::string> dict;
    ASSERT_TRUE(engine::json::FromJson(*texts, dict));
    for (auto& [code, text] : dict) OxtelService::codeDict[code] = text;
  }
  // What the town's start-up check should find (it runs while the town loads).
  virtual void BeforeTownLoad() {}
  void TearDown() override {
    Managers::Cookware().EnabledCookwareList.clear();
    EventLogic::EventList.reset();
    OxtelService::codeDict.clear();
    SignedInServerTest::TearDown();
  }

  Json_Client_Player& player() { return *Managers::Data().PlayerData(); }

  // The normal board's rows: every slot empty but the given ones (owned).
  void SetBoard(const std::vector<std::pair<int32_t, std::string>>& owned) {
    for (auto& row : Managers::Data().Client_MergeBoard) {
      row->State = "Empty";
      row->OwnedItem = "None";
    }
    for (const auto& [index, item] : owned) {
      auto& row = Managers::Data().Client_MergeBoard.at(static_cast<size_t>(index));
      row->State = "Owned";
      row->OwnedItem = item;
    }
  }
  void FillBoard(const std::string& item = "Brown_01") {
    std::vector<std::pair<int32_t, std::string>> all;
    for (int32_t i = 0; i < 35; ++i) all.emplace_back(i, item);
    SetBoard(all);
  }

  // The shared recharge entry, counted to savedTime and stamped secondsAgo before now.
  void SetRecharge(int32_t savedTime, double secondsAgo) {
    Managers::Time().UpdateNowTime("MergeEnergyRecharge", static_cast<float>(savedTime));
    auto entry = DataFinder::General().FindSavedTimeBy("MergeEnergyRecharge", true);
    entry->SavedTime = savedTime;
    engine::Engine::Get().clock.AdvanceSeconds(secondsAgo);
  }
  std::shared_ptr<Json_Client_SavedTime> Recharge() { return DataFinder::General().FindSavedTimeBy("MergeEnergyRecharge", true); }

  // Opens the screen on a board code, as its openers do, and runs frames until the first order card
  // stands on the board.
  void Open(const std::string& code = "Normal") {
    Managers::UI().ShowPopup("DessertCafe", [code] { Managers::UI().SendToOpenPopup("DessertCafe", "ChangePanel", code); });
    ASSERT_TRUE(RunUntil([] { return Cafe() && Cafe()->FirstOrderCard(); }, 5)) << "the board and its orders load";
    RunFrames(2);
  }
  void Close() {
    Cafe()->ForcedHide();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
  static Popup_DessertCafe* Cafe() { return Popup_DessertCafe::Current(); }
  static MergeBoard& Board() { return *Cafe()->_mergeBoard->Board(); }
  static MergeEnergyForPopup& Energy() { return *Cafe()->_energy.Get(); }
  static MergeItemInfoPanel& Info() { return *Cafe()->_itemInfoPanel.Get(); }
  static MergeMissionView& Orders() { return *Cafe()->_missionView.Get(); }
  static MergeItemType ItemAt(int32_t slot) {
    MergeItem* item = Board().SlotAt(slot)->OwnedItem();
    return item ? item->Type() : MergeItemType::None;
  }
  // A tap on the slot's scene object, as a finger gives it.
  static void TapSlot(int32_t slot) {
    MergeBoardView& view = *Cafe()->_mergeBoard.Get();
    view.TapSlot(slot, view.SlotCentre(slot));
  }
  static engine::ui::Text* Label(const std::string& path) {
    engine::GameObject* go = engine::ui::FindUIObject(path);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
  }
  static std::string Toast() {
    engine::GameObject* message = engine::GameObject::FindGlobal("UI_GameMessage");
    engine::Transform* text = message ? message->transform().Find("Txt_Message") : nullptr;
    auto* label = text ? text->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return label ? label->text() : std::string();
  }
  // The town earns exactly perMinute coins a minute.
  void IncomePerMinute(int perMinute) {
    station = std::make_unique<StationEarning>(perMinute);
    StationEarning::ClearPriceBonuses();
    Managers::Cookware().EnabledCookwareList.clear();
    Managers::Cookware().EnabledCookwareList.emplace_back(station.get());
  }
  // Event_Xmas25 announced from start to end (unix seconds) and the merge events built again.
  void AnnounceXmas(int64_t start, int64_t end) {
    EventData xmas;
    xmas.id = 103;
    xmas.payload = "MergeEvent:Event_Xmas25";
    xmas.start_at = start;
    xmas.end_at = end;
    EventLogic::EventList = std::vector<EventData>{xmas};
    Managers::MergeEvent().Init();
  }

  std::unique_ptr<StationEarning> station;
};

}  // namespace testing_support
