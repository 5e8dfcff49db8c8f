#pragma once
// Residents in the town scene: the sample tables and default records (nine resident kinds, three
// applicant slots), every tutorial line clear, no bus stop of the scene's own, pooled level gauges
// and speech bubbles, plots made from the "Special_ResidentArea" template, and what the residents
// report (mission progress, accumulations).
#include <gtest/gtest.h>

#include "support/AccumulationProbe.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "data/DataFinder.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/random/Random.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/ResidentController.h"
#include "missions/MissionManager.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "world/GridFixture.h"

namespace resident_test {

class ResidentTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (auto& line : data().Client_TutorialList) line->Clear = true;
    player().Level = 5;
    // Today's notices and attendance are behind the player: the town starts with no greeting popup.
    player().DailyNotice = true;
    player().IsAttendance = true;
    engine::Engine::Get().templates.Register("Prefabs/UI/Guest/UI_GuestLevel", [] {
      auto go = engine::GameObject::CreateDetached("UI_GuestLevel");
      go->AddComponent<UI_GuestLevel>();
      return go;
    });
    engine::Engine::Get().templates.Register("Prefabs/UI/Guest/UI_GuestSpeech", [] {
      auto go = engine::GameObject::CreateDetached("UI_GuestSpeech");
      go->AddComponent<UI_GuestSpeech>();
      return go;
    });
    Managers::Scene().CurrentSceneType = SceneType::Main;
    LoadWorldScene("Main");
    if (engine::GameObject* stop = engine::GameObject::FindGlobal("Bus Station")) {
      engine::DestroyImmediate(stop);
      Managers::Game().SetIsTouchBlock(false);
    }
    // The scene's slot clock would count the tests' cool-downs down: tests make their own.
    if (engine::GameObject* timer = engine::GameObject::FindGlobal("ResidentSlotTimer")) engine::DestroyImmediate(timer);
    engine::Random::Seed(11);
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      reports.emplace_back(std::move(key), count);
    });
    live = std::make_unique<testing_support::AccumulationProbe>("Resident_Live");
    RunFrames(1);
  }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    WorldTest::TearDown();
  }

  ResidentManager& residents() { return Managers::Resident(); }
  std::shared_ptr<Json_Client_Resident> Record(const std::string& code) {
    return DataFinder::Resident().FindClientResidentBy(code);
  }
  ResidentStatus StatusOf(const std::string& code) { return static_cast<ResidentStatus>(Record(code)->Status); }
  void SetStatus(const std::string& code, ResidentStatus status) { Record(code)->Status = static_cast<int32_t>(status); }
  // Every kind NoVisitable but the given ones, Visitable.
  void OnlyVisitable(const std::vector<std::string>& codes) {
    for (auto& r : data().Client_ResidentList) r->Status = static_cast<int32_t>(ResidentStatus::NoVisitable);
    for (const auto& code : codes) SetStatus(code, ResidentStatus::Visitable);
  }
  Json_Client_ResidentSlot& Slot(std::size_t i) { return *data().Client_ResidentSlotList[i]; }
  void SetSlot(std::size_t i, ResidentSlotState state, std::string code = "", int32_t seconds = 0) {
    Slot(i).State = static_cast<int32_t>(state);
    Slot(i).CodeName = std::move(code);
    Slot(i).SavedTime = seconds;
  }
  ResidentSlotState StateOf(std::size_t i) { return static_cast<ResidentSlotState>(Slot(i).State); }

  // A plot placed from its template with a placement row, enabled in the scene.
  Furniture_ResidentArea* MakePlot(const std::string& resident = "", int32_t savedTime = 0, IntVector2 at = {0, 0}) {
    auto row = world_test::PlacementRow("Special_ResidentArea", 2, at);
    row->ResidentName = resident;
    row->SavedTime = savedTime;
    data().Client_PlacementFurnitureList.push_back(row);
    Furniture* furniture = Managers::Pool().GetFurniture("Special_ResidentArea");
    auto* plot = dynamic_cast<Furniture_ResidentArea*>(furniture);
    if (!plot) return nullptr;
    plot->Init(row);
    plot->transform().SetPosition(Murkhollow::Housing::Converter::GridToWorld(at));
    plot->EnableOnly();
    return plot;
  }

  int32_t Reported(const std::string& key) const {
    int32_t sum = 0;
    for (const auto& [k, n] : reports)
      if (k == key) sum += n;
    return sum;
  }
  int ReportCount(const std::string& key) const {
    int count = 0;
    for (const auto& [k, n] : reports)
      if (k == key) ++count;
    return count;
  }

  std::vector<std::pair<std::string, int32_t>> reports;
  // The "Resident_Live" accumulations: the last value reported.
  std::unique_ptr<testing_support::AccumulationProbe> live;
};

}  // namespace resident_test
