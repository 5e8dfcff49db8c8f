#pragma once
// The dessert-cafe host: closed below its level (a tap names its own level with "LvOpen"), open
// from it (a tap shows the HUD's cafe button). It stops listening to level-ups once open. Its
// energy display (the object _energyField, which takes "Initialize" and "StopTimeKeeper") counts
// the merge energy while the cafe screen is closed.
#include "engine/core/HandleJson.h"
#include "world/npc/NPC.h"

class NPC_DessertCafe : public NPC {
 public:
  static constexpr float kUnlockDelaySeconds = 2;

  engine::Handle<engine::GameObject> _enablePanel;
  engine::Handle<engine::GameObject> _disablePanel;
  engine::Handle<engine::GameObject> _energyField;
  bool _isLock = false;

  template <class V>
  void Visit(V& v) {
    NPC::Visit(v);
    v("_enablePanel", _enablePanel);
    v("_disablePanel", _disablePanel);
    v("_energyField", _energyField);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Selected() override;
  void Deselected() override;
  void CheckCondition();
  void SetLock() override;
  void SetUnlock() override;
  void SetTutorial();
  // After 2 s: dust, open, and the tutorial moves on.
  void PlayUnlockAnimation();
  // The energy display's counter runs again (the cafe screen closed) or stops (it opened).
  void StartEnergyTextUpdate();
  void StopEnergyTextUpdate();
};
