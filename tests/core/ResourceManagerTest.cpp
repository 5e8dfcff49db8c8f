// Resource loading: the staged atlas load, sprite, clip, skeleton, tile and material look-ups, and
// templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeferredCallHelper.h"
#include "core/PoolManager.h"
#include "core/PoolTemplates.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "housing/FitSizeData.h"
#include "support/EngineFixture.h"
#include "world/ui/UI_Item.h"

namespace {

using engine::LogLevel;

// Frames at 60 per second from Load() until the step that fills each atlas: steps of 0.05 s
// (3 frames) except the 0.2 s (12 frames) after the emotion atlas; both lists at the end.
constexpr int kLoadFrames = 57;

// Every test runs on a new fixture object, so each starts with a manager that has no atlases and
// no cached clips.
class ResourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    DeferredCallHelper::OnProgramLoad();
  }

  // Runs the staged load to its end and then empties the log, so a test that calls this sees only
  // the lines its own look-ups write. The ASSERT ends this helper alone: after a failure here the
  // calling test still goes on, with the log not cleared.
  void LoadAtlases() {
    resource_.Load();
    RunFrames(kLoadFrames);
    ASSERT_TRUE(LogContains("!!! Resources Load Complete"));
    engine::Debug::ClearLines();
  }

  ResourceManager resource_;
};

// One sprite per atlas stands for the whole atlas: once the sprite can be found, its atlas has
// been filled.
struct AtlasStep {
  AtlasType type;
  const char* sprite;
  int frame;  // first frame after Load() at which the sprite is found
};

// The frames in the table follow from the waits: Currency comes after nine short ones (9 x 3 =
// 27), Emotion one later at 30, Thumbnail after the long one at 30 + 12 = 42, and the lists after
// five more short ones at 42 + 15 = 57. Adding, removing or moving a step shifts the frames of the
// sprites behind it.
TEST_F(ResourceTest, AtlasesArriveStepByStepToTheFrame) {
  const AtlasStep steps[] = {
      {AtlasType::Remodeling, "Remodel_Bridge", 0},  {AtlasType::MergeItem, "Merge_Fish_1", 3},
      {AtlasType::Currency, "Coin", 27},             {AtlasType::Emotion, "Emotion_Happy", 30},
      {AtlasType::Thumbnail, "Thumbnail_Town", 42},  {AtlasType::Illust, "Illust_Cat", 45},
      {AtlasType::Obstacle, "Rock_01", 51},          {AtlasType::ResidentHouse, "ResidentHouse_001", 54},
      {AtlasType::Furniture, "Sofa_05", kLoadFrames}, {AtlasType::Icon, "Gear", kLoadFrames},
  };
  resource_.Load();
  // Frame 0 is the state straight after Load(), before any frame has run, so the Remodeling atlas
  // must be filled within the call itself. The loop goes one frame past the end to show that
  // nothing changes after completion.
  for (int frame = 0; frame <= kLoadFrames + 1; ++frame) {
    for (const auto& s : steps) {
      const bool found = resource_.GetSprite(s.type, s.sprite) != nullptr;
      // Comparing two booleans checks both directions: a sprite that arrives a frame early fails
      // just as one that arrives late or disappears again.
      EXPECT_EQ(found, frame >= s.frame) << s.sprite << " at frame " << frame;
    }
    EXPECT_EQ(LogContains("!!! Resources Load Complete"), frame >= kLoadFrames) << "frame " << frame;
    RunFrames(1);
  }
  // The loop only asks whether the line is present; the count shows that it was logged a single
  // time.
  EXPECT_EQ(LogCount("!!! Resources Load Complete"), 1);
}

