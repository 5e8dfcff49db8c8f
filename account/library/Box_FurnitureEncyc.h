#pragma once
// A furniture set of the furniture encyclopedia: name, thumbnail with a monochrome cover over the
// share not yet owned, the owned percentage, a shine once every piece is owned, and a lock while
// the set is not available (its opening friend not met, or the gacha level below Open_Level when
// the set names no friend). A tap always sounds; an available set opens its furniture.
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}
class FurnitureEncycPanel;

class Box_FurnitureEncyc : public engine::Component {
 public:
  engine::GameObject* _unlockObj = nullptr;
  engine::GameObject* _lockObj = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _progressTMP = nullptr;
  engine::ui::Image* _thumbnail = nullptr;
  engine::ui::Image* _thumbnailMonoChrome = nullptr;
  engine::GameObject* _shyAnimation = nullptr;
  Json_Model_ShopFurnitureSlot _model;
  bool _isLock = false;

  static Box_FurnitureEncyc* Make(engine::GameObject* parent, FurnitureEncycPanel* panel,
                                  const Json_Model_ShopFurnitureSlot& row);

  const Json_Model_ShopFurnitureSlot& Data() const { return _model; }
  bool IsLock() const { return _isLock; }

  void Init(const Json_Model_ShopFurnitureSlot& row) { _model = row; }
  void UpdateGUI();
  void SetLock();
  void SetUnlock();
  void OnSelected();

  // The set's furniture rows owned and in all.
  static std::pair<int, int> OwnedOfSet(int32_t setKind);

 private:
  void SetName();
  void SetThumbnail();
  void SetProgress();
  void CheckCondition();
  void SetAnimation();

  engine::Handle<FurnitureEncycPanel> _panel;
};
