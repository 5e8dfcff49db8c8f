#pragma once
// A costume category of the costume encyclopedia (Hair, SkinColor, Cloth, Pants, Dress with the
// doll masks, Hat with the big hats): name, icon and the owned share without the basic row.
// A tap opens the category's costumes, without a sound.
#include <utility>

#include "data/model/Json_Model_Customize.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}
class CostumeEncycPanel;

class Box_CostumeEncyc : public engine::Component {
 public:
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Image* _costumeIcon = nullptr;
  engine::ui::Image* _fiil = nullptr;
  engine::ui::Text* _fillTMP = nullptr;
  Json_Model_Customize _data;
  int32_t _categoryNum = 0;

  static Box_CostumeEncyc* Make(engine::GameObject* parent, CostumeEncycPanel* panel, int32_t categoryNum);

  const Json_Model_Customize& Data() const { return _data; }
  int32_t CategoryNum() const { return _categoryNum; }

  void Init(int32_t categoryNum);
  void UpdateGUI();
  void SetName();
  // The group's icon: its first row's kind with "_0001".
  void SetCostumeIcon();
  void SetProgress();
  void SetFont();
  void OnSeleted();

  // Whether a costume row of category belongs to the group of groupCategory (4 takes 6, 5 takes 7).
  static bool InGroup(int32_t groupCategory, int32_t category);
  // The group's owned rows and rows, each less one when the group has a "_0000" row.
  static std::pair<int, int> OwnedOfGroup(int32_t groupCategory);
  static bool IsOwned(const std::string& codeName);

 private:
  engine::Handle<CostumeEncycPanel> _panel;
};
