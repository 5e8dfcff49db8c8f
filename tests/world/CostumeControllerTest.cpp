// Dressing a character: the load precedence, the exclusion rules of each change, the in-use
// preset, tints, the mission report and saves, and who is dressed at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "missions/MissionManager.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "world/WorldFixture.h"
#include "world/characters/CostumeController.h"
#include "world/characters/SpineController.h"

namespace {

// The code for "nothing worn" in a costume row. It differs from an empty string, which is what a
// slot's attachment reads when nothing is drawn.
const std::string N = "_0000";

// True once a record of this kind has been queued in DumpLists, which is static, so a test must
// clear it before the change it wants to observe.
bool Saved(StorableDataType kind) { return OxtelService::DumpLists.count(ServerManager::GetKeyString(kind)) != 0; }

class CostumeControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The test and the data list share this row. Tests overwrite its contents in place, since
    // pointing worn at a new row would leave the list with the old one.
    worn = std::make_shared<Json_Client_WearingCostume>();
    *worn = Row("Player", "_0001", "_0002", "_0001", "_0001", N, N, N, N);
    Managers::Data().Client_CustomizeDataList = {worn};
    preset = std::make_shared<Json_Client_CustomizeSlot>();
    preset->Name = "Player";
    // Marks the preset that costume changes are copied to. Its hat and dress differ from the worn
    // row, so a test can tell which of the two was written or drawn.
    preset->Using = true;
    preset->Hat = "_0002";
    preset->Dress = "_0003";
    Managers::Data().Client_CustomizeSlotList = {preset};
    // Sums the reported counts under this one key, so other mission reports do not disturb the
    // number.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      if (key == "Change_Custom") reports += count;
    });
  }

  // Nine strings in a row, so the compiler cannot notice two that are swapped. The order is name,
  // hair, skin, cloth, pants, dress, hat, mask, big hat; Acc is fixed to nothing.
  static Json_Client_WearingCostume Row(std::string name, std::string hair, std::string skin, std::string cloth,
                                        std::string pants, std::string dress, std::string hat, std::string mask,
                                        std::string bigHat) {
    Json_Client_WearingCostume r;
    r.Name = name;
    r.Hair = hair;
    r.SkinColor = skin;
    r.Cloth = cloth;
    r.Pants = pants;
    r.Acc = N;
    r.Dress = dress;
    r.Hat = hat;
    r.DollMask = mask;
    r.BigHat = bigHat;
    return r;
  }

  // Pass false for load to set fields on the controller before the first frame dresses it. The
  // caller then has to run that frame itself.
  CostumeController* Dress(const std::string& name = "Player", bool load = true) {
    auto* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::SkeletonRenderer>();
    r->skeletonDataPath = "Spine/Character/Player_SkeletonData";
    r->Initialize(true);
    auto* c = go->AddComponent<SpineController>();
    c->_characterName = name;
    // At reads through this pointer, so it refers to the character dressed last.
    skeleton = &r->skeleton();
    if (load) RunFrames(1);  // LoadClothes on the first frame
    return c;
  }
  // Empty when the slot shows nothing. The slot is used without a null check, so the name must
  // exist in the skeleton.
  std::string At(const std::string& slot) const { return skeleton->FindSlot(slot)->attachment; }

  std::shared_ptr<Json_Client_WearingCostume> worn;
  std::shared_ptr<Json_Client_CustomizeSlot> preset;
  engine::Skeleton* skeleton = nullptr;
  int reports = 0;
};

TEST_F(CostumeControllerTest, APlainRowDrawsHairClothPantsAndTints) {
  Dress();
  EXPECT_EQ(At("Hair_Front"), "Hair_Front_0001");
  EXPECT_EQ(At("Hair_Back"), "Hair_Back_0001");
  EXPECT_EQ(At("Cloth_Body"), "Cloth_Body_0001");
  EXPECT_EQ(At("Pants_Left"), "Pants_Left_0001");
  // The preset in use has a hat, but loading draws the worn row, which has none.
  EXPECT_EQ(At("Hat"), "");
  // The body's attachment carries no design number, because a skin colour is applied as a tint on
  // the slot.
  EXPECT_EQ(At("Body"), "Body_");
  engine::Color skin;
  ASSERT_TRUE(engine::Color::TryParseHtmlString("#EFD0B4", skin));
  EXPECT_EQ(skeleton->FindSlot("Body")->color, skin);
  engine::Color cheek;
  ASSERT_TRUE(engine::Color::TryParseHtmlString("#F2A493", cheek));
  EXPECT_EQ(skeleton->FindSlot("Face_Cheek_Left")->color, cheek);
}

