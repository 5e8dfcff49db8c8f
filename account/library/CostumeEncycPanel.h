#pragma once
// The "Costume" tab: six category boxes (Hair to Hat, the doll masks counted with the dresses and
// the big hats with the hats); a category opens its costumes without the basic rows, owned ones
// bright and the others dimmed.
#include <vector>

#include "account/library/LibraryPanel.h"

namespace engine::ui {
class Text;
}
class Box_CostumeEncyc;
class Box_CostumeEncycDetailView;

class CostumeEncycPanel : public LibraryPanel {
 public:
  engine::GameObject* _nomalView = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _detailView = nullptr;
  engine::GameObject* _detailContent = nullptr;
  engine::ui::Text* _categoryTMP = nullptr;
  std::vector<engine::Handle<Box_CostumeEncycDetailView>> _detailBoxList;

  static CostumeEncycPanel* Make(engine::GameObject* book);

  void Init() override;
  void SeletedBox(Box_CostumeEncyc* box);
  void SetDetailBox(int32_t categoryNum);
  void ShowDetailView();
  Box_CostumeEncycDetailView* GetDetailBox();
  void ShowNomalView();
};
