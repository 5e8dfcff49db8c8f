#pragma once
// The go-to guidance's town component, registered as GameManager::Mentor. StartMentoring turns a
// mission key into a short trip: a camera move to where the key is earned, the tutorial's touch
// guide on the thing to tap, or the screen where it is done. CanMentoring says whether a mission
// screen offers its go button for a key (the list is filled when the component starts).
// A touch guide put up here goes with the next touch (a button guide only from two frames after it
// showed); opening a popup also removes it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"

class FoodMarketDeskTutorialHandler;

class GameMentor : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool CanMentoring(std::string_view key) const;
  void StartMentoring(std::string_view key);
  // The food-market desk's skin-button pointer is up: the next touch removes it.
  void StartCookwareSkinButtonTouchGuide();

  // The shop tab the shop button opens on its next use ("" for none); the button clears it.
  std::string GameMentorShopType;

  bool IsTouchGuide() const { return _isTouchGuide; }

 private:
  void MoveCamera(engine::Vector2 to, float seconds, float size);
  // A camera move to the target, then the standard touch guide on it.
  void FocusAndPoint(engine::GameObject* target, float offsetY = 0, float size = 1);
  void ShowStandardGuide(engine::GameObject* target, float offsetY = 0, float size = 1);
  // The standard touch guide on a main-screen button at once; the next touch removes it from two
  // frames on.
  void ButtonTouchGuide(engine::GameObject* button);
  void StartCookwareLevelUpGuide(std::string_view cookwareName);
  void StartCookwareOpenGuide(std::string_view cookwareName);
  void StartCookwareSkinChangeGuide();
  void CheckResidentLiving();
  void FairyTouchGuide();
  void ResidentTouchGuide();
  void DeliveryTouchGuide();
  void ResidentHouseTouchGuide();
  void PlayerHouseTouchGuide();
  void PlayerProfileTouchGuide();
  void SalesmanTouchGuide();
  void DessertCafeGuide();
  // The daily-mission board's tap: camera to it and the daily mission popup.
  void ShowDailyMission();
  // The partner's tap: its greeting, which offers the visit.
  void TouchPartner();
  void OpenShopOn(std::string tab);
  engine::Routine SetTouchGuideAfterFrames();
  engine::Routine WaitForSkinHandler();
  // Every half second until the cafe shows an order card, then a guide on the first one.
  engine::Routine WaitForOrders();

  std::vector<std::string> _mentoringList;
  bool _isTouchGuide = false;
  engine::RoutineHandle _skinWait;
  engine::RoutineHandle _orderWait;
  engine::Handle<FoodMarketDeskTutorialHandler> _skinHandler;
};
