#pragma once
// The "Furniture" tab: one box per furniture set the shop offers, the available sets first and the
// locked ones after them (each group in table order); an available set opens the list of its
// furniture. Built on the first Init of an opening; nothing is redrawn while the popup is open.
#include <vector>

#include "account/library/LibraryPanel.h"

namespace engine::ui {
class Text;
}
class Box_FurnitureEncyc;
class Box_FurnitureEncycDetailView;

class FurnitureEncycPanel : public LibraryPanel {
 public:
  engine::GameObject* _nomalView = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _detailView = nullptr;
  engine::GameObject* _detailContent = nullptr;
  engine::ui::Text* _kindNameTMP = nullptr;
  std::vector<engine::Handle<Box_FurnitureEncycDetailView>> _detailBoxList;
  std::vector<engine::Handle<Box_FurnitureEncyc>> _boxList;

  static FurnitureEncycPanel* Make(engine::GameObject* book);

  void Init() override;
  void SorBox();
  void SeletedBox(Box_FurnitureEncyc* box);
  void SetDetailBox(int32_t kind);
  void ShowDetailView();
  Box_FurnitureEncycDetailView* GetDetailBox();
  void ShowNomalView();
};
