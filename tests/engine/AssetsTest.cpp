// Typed assets from the content manifests and data assets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "support/EngineFixture.h"

namespace {

using engine::Assets;

// Smallest data asset type the loader accepts here. Visit is its field list: it pairs the JSON key
// "cells" with the member, so a key that Visit doesn't name has nowhere to go.
struct Footprint {
  std::vector<int> cells;
  template <class V>
  void Visit(V& v) {
    v("cells", cells);
  }
};

// An alias of the fixture under its own name, so these tests are grouped as AssetsTest.
class AssetsTest : public testing_support::EngineTest {};

TEST_F(AssetsTest, ManifestAssetsAreSharedAndFoundByExactPath) {
  WriteContent("manifests/atlases.json", R"({"SpriteAtlas/A": ["One", "Two", "One"]})");
  WriteContent("manifests/sounds.json", R"({"Sounds/SFX/Pop": 0.25})");
  auto atlas = Assets::Load<engine::SpriteAtlas>("SpriteAtlas/A");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2u);  // the repeated name is one sprite
  EXPECT_EQ(atlas->GetSprite("Two")->atlasPath, "SpriteAtlas/A");
  // Both sides are results of GetSprite, so this checks that repeated lookups agree. Names match
  // by exact case, which is why "one" finds nothing below.
  EXPECT_EQ(atlas->GetSprite("One"), atlas->GetSprite("One"));
  EXPECT_EQ(atlas->GetSprite("one"), nullptr);
  // Comparing with the handle loaded above shows that a second Load hands out the same atlas, not
  // a fresh copy. Changes made through one handle would thus be seen through the other.
  EXPECT_EQ(Assets::Load<engine::SpriteAtlas>("SpriteAtlas/A"), atlas);
  EXPECT_EQ(Assets::Load<engine::SpriteAtlas>("SpriteAtlas/a"), nullptr);
  EXPECT_EQ(Assets::Load<engine::SpriteAtlas>("SpriteAtlas/A/"), nullptr);
  EXPECT_EQ(Assets::Load<engine::AudioClip>("Sounds/SFX/Pop")->name, "Pop");
  // Kinds do not mix: a clip path is no atlas.
  EXPECT_EQ(Assets::Load<engine::SpriteAtlas>("Sounds/SFX/Pop"), nullptr);
  // The lookups that returned null above must leave no log line: an unknown path is an ordinary
  // answer, not an error.
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(AssetsTest, MalformedEntriesAreLoggedAndSkipped) {
  // Damage is contained at the smallest level. "Good" loses only the 3 and keeps "A", while "Bad"
  // has a string where a list belongs and is dropped whole.
  WriteContent("manifests/atlases.json", R"({"SpriteAtlas/Good": ["A", 3], "SpriteAtlas/Bad": "A"})");
  WriteContent("manifests/sounds.json", R"({"Sounds/SFX/Ok": 1.5, "Sounds/SFX/Neg": -1, "Sounds/SFX/Txt": "2"})");
  WriteContent("manifests/skeletons.json",
               R"({"Spine/S_SkeletonData": {"animations": {"Idle": 1, "Bad": "x"}, "skins": ["default", 1]}})");
  WriteContent("manifests/tiles.json", R"(["Prefabs/Tile/Ok", 5])");
  // This text doesn't parse at all, so the file yields no materials, yet the other manifests still
  // load.
  WriteContent("manifests/materials.json", "{not json");

  auto good = Assets::Load<engine::SpriteAtlas>("SpriteAtlas/Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->spriteCount(), 1u);
  EXPECT_EQ(Assets::Load<engine::SpriteAtlas>("SpriteAtlas/Bad"), nullptr);
  EXPECT_NE(Assets::Load<engine::AudioClip>("Sounds/SFX/Ok"), nullptr);
  EXPECT_EQ(Assets::Load<engine::AudioClip>("Sounds/SFX/Neg"), nullptr);
  EXPECT_EQ(Assets::Load<engine::AudioClip>("Sounds/SFX/Txt"), nullptr);
  auto skeleton = Assets::Load<engine::SkeletonDataAsset>("Spine/S_SkeletonData");
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->animations.size(), 1u);
  EXPECT_EQ(skeleton->skins, std::vector<std::string>{"default"});
  EXPECT_NE(Assets::Load<engine::TileBase>("Prefabs/Tile/Ok"), nullptr);
  EXPECT_EQ(Assets::Load<engine::Material>("Materials/Any"), nullptr);

  // Each of the five manifests holds at least one bad entry, so each file name has to turn up in
  // the log.
  for (const char* file : {"manifests/atlases.json", "manifests/sounds.json", "manifests/skeletons.json",
                           "manifests/tiles.json", "manifests/materials.json"})
    EXPECT_TRUE(LogContains(file)) << file;
  // Skipped entries count as errors, so a warning or info line would fail here too.
  for (const auto& l : engine::Debug::Lines()) EXPECT_EQ(l.level, engine::LogLevel::Error) << l.text;
}

TEST_F(AssetsTest, ManifestsAreReadAgainForANewContentRoot) {
  // Loaded before any WriteContent, so this atlas comes from the content in use at the start. The
  // order matters: the write below must make the path vanish, which proves that old entries aren't
  // kept or merged.
  auto fromProject = Assets::Load<engine::SpriteAtlas>("SpriteAtlas/UI/UI");
  ASSERT_NE(fromProject, nullptr);
  WriteContent("manifests/atlases.json", R"({"SpriteAtlas/Only": ["X"]})");
  EXPECT_EQ(Assets::Load<engine::SpriteAtlas>("SpriteAtlas/UI/UI"), nullptr);
  EXPECT_NE(Assets::Load<engine::SpriteAtlas>("SpriteAtlas/Only"), nullptr);
}

TEST_F(AssetsTest, DataAssetsReadTheirFileThroughTheFieldList) {
  // The leading "ScriptableObject/" is replaced by "scriptable/". A path without that prefix keeps
  // all its parts and just gets "scriptable/" in front.
  EXPECT_EQ(Assets::DataFile("ScriptableObject/Furniture/Sofa/Sofa_05"), "scriptable/Furniture/Sofa/Sofa_05.json");
  EXPECT_EQ(Assets::DataFile("Other/Thing"), "scriptable/Other/Thing.json");

  WriteContent("scriptable/Shapes/L.json", R"({"cells": [1, 2, 3], "unknown": true})");
  WriteContent("scriptable/Shapes/Broken.json", R"({"cells": [1, )");
  auto shape = Assets::Load<Footprint>("ScriptableObject/Shapes/L");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->cells, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(engine::Debug::Lines().empty());

  // A file that doesn't exist gives null silently, but one that exists and can't be parsed gives
  // null and a log line naming it.
  EXPECT_EQ(Assets::Load<Footprint>("ScriptableObject/Shapes/Missing"), nullptr);
  EXPECT_TRUE(engine::Debug::Lines().empty());
  EXPECT_EQ(Assets::Load<Footprint>("ScriptableObject/Shapes/Broken"), nullptr);
  EXPECT_TRUE(LogContains("scriptable/Shapes/Broken.json"));
  // Paths never leave the content root.
  EXPECT_EQ(Assets::Load<Footprint>("ScriptableObject/../scriptable/Shapes/L"), nullptr);
}

}  // namespace
