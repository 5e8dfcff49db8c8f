#pragma once
// On the food-market management popup: announces itself when it starts, so the guidance can ask
// it to point at the first station's skin button once the popup has opened.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"

class Popup_Management_FoodMarket;

class FoodMarketDeskTutorialHandler : public engine::Component {
 public:
  static constexpr const char* kSkinButtonPath = "Unlock/Btn_CookwareSkin";

  void Awake() override;
  void Start() override;

  // Waits for the opening animation, selects the station tab, waits for its cells, then shows
  // the touch guide on the first cell's skin button and starts the guidance's skin-button guide.
  engine::Routine PromptCookwareSkinButtonTouch();

 private:
  engine::Handle<Popup_Management_FoodMarket> _popup;
};
