// The applicant slot's transitions: opening to the next visitable resident and the cool-down.
#include <memory>
#include <string>

#include "support/RecordFixture.h"

#include "housing/ResidentManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ResidentSlot.h"

namespace {

// Drives a Json_Client_ResidentSlot through opening and cool-down, checking its fields, the change
// event and the save. SetUp leaves one level 5 player and empties the resident and
// decoration-point lists, so a test decides through AddVisitable and AddSlotTimeBonus what the
// slot can find. The shared counter `changes` is raised by a handler on the resident manager,
// which TearDown removes because it captures the fixture.
class ResidentSlotTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    auto player = std::make_shared<Json_Client_Player>();
    player->Level = 5;
    data().Client_PlayerList = {player};
    data().Model_ResidentList.clear();
    data().Client_ResidentList.clear();
    data().Model_DecoPoint_RewardList.clear();
    data().Client_DecoPoint_Reward.clear();
    Managers::Resident().eSlotDataStateChanged.Add(this, [this] { ++changes; });
  }
  void TearDown() override {
    Managers::Resident().eSlotDataStateChanged.RemoveAllOf(this);
    RecordTest::TearDown();
  }
  // The table row and the client record share the index, which ties them together. ReqLevel 1 lies
  // below the player's level 5.
  void AddVisitable(int32_t index, const std::string& code) {
    Json_Model_Resident model;
    model.Index = index;
    model.CodeName = code;
    model.ReqLevel = 1;
    data().Model_ResidentList.push_back(model);
    auto record = std::make_shared<Json_Client_Resident>();
    record->Index = index;
    record->Status = static_cast<int32_t>(ResidentStatus::Visitable);
    data().Client_ResidentList.push_back(record);
  }
  // A claimed decoration-point tier of the resident-slot kind worth `percent`.
  void AddSlotTimeBonus(int32_t index, int32_t percent) {
    Json_Model_DecoPoint_Reward row;
    row.Index = index;
    row.Effect_Kind = "Set_Effect_04";
    row.Effect_Value = percent;
    data().Model_DecoPoint_RewardList.push_back(row);
    auto record = std::make_shared<Json_Client_DecoPoint_Reward>();
    record->Index = index;
    record->State = 2;
    data().Client_DecoPoint_Reward.push_back(record);
  }
  // The key stays in DumpLists until the list is cleared, so a second check within one test needs
  // a clear first.
  static bool Saved() { return OxtelService::DumpLists.count(ServerManager::GetKeyString(StorableDataType::ResidentSlot)) != 0; }

  int changes = 0;
};

TEST_F(ResidentSlotTest, OpeningTakesTheNextVisitableResidentOrHasNone) {
  Json_Client_ResidentSlot slot;
  slot.State = static_cast<int32_t>(ResidentSlotState::DuringCoolTime);
  slot.SavedTime = 40;
  slot.TrySetOpend();
  // No visitable resident: NoResident, SavedTime 0, and still announced and saved.
  EXPECT_EQ(slot.State, static_cast<int32_t>(ResidentSlotState::NoResident));
  EXPECT_EQ(slot.SavedTime, 0);
  EXPECT_EQ(slot.CodeName, "");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Saved());

  AddVisitable(3, "Resident_003");
  // The same slot is opened again, which shows that NoResident is not final: a resident who turns
  // up later is still taken.
  slot.TrySetOpend();
  EXPECT_EQ(slot.State, static_cast<int32_t>(ResidentSlotState::Opend));
  EXPECT_EQ(slot.CodeName, "Resident_003");
  // Opening changes the resident's record as well as the slot, moving it on from Visitable.
  EXPECT_EQ(data().Client_ResidentList[0]->Status, static_cast<int32_t>(ResidentStatus::InWaitingRoom));
  EXPECT_EQ(changes, 2);
}

TEST_F(ResidentSlotTest, TheCoolDownIsThreeHoursLessTheWholeSecondsOfTheBonus) {
  struct Case {
    int32_t bonusPercent;  // 0: no bonus
    int32_t savedTime;
  };
  // 10800 x 1% = 108 s; 10800 x 17% = 1836 s (cut to whole seconds on each source).
  const Case cases[] = {{0, 10800}, {1, 10692}, {17, 8964}};
  int32_t index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonusPercent);
    data().Model_DecoPoint_RewardList.clear();
    data().Client_DecoPoint_Reward.clear();
    // The zero case adds no row at all, so it covers the full three hours with both lists empty.
    if (c.bonusPercent) AddSlotTimeBonus(++index, c.bonusPercent);
    Json_Client_ResidentSlot slot;
    slot.State = static_cast<int32_t>(ResidentSlotState::Opend);
    slot.CodeName = "Resident_002";
    // Without this clear, a save from the previous case would satisfy Saved().
    OxtelService::DumpLists.clear();
    // The counter runs on across the cases, so each one is measured against its own starting
    // value.
    const int before = changes;
    slot.SetCoolTime();
    EXPECT_EQ(slot.State, static_cast<int32_t>(ResidentSlotState::DuringCoolTime));
    EXPECT_EQ(slot.CodeName, "");
    // With 17%, 10800 - 1836 leaves 8964 seconds; with 1%, 10800 - 108 leaves 10692.
    EXPECT_EQ(slot.SavedTime, c.savedTime);
    EXPECT_EQ(changes, before + 1);
    EXPECT_TRUE(Saved());
  }
  EXPECT_TRUE(LogContains("!!! Resident Reduce Time : 1836"));
}

}  // namespace
