#pragma once
// World tests: the screen fixture in the town, with the sample tables the world reads bound into
// the store and helpers for cameras, touches and skeletons.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PopupFixture.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"

namespace testing_support {

class WorldTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTown();
    DataManager& data = Managers::Data();
    LoadTable("SpineAnimation", data.Model_SpineAnimationList);
    LoadTable("SpineSlotGuide", data.Model_SpineSlotGuideList);
    LoadTable("SkinColor", data.Model_SkinColorList);
  }

  // A live main camera at (0, 0, -10) with that orthographic size.
  static engine::Camera* MakeMainCamera(float size = 18) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    return cam;
  }

  // Rows of a content file (a table or a record kind's defaults) as shared rows.
  template <class T>
  static void LoadShared(const std::string& path, std::vector<std::shared_ptr<T>>& out) {
    engine::Resources resources;
    resources.SetRoot(engine::DefaultContentRoot());
    std::optional<std::string> text = resources.LoadText(path);
    ASSERT_TRUE(text) << path;
    std::vector<T> rows;
    ASSERT_TRUE(engine::json::FromJson(*text, rows)) << path;
    out.clear();
    for (auto& row : rows) out.push_back(std::make_shared<T>(std::move(row)));
  }

  template <class Row>
  static void LoadTable(const std::string& key, std::vector<Row>& out) {
    engine::Resources resources;
    resources.SetRoot(engine::DefaultContentRoot());
    std::optional<std::string> text = resources.LoadText("tables/" + key + ".json");
    ASSERT_TRUE(text) << key;
    out.clear();
    ASSERT_TRUE(engine::json::FromJson(*text, out)) << key;
  }
};

}  // namespace testing_support
