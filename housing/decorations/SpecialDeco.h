#pragma once
// A special decoration of the food market, placed in the scene with its static index and bound to
// the player's special-decoration record (in another player's town, to the visited player's row of
// that index). A decoration with a static row and a record joins the town's list of special
// decorations when it is created (the visited town's list in another player's town); one without
// does nothing at all.
// Found, its objects show; not found, they hide behind the open button, whose tap asks for the
// purchase screen. The desk's detail page previews a decoration through its silhouettes and plays
// the reveal after a purchase. The kinds differ only in their unlock condition.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_SpecialDeco.h"

class SpecialDecoOpenButton;

class SpecialDeco : public engine::Component {
 public:
  int32_t _index = 0;
  std::vector<engine::Handle<engine::GameObject>> _objects;
  engine::Handle<SpecialDecoOpenButton> _openBtn;
  std::vector<engine::Handle<engine::GameObject>> _silhouettes;
  // The decoration belongs to a visited player's town.
  bool OtherPlayer = false;

  template <class V>
  void Visit(V& v) {
    v("_index", _index);
    v("_objects", _objects);
    v("_openBtn", _openBtn);
    v("_silhouettes", _silhouettes);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The record row's Index; 0 without a record.
  int32_t Index() const { return _data ? _data->Index : 0; }
  const std::shared_ptr<Json_Client_SpecialDeco>& Data() const { return _data; }
  bool IsUnlockable() const { return Condition(); }
  // The unlock condition: always true here.
  virtual bool Condition() const { return true; }

  // Unlocked when the record is found, locked otherwise; nothing without a record.
  void Init();
  // Objects shown, open button off; outside a data load also the punch, sound, dust and stars.
  void SetUnlock();
  // Objects hidden; the open button, bound to ShowPurchasePopup, on.
  void SetLock();
  // The reveal after a purchase: the camera to the decoration, then with touches blocked 0.5 s,
  // SetUnlock, 0.5 s and the camera's focus cleared.
  void StartPurchaseSequence();
  // The camera to the decoration's position + (10, 4) in 0.2 s at size 15.
  void SetCameraFocus();
  // The camera focus, then the information desk ("Management_Infodesk") on its "SpecialDeco" tab.
  void ShowPurchasePopup();
  void EnableSilhouette();
  void DisableSilhouette();

 private:
  bool IsFound() const { return _data && _data->IsFound; }
  void SetObjectsActive(bool active);

  std::shared_ptr<Json_Client_SpecialDeco> _data;
};

// Kinds that may be bought only once the brick oven is open.
class SpecialDeco_BrickOvenGated : public SpecialDeco {
 public:
  bool Condition() const override;
};

class SpecialDeco_ArmRope : public SpecialDeco_BrickOvenGated {};
class SpecialDeco_Chair : public SpecialDeco_BrickOvenGated {};
class SpecialDeco_JungleGym : public SpecialDeco_BrickOvenGated {};
class SpecialDeco_Millstone : public SpecialDeco_BrickOvenGated {};
class SpecialDeco_Mortar : public SpecialDeco_BrickOvenGated {};
class SpecialDeco_SkyWalking : public SpecialDeco_BrickOvenGated {};
class SpecialDeco_Tire : public SpecialDeco_BrickOvenGated {};

// The same condition, as a search of the open stations' code names.
class SpecialDeco_Rockinghorse : public SpecialDeco {
 public:
  bool Condition() const override;
};