// Measures the same load in seconds: 57 frames at 60 per second are 0.95 s.
TEST_F(ResourceTest, LoadReturnsAtOnceAndTheWholeLoadTakesAbout095Seconds) {
  resource_.Load();
  EXPECT_TRUE(resource_.FurnitureAtlasList().empty());
  // Stops one frame short, after 56 of the 57 frames, when the icon list must still be empty; the
  // single frame below then fills both lists.
  RunFor(0.95 - 1.0 / 60.0);
  EXPECT_TRUE(resource_.IconAtlasList().empty());
  RunFrames(1);
  EXPECT_EQ(resource_.FurnitureAtlasList().size(), 2u);
  ASSERT_EQ(resource_.IconAtlasList().size(), 6u);
  // The order decides which sprite wins when two atlases hold the same name: Icon_Lantern is in
  // both Icon_Costume and UI, and the costume one is found because its atlas stands earlier.
  const char* const iconOrder[] = {"SpriteAtlas/Icon/Icon_Furniture", "SpriteAtlas/Icon/Icon_Costume",
                                   "SpriteAtlas/Icon/Icon_SpecialDeco", "SpriteAtlas/Icon/Icon_Others",
                                   "SpriteAtlas/UI/UI", "SpriteAtlas/Icon/Icon_Remodeling"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(resource_.IconAtlasList()[i]->path(), iconOrder[i]);
  EXPECT_EQ(resource_.FurnitureAtlasList()[0]->path(), "SpriteAtlas/Furniture/Furniture");
  EXPECT_EQ(resource_.FurnitureAtlasList()[1]->path(), "SpriteAtlas/Furniture/WallPaper");
}

// No frame runs after Load(), so the furniture list is still empty and the emotion atlas is not
// there yet. A look-up in that state returns null and logs one warning instead of waiting for the
// load.
TEST_F(ResourceTest, EarlyLookupsFindNothingAndWarn) {
  resource_.Load();
  EXPECT_EQ(resource_.GetSprite(AtlasType::Furniture, "Sofa_05"), nullptr);
  EXPECT_EQ(resource_.GetSprite(AtlasType::Emotion, "Emotion_Happy"), nullptr);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"ResourceManager is Not Found Sprite : Sofa_05",
                                                  "ResourceManager is Not Found Sprite : Emotion_Happy"}));
}

// One look-up with its expected result and its expected log line. A null warning does not imply
// success, since some missing names stay silent.
struct SpriteCase {
  AtlasType type;
  const char* name;
  const char* atlas;  // the atlas the sprite comes from; null when none has it
  const char* warning;  // the logged line when nothing is found; null for silence
};

