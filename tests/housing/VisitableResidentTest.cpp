// Picking the next resident applicant.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/RecordFixture.h"

#include "engine/random/Random.h"
#include "housing/ResidentManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

class VisitableResidentTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    auto player = std::make_shared<Json_Client_Player>();
    player->Level = 5;
    data().Client_PlayerList = {player};
    data().Model_ResidentList.clear();
    data().Client_ResidentList.clear();
  }
  // A static resident and its record with the same Index.
  std::shared_ptr<Json_Client_Resident> AddResident(int32_t index, const std::string& code, int32_t reqLevel,
                                                    ResidentStatus status) {
    Json_Model_Resident model;
    model.Index = index;
    model.CodeName = code;
    model.ReqLevel = reqLevel;
    data().Model_ResidentList.push_back(model);
    auto record = std::make_shared<Json_Client_Resident>();
    record->Index = index;
    record->Status = static_cast<int32_t>(status);
    data().Client_ResidentList.push_back(record);
    return record;
  }
  static bool Saved() {
    return OxtelService::DumpLists.count(ServerManager::GetKeyString(StorableDataType::Resident)) != 0;
  }
  ResidentManager residents;
};

TEST_F(VisitableResidentTest, OnlyAVisitableResidentWithinTheLevelIsPicked) {
  AddResident(1, "Resident_001", 1, ResidentStatus::InResidence);
  AddResident(2, "Resident_002", 6, ResidentStatus::Visitable);  // level too low
  AddResident(3, "Resident_003", 2, ResidentStatus::InWaitingRoom);
  AddResident(4, "Resident_004", 3, ResidentStatus::NoVisitable);
  auto chosen = AddResident(5, "Resident_005", 5, ResidentStatus::Visitable);

  EXPECT_EQ(residents.GetVisitableResidentName(), "Resident_005");
  EXPECT_EQ(chosen->Status, static_cast<int32_t>(ResidentStatus::InWaitingRoom));
  EXPECT_TRUE(Saved());
  EXPECT_EQ(data().Client_ResidentList[1]->Status, static_cast<int32_t>(ResidentStatus::Visitable));

  // The only candidate now waits: nothing is left, and nothing changes or is saved.
  OxtelService::DumpLists.clear();
  EXPECT_EQ(residents.GetVisitableResidentName(), "");
  EXPECT_FALSE(Saved());
}

TEST_F(VisitableResidentTest, EveryCandidateIsDrawnOnceUntilNoneIsLeft) {
  engine::Random::Seed(7);
  AddResident(1, "Resident_001", 1, ResidentStatus::Visitable);
  AddResident(2, "Resident_002", 1, ResidentStatus::Visitable);
  AddResident(3, "Resident_003", 1, ResidentStatus::Visitable);
  std::set<std::string> picked;
  for (int i = 0; i < 3; ++i) picked.insert(residents.GetVisitableResidentName());
  EXPECT_EQ(picked, (std::set<std::string>{"Resident_001", "Resident_002", "Resident_003"}));
  EXPECT_EQ(residents.GetVisitableResidentName(), "");
}

TEST_F(VisitableResidentTest, NoPlayerRecordOrNoRecordRowPicksNothing) {
  auto orphan = AddResident(1, "Resident_001", 1, ResidentStatus::Visitable);
  data().Client_ResidentList.clear();  // the static row has no record
  EXPECT_EQ(residents.GetVisitableResidentName(), "");
  data().Client_ResidentList = {orphan};
  data().Client_PlayerList.clear();
  EXPECT_EQ(residents.GetVisitableResidentName(), "");
  EXPECT_EQ(orphan->Status, static_cast<int32_t>(ResidentStatus::Visitable));
}

}  // namespace
