#pragma once
// Remodeling tests: the town's screen fixture with the sample decoration table and the default
// decoration records, the atlases loaded, and helpers to make remodelable objects in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "remodeling/RemodelingManager.h"
#include "world/WorldFixture.h"

namespace testing_support {

class RemodelingWorldTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DataManager& data = Managers::Data();
    LoadTable("Remodeling", data.Model_RemodelingList);
    LoadShared("defaults/Json_Client_Remodeling.json", data.Client_RemodelingList);
    Managers::Resource().Load();
    RunFrames(60);
  }

  // A live object with the component T, set up by setup before it wakes.
  template <class T, class Setup>
  static T* Make(const char* name, Setup setup) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    T* component = go->AddComponent<T>();
    setup(*component, go);
    go->SetActive(true);
    return component;
  }

  static std::shared_ptr<Json_Client_Remodeling> Record(int32_t index) {
    return DataFinder::Remodeling().FindClientRemodelingBy(index);
  }
  // The rows of a category in table order.
  static std::vector<Json_Model_Remodeling> Rows(RemodelingDecoType type) {
    std::vector<Json_Model_Remodeling> rows;
    for (const auto& row : Managers::Data().Model_RemodelingList)
      if (row.Category == static_cast<int32_t>(type)) rows.push_back(row);
    return rows;
  }
  static bool Logged(const std::string& text) {
    for (const auto& line : engine::Debug::Lines())
      if (line.text == text) return true;
    return false;
  }
};

}  // namespace testing_support