TEST_F(ResourceTest, SpriteLookups) {
  LoadAtlases();
  const SpriteCase cases[] = {
      // Icons: "Icon_" + the name, in the six icon atlases in order.
      {AtlasType::Icon, "Lantern", "SpriteAtlas/Icon/Icon_Costume", nullptr},
      {AtlasType::Icon, "Sofa_05", "SpriteAtlas/Icon/Icon_Furniture", nullptr},
      {AtlasType::Icon, "Gear", "SpriteAtlas/UI/UI", nullptr},
      {AtlasType::Icon, "Remodel_Bridge", "SpriteAtlas/Icon/Icon_Remodeling", nullptr},
      {AtlasType::Icon, "Nothing", nullptr, "ResourceManager is Not Found Sprite : Icon_Nothing"},
      {AtlasType::Icon, "Icon_Fish", nullptr, "ResourceManager is Not Found Sprite : Icon_Icon_Fish"},
      // Furniture: the furniture atlas before the wallpapers.
      {AtlasType::Furniture, "Stripe_01", "SpriteAtlas/Furniture/Furniture", nullptr},
      {AtlasType::Furniture, "WallPaper_02", "SpriteAtlas/Furniture/WallPaper", nullptr},
      {AtlasType::Furniture, "Icon_Sofa_05", nullptr, "ResourceManager is Not Found Sprite : Icon_Sofa_05"},
      // One atlas per other kind.
      {AtlasType::Currency, "Diamond", "SpriteAtlas/UI/UI_Main", nullptr},
      {AtlasType::Currency, "Btn_Close", nullptr, "ResourceManager is Not Found Sprite : Btn_Close"},
      {AtlasType::MergeItem, "Merge_Yarn_1", "SpriteAtlas/MergeItem/MergeItem", nullptr},
      {AtlasType::Remodeling, "Remodel_Fountain", "SpriteAtlas/Remodeling/Remodeling", nullptr},
      {AtlasType::ResidentHouse, "ResidentHouse_201", "SpriteAtlas/ResidentHouse", nullptr},
      // Names with "Deco1" are looked up silently.
      {AtlasType::Furniture, "Deco1_Missing", nullptr, nullptr},
      {AtlasType::Icon, "SpecialDeco1", nullptr, nullptr},
      {AtlasType::Obstacle, "Deco10", nullptr, nullptr},
      {AtlasType::Obstacle, "deco1", nullptr, "ResourceManager is Not Found Sprite : deco1"},
      // A kind outside the list finds nothing.
      {static_cast<AtlasType>(42), "Coin", nullptr, "ResourceManager is Not Found Sprite : Coin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the checks below can demand exactly one line or none.
    engine::Debug::ClearLines();
    auto sprite = resource_.GetSprite(c.type, c.name);
    if (c.atlas) {
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->atlasPath, c.atlas);
      // GetSprite puts "Icon_" in front for the Icon kind only: "Gear" finds Icon_Gear, while
      // "Icon_Fish" is searched as Icon_Icon_Fish and fails. Callers must therefore pass icon
      // names without the prefix.
      EXPECT_EQ(sprite->name, (c.type == AtlasType::Icon ? "Icon_" : "") + std::string(c.name));
    } else {
      EXPECT_EQ(sprite, nullptr);
    }
    // The silence depends on "Deco1" occurring anywhere in the name with that exact case:
    // "SpecialDeco1" and "Deco10" log nothing, "deco1" does. The warning shows the name as
    // searched, so a missing icon appears with its prefix.
    if (c.warning) {
      ASSERT_EQ(engine::Debug::Lines().size(), 1u);
      EXPECT_EQ(engine::Debug::Lines()[0].text, c.warning);
      EXPECT_EQ(engine::Debug::Lines()[0].level, LogLevel::Warning);
    } else {
      EXPECT_TRUE(engine::Debug::Lines().empty());
    }
  }
}

