// The station furnitures are stations under their own names: a scene names them, and they read the
// station's fields.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "restaurant/stations/CookwareFurniture.h"
#include "restaurant/StationSceneFixture.h"

namespace {

class CookwareFurnitureTest : public testing_support::StationSceneTest {};

TEST_F(CookwareFurnitureTest, EachStationFurnitureIsRegisteredAsAStationWithTheStationsFields) {
  for (const char* name : {"Furniture_Cauldron", "Furniture_FishGrill", "Furniture_Primitive_007"}) {
    const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_EQ(entry->name, name);
    std::unique_ptr<engine::Component> made = entry->make();
    EXPECT_NE(dynamic_cast<Cookware*>(made.get()), nullptr) << name;
    EXPECT_TRUE(entry->readFields) << name;
  }
  EXPECT_NE(engine::ComponentRegistry::Find("Furniture_Cauldron")->type,
            engine::ComponentRegistry::Find("Furniture_FishGrill")->type);
}

}  // namespace