TEST_F(CostumeControllerTest, ADressWinsOverADollMaskOnLoad) {
  *worn = Row("Player", "_0001", "_0001", "_0002", "_0002", "_0001", N, "_0002", N);
  Dress();
  EXPECT_EQ(At("Dress_Body"), "Dress_Body_0001");
  EXPECT_EQ(At("Cloth_Body"), "");
  EXPECT_EQ(At("Pants_Right"), "");
  EXPECT_EQ(At("DollMask_Face"), "");
  // The losing item is also removed from the row and not merely left undrawn.
  EXPECT_EQ(worn->DollMask, N);
  // The hair was drawn while the mask was still in the row: all but the front stays hidden.
  EXPECT_EQ(At("Hair_Top"), "");
  EXPECT_EQ(At("Hair_Front"), "Hair_Front_0001");
}

TEST_F(CostumeControllerTest, ADollMaskOnLoadClearsHatsAndHidesHairButTheFront) {
  *worn = Row("Player", "_0001", "_0001", "_0001", "_0001", N, "_0001", "_0001", "_0002");
  Dress();
  EXPECT_EQ(At("DollMask_Face"), "DollMask_Face_0001");
  EXPECT_EQ(At("Hat"), "");
  EXPECT_EQ(At("BigHat"), "");
  // Both hats are erased from the row, so taking the mask off later does not bring them back.
  EXPECT_EQ(worn->Hat, N);
  EXPECT_EQ(worn->BigHat, N);
  EXPECT_EQ(At("Hair_Back"), "");
  EXPECT_EQ(At("Hair_Front"), "Hair_Front_0001");
  EXPECT_EQ(At("Cloth_Body"), "");
}

TEST_F(CostumeControllerTest, NoClothLeavesClothAndPantsSlotsAsTheyWere) {
  CostumeController* c = Dress();
  // The row is edited directly, and without a cloth the call returns before the pants too: the row
  // says _0002 while the slot still shows _0001.
  worn->Cloth = N;
  worn->Pants = "_0002";
  c->SetClothAndPants();
  EXPECT_EQ(At("Cloth_Body"), "Cloth_Body_0001");
  EXPECT_EQ(At("Pants_Left"), "Pants_Left_0001");
}

TEST_F(CostumeControllerTest, AHatOverADollMaskBringsClothAndPantsBack) {
  CostumeController* c = Dress();
  c->ChangeClothes(CostumeType::DollMask, "_0002", false);
  // The mask hides cloth and pants on the skeleton only. Their codes stay in the row, which lets
  // the hat below draw _0001 again.
  EXPECT_EQ(At("Cloth_Body"), "");
  EXPECT_EQ(worn->Hat, N);
  EXPECT_EQ(worn->Dress, N);
  // The preset keeps its hat and dress next to the doll mask.
  EXPECT_EQ(preset->DollMask, "_0002");
  EXPECT_EQ(preset->Hat, "_0002");
  EXPECT_EQ(preset->Dress, "_0003");

  c->ChangeClothes(CostumeType::Hat, "_0003", false);
  EXPECT_EQ(At("Hat"), "Hat_0003");
  EXPECT_EQ(At("Cloth_Body"), "Cloth_Body_0001");
  EXPECT_EQ(At("Pants_Left"), "Pants_Left_0001");
  EXPECT_EQ(At("DollMask_Face"), "");
  EXPECT_EQ(At("BigHat"), "");
  EXPECT_EQ(At("Hair_Back"), "Hair_Back_0001");
  EXPECT_EQ(worn->DollMask, N);
  EXPECT_EQ(worn->BigHat, N);
  EXPECT_EQ(preset->Hat, "_0003");
}

TEST_F(CostumeControllerTest, ABigHatHidesAllHairButTheFrontAndTakesTheHatOff) {
  CostumeController* c = Dress();
  // Put on first so that there is a hat for the big hat to remove, both from the slot and from the
  // row.
  c->ChangeClothes(CostumeType::Hat, "_0001", false);
  c->ChangeClothes(CostumeType::BigHat, "_0002", false);
  EXPECT_EQ(At("BigHat"), "BigHat_0002");
  EXPECT_EQ(At("Hat"), "");
  EXPECT_EQ(worn->Hat, N);
  for (const char* slot : {"Hair_Back", "Hair_Side", "Hair_Top"}) EXPECT_EQ(At(slot), "") << slot;
  EXPECT_EQ(At("Hair_Front"), "Hair_Front_0001");
}