// Works on atlases loaded directly, without the staged load. The name is used as given, so the
// icon prefix has to be written out here.
TEST_F(ResourceTest, SpriteFromAtlasListTakesTheFirstAtlasInListOrder) {
  auto ui = resource_.Load<engine::SpriteAtlas>("SpriteAtlas/UI/UI");
  auto costume = resource_.Load<engine::SpriteAtlas>("SpriteAtlas/Icon/Icon_Costume");
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(costume, nullptr);
  EXPECT_EQ(resource_.GetSpriteFromAtlasList({ui, costume}, "Icon_Lantern")->atlasPath, "SpriteAtlas/UI/UI");
  EXPECT_EQ(resource_.GetSpriteFromAtlasList({costume, ui}, "Icon_Lantern")->atlasPath,
            "SpriteAtlas/Icon/Icon_Costume");
  // An atlas missing from the resources is skipped.
  EXPECT_EQ(resource_.GetSpriteFromAtlasList({nullptr, ui}, "Btn_Ok")->name, "Btn_Ok");
  // An empty list gives null, and as the next check shows, no warning is logged, unlike a failed
  // GetSprite.
  EXPECT_EQ(resource_.GetSpriteFromAtlasList({}, "Btn_Ok"), nullptr);
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

// Load() does not clear the lists first: 2 furniture atlases become 4 and 6 icon atlases become
// 12. Look-ups keep their results because the second set goes behind the first.
TEST_F(ResourceTest, LoadingTwiceAppendsTheAtlasesAgain) {
  LoadAtlases();
  auto lantern = resource_.GetSprite(AtlasType::Icon, "Lantern");
  resource_.Load();
  RunFrames(kLoadFrames);
  EXPECT_EQ(resource_.FurnitureAtlasList().size(), 4u);
  EXPECT_EQ(resource_.IconAtlasList().size(), 12u);
  // One line, not two, because LoadAtlases() cleared the log after the first load.
  EXPECT_EQ(LogCount("!!! Resources Load Complete"), 1);
  EXPECT_EQ(resource_.GetSprite(AtlasType::Icon, "Lantern"), lantern);
  EXPECT_EQ(resource_.GetSprite(AtlasType::Icon, "Lantern")->atlasPath, "SpriteAtlas/Icon/Icon_Costume");
}

// The load runs over many frames and can outlive its manager, so destroying the manager has to end
// it.
TEST_F(ResourceTest, AManagerGoneBeforeItsLoadEndsStopsTheRoutine) {
  {
    ResourceManager shortLived;
    shortLived.Load();
    // Ten frames take the load past its steps at frames 3, 6 and 9, with the next one still
    // waiting when the scope ends. The 57 frames run afterwards more than cover the 47 that were
    // left.
    RunFrames(10);
  }
  RunFrames(kLoadFrames);  // would write into the destroyed manager otherwise
  EXPECT_FALSE(LogContains("!!! Resources Load Complete"));
}

// ---- Clips

TEST_F(ResourceTest, ClipsLoadFromTheirFolderAndCacheByNameAlone) {
  // The first request loads the clip and stores it under its name. Later requests find it by that
  // name before the folder matters, so two clips in different folders must not share a name.
  auto button = resource_.GetAudioClip("SFX", Sound::Effect_Button);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->name, "Effect_Button");
  EXPECT_FLOAT_EQ(button->length, 0.2f);
  // Cached by name: another folder gives the cached clip, without a load.
  EXPECT_EQ(resource_.GetAudioClip("BGM", Sound::Effect_Button), button);
  EXPECT_EQ(resource_.GetAudioClip("NoSuchFolder", Sound::Effect_Button), button);
  EXPECT_EQ(resource_.AudioClipList().size(), 1u);

  auto main = resource_.GetAudioClip("BGM", Sound::Main);
  ASSERT_NE(main, nullptr);
  EXPECT_FLOAT_EQ(main->length, 96.0f);
  EXPECT_EQ(resource_.AudioClipList().size(), 2u);
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

// Effect_Tada is not in the BGM folder. If the failed result were stored under the name, the last
// request, with the right folder, would get null as well.
TEST_F(ResourceTest, MissingClipLogsAndIsNotCached) {
  EXPECT_EQ(resource_.GetAudioClip("BGM", Sound::Effect_Tada), nullptr);
  ASSERT_EQ(engine::Debug::Lines().size(), 1u);
  EXPECT_EQ(engine::Debug::Lines()[0].text, "Failed to load : Effect_Tada");
  EXPECT_EQ(engine::Debug::Lines()[0].level, LogLevel::Info);
  EXPECT_TRUE(resource_.AudioClipList().empty());
  EXPECT_NE(resource_.GetAudioClip("SFX", Sound::Effect_Tada), nullptr);
}

TEST_F(ResourceTest, EveryClipNameIsInTheSampleContent) {
  for (const auto& [name, value] : Murkhollow::Utils::EnumNames<Sound>::values) {
    // The first six values, 0 to 5, are music and the rest are effects. A new music clip placed
    // among them moves this limit.
    const char* folder = value < 6 ? "BGM" : "SFX";
    auto clip = resource_.GetAudioClip(folder, static_cast<Sound>(value));
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
  }
  EXPECT_EQ(Murkhollow::Utils::EnumUtility::Parse<Sound>("Effect_Button"), Sound::Effect_Button);
  // 34 is one past the last named value, and a value without a name gives empty text.
  EXPECT_EQ(SoundName(static_cast<Sound>(34)), "");
  EXPECT_EQ(SoundName(Sound::Effect_Attack_Enemy), "Effect_Attack_Enemy");
  EXPECT_EQ(SoundName(Sound::Effect_Halloween_Ghost), "Effect_Halloween_Ghost");
  EXPECT_EQ(static_cast<int>(Sound::Effect_Halloween_Ghost), 33);
}

// ---- Skeletons, tiles, materials

TEST_F(ResourceTest, SkeletonsComeFromTheSkeletonFolder) {
  auto player = resource_.GetSkeletonAsset("Character/Player");
  ASSERT_NE(player, nullptr);
  // The path is built as "Spine/" + name + "_SkeletonData", so callers pass only the middle part.
  EXPECT_EQ(player->path, "Spine/Character/Player_SkeletonData");
  ASSERT_FALSE(player->animations.empty());
  EXPECT_EQ(player->animations[0].name, "Idle");
  EXPECT_FLOAT_EQ(player->FindAnimation("Picking")->duration, 0.5f);
  EXPECT_EQ(player->FindAnimation("Fly"), nullptr);
  EXPECT_TRUE(player->HasSkin("Summer"));
  EXPECT_TRUE(engine::Debug::Lines().empty());

  EXPECT_EQ(resource_.GetSkeletonAsset("Character/Ghost"), nullptr);
  // The warning carries the suffix but not the "Spine/" folder.
  EXPECT_EQ(LogLines(), std::vector<std::string>{"ResourceManager is Not Found : Character/Ghost_SkeletonData"});
  EXPECT_EQ(engine::Debug::Lines()[0].level, LogLevel::Warning);
}

TEST_F(ResourceTest, TilesComeFromPrefabsTile) {
  auto tile = resource_.GetTileBase("Floor_Wood");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->name, "Floor_Wood");
  EXPECT_EQ(resource_.GetTileBase("Lava"), nullptr);
  // Unlike for skeletons, the warning holds the name exactly as passed.
  EXPECT_EQ(LogLines(), std::vector<std::string>{"ResourceManager is Not Found : Lava"});
  EXPECT_EQ(engine::Debug::Lines()[0].level, LogLevel::Warning);
}

