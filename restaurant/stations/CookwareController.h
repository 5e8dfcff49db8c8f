#pragma once
// The food market's station controller: walks the station places in opening order, opening every
// station whose opening mission is clear, running the decoration missions of open stations and
// stopping at the first place whose opening mission is not clear. Registers as
// CookwareManager::Controller when created; at its start it hides every bare ground and walks.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class CookwareArea;
class RecipeMission;

class CookwareController : public engine::Component {
 public:
  // Extra camera width per open station of the first three places.
  static constexpr float kFirstWidth = 5;
  static constexpr float kSecondWidth = 5;
  static constexpr float kThirdWidth = 35;

  std::vector<engine::Handle<CookwareArea>> _cookwareAreaList;
  std::vector<engine::Handle<RecipeMission>> _recipeList;
  engine::Handle<CookwareArea> OnMissionArea;

  template <class V>
  void Visit(V& v) {
    v("_cookwareAreaList", _cookwareAreaList);
    v("_recipeList", _recipeList);
  }

  void Awake() override;
  void Start() override;

  const std::vector<engine::Handle<CookwareArea>>& CookwareAreaList() const { return _cookwareAreaList; }
  const std::vector<engine::Handle<RecipeMission>>& RecipeList() const { return _recipeList; }

  void CheckMission();
  // The player confirmed the opening panel of OnMissionArea; outside a tutorial the bus stop then
  // checks whether a bus may come.
  void OpenCookware();
  CookwareArea* GetCookwareArea(std::string_view cookName) const;
  // Extra width 5 + 5 + 35 for the open stations of the first three places.
  void UpdateCameraMapSize();
};