TEST_F(CostumeControllerTest, TakingTheDollMaskOffShowsClothPantsAndHairAgain) {
  CostumeController* c = Dress();
  c->ChangeClothes(CostumeType::DollMask, "_0001", false);
  // Taking an item off means changing to the "nothing" code. Cloth, pants and hair are redrawn
  // from the row, while the preset's hat and dress are not brought in.
  c->ChangeClothes(CostumeType::DollMask, N, false);
  EXPECT_EQ(At("Cloth_Body"), "Cloth_Body_0001");
  EXPECT_EQ(At("Pants_Right"), "Pants_Right_0001");
  EXPECT_EQ(At("Hair_Back"), "Hair_Back_0001");
  EXPECT_EQ(At("Hat"), "");
  EXPECT_EQ(At("Dress_Body"), "");
  EXPECT_EQ(worn->Hat, N);
}

TEST_F(CostumeControllerTest, ClothOrADressExcludeEachOther) {
  CostumeController* c = Dress();
  c->ChangeClothes(CostumeType::Dress, "_0002", false);
  EXPECT_EQ(At("Dress_Skirt"), "Dress_Skirt_0002");
  EXPECT_EQ(At("Cloth_Body"), "");
  // Pants alone are enough to take the dress off. The cloth that was hidden under it comes back
  // from the row as _0001, together with the new pants.
  c->ChangeClothes(CostumeType::Pants, "_0003", false);
  EXPECT_EQ(At("Dress_Skirt"), "");
  EXPECT_EQ(At("Pants_Left"), "Pants_Left_0003");
  EXPECT_EQ(At("Cloth_Body"), "Cloth_Body_0001");
  EXPECT_EQ(worn->Dress, N);
  EXPECT_EQ(preset->Dress, N);
  EXPECT_EQ(preset->Pants, "_0003");
}

TEST_F(CostumeControllerTest, ChangesReportOutsideTheTitleAndSaveWhenAsked) {
  CostumeController* c = Dress();
  c->ChangeClothes(CostumeType::Hair, "_0002", false);
  // A change of type None alters no costume but is still reported, which makes the second report.
  c->ChangeClothes(CostumeType::None, "_0002", false);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(At("Hair_Top"), "Hair_Top_0002");
  Managers::Scene().CurrentSceneType = SceneType::Title;
  // The storage paths are set up before the first change that saves. The list is then emptied, so
  // both entries found below come from this change.
  Managers::Data().SetupPath();
  OxtelService::DumpLists.clear();
  c->ChangeClothes(CostumeType::SkinColor, "_0003", true);
  // Still two: the change made in the title scene is saved but not reported.
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(Saved(StorableDataType::WearingCostume));
  EXPECT_TRUE(Saved(StorableDataType::CustomizeSlot));
}

TEST_F(CostumeControllerTest, AMissingDesignOrSlotLogsAndAnUnparsableSkinKeepsTheTint) {
  CostumeController* c = Dress();
  // The row keeps the requested code although no such design exists; only the slot ends up empty.
  c->ChangeClothes(CostumeType::Hat, "_0099", false);
  EXPECT_TRUE(LogContains("Design is null : Hat_0099"));
  EXPECT_EQ(At("Hat"), "");
  EXPECT_EQ(worn->Hat, "_0099");
  c->Attachment("Wing", "_0001");
  EXPECT_TRUE(LogContains("Slot is null : Wing"));
  const engine::Color before = skeleton->FindSlot("Body")->color;
  // Turns an existing colour entry into one that is found under the code _0009 but whose value
  // cannot be parsed. The lookup succeeds, and the failure comes at the parsing step.
  Managers::Data().Model_SkinColorList.front().SkinColor = "zz12";
  Managers::Data().Model_SkinColorList.front().CodeName = "Skin_0009";
  c->ChangeClothes(CostumeType::SkinColor, "_0009", false);
  EXPECT_EQ(skeleton->FindSlot("Body")->color, before);
  EXPECT_EQ(LogCount("Skin color is not valid : zz12"), 1);
}