TEST_F(ResourceTest, Materials) {
  auto gray = resource_.GetMaterial("Grayscale");
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(gray->name, "Grayscale");
  EXPECT_TRUE(engine::Debug::Lines().empty());

  // An empty name has its own message, apart from that for an unknown material. Both are logged as
  // errors, where a missing tile is a warning and a missing clip only information.
  EXPECT_EQ(resource_.GetMaterial(""), nullptr);
  EXPECT_EQ(resource_.GetMaterial("Chrome"), nullptr);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"Material name is null or empty!",
                                                  "Material 'Chrome' not found in Resources/Materials"}));
  for (const auto& l : engine::Debug::Lines()) EXPECT_EQ(l.level, LogLevel::Error);
}

// ---- Templates and fit-size data

TEST_F(ResourceTest, InstantiateLoadsBelowPrefabs) {
  RegisterPoolTemplates();
  engine::GameObject* parent = engine::GameObject::Create("UI_Inventory");
  engine::GameObject* item = resource_.Instantiate("UI/Item/Item_Food", parent);
  ASSERT_NE(item, nullptr);
  // The object is named after the last part of the path, with "(Clone)" added.
  EXPECT_EQ(item->name(), "Item_Food(Clone)");
  EXPECT_EQ(item->parent(), parent);
  EXPECT_NE(item->GetComponent<UI_Item>(), nullptr);
  EXPECT_EQ(resource_.Instantiate("UI/Item/Item_Food")->parent(), nullptr);

  // The path is below "Prefabs/": the full path is not found again under it.
  EXPECT_EQ(resource_.Instantiate("Prefabs/UI/Item/Item_Food"), nullptr);
  EXPECT_EQ(LogLines(), std::vector<std::string>{"Failed to load prefab : Prefabs/UI/Item/Item_Food"});
  EXPECT_EQ(engine::Debug::Lines()[0].level, LogLevel::Info);
}

// The manager built on a pool passes the request on to it, while the pool itself is built on the
// fixture's manager. Both locals are destroyed before resource_, which the pool was given.
TEST_F(ResourceTest, FitSizeDataGoesThroughThePoolCache) {
  PoolManager pool(&resource_);
  ResourceManager forwarding(&pool);
  auto table = forwarding.GetFitSizeData("Table_03");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->FitSize().size(), 4u);
  EXPECT_EQ(pool.GetFitSizeData("Table_03"), table);
  // A numbered field name resolves to the same data as plain "Field".
  EXPECT_EQ(forwarding.GetFitSizeData("Field_09"), pool.GetFitSizeData("Field"));
}

}  // namespace
