#pragma once
// Housing mode on the town scene: the mode open, the touch controller on, scripted touches at
// world points, owned furniture and placement rows, and what the mode reports (missions, toasts).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "housing/HousingController.h"
#include "housing/HousingManager.h"
#include "housing/NavigationController.h"
#include "housing/furniture/Furniture.h"
#include "missions/MissionManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/GridFixture.h"
#include "world/grid/PlacementGhost.h"
#include "support/StandInObject.h"

namespace housing_test {

using world_test::PlacementRow;

// Records the toasts the game shows.
class ToastProbe : public engine::Component {
 public:
  std::vector<std::string> messages;
  void ShowMessage(std::string m) { messages.push_back(std::move(m)); }
  template <class V>
  void Visit(V&) {}
};

// An inventory cell: its template record and whether it shows as selected.
class BoxProbe : public engine::Component, public IFurnitureBox {
 public:
  std::shared_ptr<Json_Client_PlacementFurniture> data;
  bool selected = false;
  void Selected() override { selected = true; }
  void Deselected() override { selected = false; }
  std::shared_ptr<Json_Client_PlacementFurniture> PlacementData() override { return data; }
};

class HousingTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::ComponentRegistry::RegisterOperation<ToastProbe, std::string>("ShowMessage", &ToastProbe::ShowMessage);
    testing_support::GreetingsDone();
    LoadWorldScene(SceneName());
    // The town's bus stop blocks touches for its first 5 s and then sends buses: these tests
    // touch at once in a town without guests.
    if (engine::GameObject* stop = FindInScene("Bus Station")) {
      engine::Destroy(stop);
      Managers::Game().SetIsTouchBlock(false);
    }
    // The scene's start blocks touches until its navigation rebuild.
    RunFor(0.6);
    if (!engine::Camera::main()) {
      // The house scene has no camera of its own: one over the ground floor.
      engine::GameObject* cam = engine::GameObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->transform().SetPosition({0, 12, -10});
      cam->AddComponent<engine::Camera>()->orthographicSize = 18;
    }
    housing().Init();
    housing().IsHousing = true;
    controllerObject = FindInScene("HousingController");
    ASSERT_NE(controllerObject, nullptr);
    controllerObject->SetActive(true);
    controller = controllerObject->GetComponent<HousingController>();
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<ToastProbe>();
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      reports.emplace_back(std::move(key), count);
    });
    grid().ShowGrid();
    RunFrames(1);
  }
  virtual std::string SceneName() const { return "Main"; }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    WorldTest::TearDown();
  }

  static engine::GameObject* FindInScene(std::string_view name) {
    if (engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene())
      for (const auto& root : scene->roots())
        if (root->name() == name) return root.get();
    return nullptr;
  }

  static engine::Vector2 Screen(engine::Vector2 world) {
    return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
  }
  // The finger at a world point (the ghost stands 2 units above it).
  void Down(engine::Vector2 world) {
    engine::TouchInjector::Down(0, Screen(world));
    RunFrames(1);
  }
  void Move(engine::Vector2 world) {
    engine::TouchInjector::Move(0, Screen(world));
    RunFrames(2);
  }
  void Up() {
    engine::TouchInjector::Up(0);
    RunFrames(1);
  }

  std::shared_ptr<Json_Client_Furniture> Own(const std::string& name, int held) {
    auto owned = std::make_shared<Json_Client_Furniture>();
    owned->CodeName = name;
    owned->HeldQty = held;
    owned->Owned = true;
    data().Client_FurnitureList.push_back(owned);
    return owned;
  }
  // A static furniture row (Index in table order, layer 2) and the player's record of it.
  std::shared_ptr<Json_Client_Furniture> OwnRow(const std::string& name, int category, int held, int notice = 2,
                                                bool owned = true, int setKind = 0) {
    auto row = std::make_shared<Json_Model_Furniture>();
    row->Index = static_cast<int32_t>(data().Model_FurnitureList.size()) + 1;
    row->CodeName = name;
    row->Category = category;
    row->Layer = 2;
    row->Set_Kind = setKind;
    data().Model_FurnitureList.push_back(row);
    auto record = std::make_shared<Json_Client_Furniture>();
    record->Index = row->Index;
    record->CodeName = name;
    record->HeldQty = held;
    record->TotalQty = held;
    record->Notice = notice;
    record->Owned = owned;
    data().Client_FurnitureList.push_back(record);
    return record;
  }
  std::shared_ptr<Json_Client_PlacementFurniture> Listed(std::string name, int index, int area = 9999) {
    auto row = PlacementRow(std::move(name), 2, {0, 0}, area, false, index);
    data().Client_PlacementFurnitureList.push_back(row);
    return row;
  }
  // A new ghost from an inventory cell of a furniture, the finger down at a world point.
  BoxProbe* DragFromBox(const std::string& name, engine::Vector2 at, int layer = 2) {
    auto* box = engine::GameObject::Create("Box_" + name)->AddComponent<BoxProbe>();
    box->data = PlacementRow(name, layer, {0, 0}, 9999);
    Down(at);
    controller->SelectFurnitureBox(box);
    RunFrames(1);
    return box;
  }
  PlacementGhost& ghost() { return *housing().Ghost.Get(); }
  int Count(std::string_view key) const {
    int n = 0;
    for (const auto& [k, c] : reports) n += k == key;
    return n;
  }
  NavigationController* nav() { return housing().NavController.Get(); }

  engine::GameObject* controllerObject = nullptr;
  HousingController* controller = nullptr;
  ToastProbe* toast = nullptr;
  std::vector<std::pair<std::string, int32_t>> reports;
};

}  // namespace housing_test
