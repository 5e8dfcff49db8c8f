#pragma once
// A furniture-set box of the furniture tab: thumbnail and name, a lock face (the opening level or
// the resident that opens it) while the set is closed, and a one-time reveal when it opens: 0.75 s
// with touches blocked, the list scrolled to it (first reveal only), the lock shaken and shrunk,
// then the slot record's Notice set and saved. Its button opens the set popup.
#include <memory>
#include <string>

#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}
namespace engine {
class ParticleSystem;
}
struct Json_Client_ShopFurnitureSlot;
class ShopFurnitureSetPanel;

class Box_Shop_FurnitureSet : public engine::Component {
 public:
  static constexpr float kUnlockDelay = 0.75f;
  static constexpr int kResidentSetKind = 22;

  template <class V>
  void Visit(V&) {}

  void OnEnable() override;

  void Init(const Json_Model_ShopFurnitureSlot& slot, int num);
  void OnSelect();
  // Outside a tutorial every set opens; during one only the guided set of the active step.
  static bool TutorialAllows(const std::string& codeName);
  bool IsLock() const { return _isLock; }
  engine::GameObject* GuideTextTransform() const;
  const Json_Model_ShopFurnitureSlot& Model() const { return _model; }
  // Whether the reveal is waiting or playing.
  bool IsUnlocking() const { return _unlocking; }

  engine::ui::Image* _thumbnail = nullptr;
  engine::ui::Image* _residentIcon = nullptr;
  engine::GameObject* _lockIcon = nullptr;
  engine::ui::Text* _setNameTMP = nullptr;
  engine::ui::Text* _reqLevelTMP = nullptr;
  engine::ui::Text* _reqResidentTMP = nullptr;
  engine::GameObject* _lockPanel = nullptr;
  engine::GameObject* _unLockPanel = nullptr;
  engine::GameObject* _openLevelPanel = nullptr;
  engine::GameObject* _openResidentPanel = nullptr;
  engine::ParticleSystem* _dustEffect = nullptr;
  engine::GameObject* EnterBtn = nullptr;
  ShopFurnitureSetPanel* _panel = nullptr;

  // The box's layout (the set-box template).
  static std::unique_ptr<engine::GameObject> Build();

 private:
  void CheckUnlock();
  void Unlock();
  void PlayUnlock();
  void FinishUnlock();
  void TryResidentTutorial();

  bool _isLock = true;
  bool _isInitialized = false;
  bool _unlocking = false;
  Json_Model_ShopFurnitureSlot _model;
  std::shared_ptr<Json_Client_ShopFurnitureSlot> _client;
  int _itemNum = 0;
};
