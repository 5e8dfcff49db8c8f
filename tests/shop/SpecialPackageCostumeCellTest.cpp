// The special package popup's costume cell: its icon is the costume's slot and design ("Hair_0000"
// or "None" for nothing worn), its name is the row's code name, and its arrow follows the
// selection.
#include "support/RecordFixture.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shop/packages/Box_Shop_SpecialPackage_Customize.h"
#include "world/characters/CostumeType.h"

namespace {

class SpecialPackageCostumeCellTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    Managers::Resource().Load();
    RunFor(2);  // the atlases load one after another
  }
};

TEST_F(SpecialPackageCostumeCellTest, TheCellShowsTheCostumesIconAndItsArrowFollowsTheSelection) {
  engine::GameObject* go = engine::GameObject::Create("Box_Costume");
  auto* cell = go->AddComponent<Box_Shop_SpecialPackage_Customize>();
  cell->_icon = engine::GameObject::Create("Img_Icon", go)->AddComponent<engine::ui::Image>();
  cell->_arrow = engine::GameObject::Create("Arrow", go);
  cell->_arrow->SetActive(false);
  const auto hat = DataFinder::Customize().FindServerCustomizeBy("Hat_0002");
  ASSERT_NE(hat, nullptr);
  cell->Init(*hat);
  EXPECT_EQ(cell->CustomizeName(), "Hat_0002");
  EXPECT_EQ(cell->_icon->sprite, "Icon_Hat_0002");
  cell->Selected();
  EXPECT_TRUE(cell->_arrow->activeSelf());
  cell->Deselected();
  EXPECT_FALSE(cell->_arrow->activeSelf());
  // A scene or template can carry the cell by its name.
  EXPECT_TRUE(engine::ComponentRegistry::IsRegistered("Box_Shop_SpecialPackage_Customize"));
}

TEST(CostumeIconNameTest, TheSlotAndDesignOrTheBareLookForNothingWorn) {
  struct Case {
    int category;
    const char* attachment;
    const char* icon;
  };
  for (const Case& c : {Case{5, "_0002", "Hat_0002"}, Case{2, "_0104", "Cloth_0104"}, Case{0, "_0000", "Hair_0000"},
                        Case{4, "_0000", "None"}, Case{7, "_0000", "None"}})
    EXPECT_EQ(CostumeIconName(c.category, c.attachment), c.icon) << c.category << c.attachment;
}

}  // namespace
