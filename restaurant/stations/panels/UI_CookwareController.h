#pragma once
// The overlay of buttons over a selected station: level-up, skin and mission.
//
// - SetEvents binds it to a station: the level text, the level-up action (the upgrade panel on that
//   station) and the skin action ("CookwareSkin" on that station); the mission action is left as
//   it was. SetPosition moves the overlay; Enable shows the buttons whose action is set (during a
//   tutorial only the level-up button, and the tutorial moves on).
// - Each button runs its action and hides the overlay (Disable forgets the station and the
//   actions); the level-up and mission buttons (level-up only outside a tutorial) make the next
//   deselection close the upgrade panel.
// - Registers as CookwareManager::ControlUI when created and starts hidden.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

class Cookware;

class UI_CookwareController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _btns;
  engine::Handle<engine::GameObject> _levelUpBtn;
  engine::Handle<engine::GameObject> _skinBtn;
  engine::Handle<engine::GameObject> _missionBtn;
  engine::Handle<engine::ui::Text> _cookwareLevelTMP;

  template <class V>
  void Visit(V& v) {
    v("_btns", _btns);
    v("_levelUpBtn", _levelUpBtn);
    v("_skinBtn", _skinBtn);
    v("_missionBtn", _missionBtn);
    v("_cookwareLevelTMP", _cookwareLevelTMP);
  }

  void Awake() override;
  void Start() override;

  void SetEvents(Cookware* cookware);
  void SetPosition(engine::Vector3 pos);
  void Enable();
  void Disable();
  void UpdateLevelText();
  void OnLevelUpPopup();
  void OnSkinPopup();
  void OnMissionPopup();

  std::function<void()>& eLevelUp() { return _eLevelUp; }
  std::function<void()>& eSkin() { return _eSkin; }
  std::function<void()>& eMission() { return _eMission; }
  Cookware* BoundCookware() const { return _cookware.Get(); }
  bool IsShown() const;

 private:
  // The next deselection closes the upgrade panel, and does nothing else.
  static void CloseUpgradePanelOnDeselect();

  std::function<void()> _eLevelUp;
  std::function<void()> _eSkin;
  std::function<void()> _eMission;
  engine::Handle<Cookware> _cookware;
};