TEST_F(CostumeControllerTest, OnlyPlayerAndPartnerAreDressed) {
  Dress("Resident_001");
  EXPECT_EQ(At("Hair_Front"), "");
  EXPECT_EQ(At("Cloth_Body"), "");
  // The missing log line shows that the name is turned away before any row is looked up, unlike a
  // partner without a row, which does log.
  EXPECT_FALSE(LogContains("Not Found Resident_001."));
}

TEST_F(CostumeControllerTest, AVisitedPlayersCharacterWearsTheirRowWithoutAPreset) {
  auto theirs = std::make_shared<Json_Client_WearingCostume>(
      Row("Player", "_0003", "_0001", "_0002", "_0002", N, N, N, N));
  PlayerLogic::OtherPlayer_CostumeList = {theirs};
  CostumeController* c = Dress("Player", false);
  // Set before the first frame, because that frame chooses which player's row the character wears.
  c->OtherPlayer = true;
  RunFrames(1);
  EXPECT_EQ(At("Hair_Top"), "Hair_Top_0003");
  c->ChangeClothes(CostumeType::Hair, "_0001", false);
  EXPECT_EQ(theirs->Hair, "_0001");
  EXPECT_EQ(worn->Hair, "_0001");  // untouched: the player's own row
  // The preset's hair was empty from the start, so this shows that changing a visited character
  // does not write to the player's preset.
  EXPECT_EQ(preset->Hair, "");
  // The list is static and would otherwise carry this row into later tests.
  PlayerLogic::OtherPlayer_CostumeList.clear();
}

TEST_F(CostumeControllerTest, EnablingTwiceSubscribesOnceAndLoadClothesRedresses) {
  ObserverManager& o = Managers::Observer();
  const std::size_t before = o.eLoadClothes.Count();
  CostumeController* c = Dress();
  // Three ways to subscribe again: disabling and enabling, then calling OnEnable on a controller
  // that is already enabled. The count must still be just one above the start.
  c->SetEnabled(false);
  c->SetEnabled(true);
  c->OnEnable();
  EXPECT_EQ(o.eLoadClothes.Count(), before + 1);
  worn->Hair = "_0003";
  o.eLoadClothes.Invoke();
  EXPECT_EQ(At("Hair_Side"), "Hair_Side_0003");
  // Destroyed at once and not at the end of a frame, so the subscription must already be gone on
  // the next line.
  engine::DestroyImmediate(c->gameObject());
  EXPECT_EQ(o.eLoadClothes.Count(), before);
}

TEST_F(CostumeControllerTest, APortraitTakesAnotherSkeletonAndIsDressedOnlyAsPlayerOrPartner) {
  auto* go = engine::GameObject::Create("Portrait");
  // The graphic sits on a child, so the controller on the parent has to find it below itself.
  auto* graphic = engine::GameObject::Create("Graphic", go)->AddComponent<engine::SkeletonGraphic>();
  auto* c = go->AddComponent<CostumeController>();
  c->ChangeSkeletonAsset("Character", "Partner");
  EXPECT_EQ(c->CharacterName(), "Partner");
  ASSERT_TRUE(graphic->valid());
  // The partner has no skeleton folder of its own name here but uses the Human one, while TestCat
  // below uses a folder named after itself.
  EXPECT_EQ(graphic->dataAsset()->path, "Spine/Character/Human/Human_SkeletonData");
  EXPECT_EQ(graphic->skeleton().FindSlot("Hair_Front")->attachment, "");  // no Partner row here
  EXPECT_TRUE(LogContains("Not Found Partner."));
  *worn = Row("Partner", "_0002", "_0001", "_0001", "_0001", N, N, N, N);
  // The same call again, now that the shared row is named Partner: the skeleton gets its hair this
  // time.
  c->ChangeSkeletonAsset("Character", "Partner");
  EXPECT_EQ(graphic->skeleton().FindSlot("Hair_Front")->attachment, "Hair_Front_0002");
  c->ChangeSkeletonAsset("Character", "TestCat");
  EXPECT_EQ(graphic->dataAsset()->path, "Spine/Character/TestCat/TestCat_SkeletonData");
  // An asset that cannot be found is logged, and the portrait keeps the skeleton it had.
  c->ChangeSkeletonAsset("Character", "Ghost");
  EXPECT_TRUE(LogContains("ResourceManager is Not Found : Character/Ghost/Ghost_SkeletonData"));
  EXPECT_EQ(graphic->dataAsset()->path, "Spine/Character/TestCat/TestCat_SkeletonData");
}

}  // namespace
