#pragma once
// The "Cookware" tab: one box per cooking station; a found station opens the list of its skins
// with a large preview of the selected skin (the station's first skin at first): its skeleton and
// skin, the effect of an epic skin, its grade text and colour, and its name.
#include <vector>

#include "account/library/LibraryPanel.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Image;
class Text;
}
class Box_CookwareEncyc;
class Box_CookwareEncycDetailView;
class CookwareSkinEffecter;

class CookwareEncycPanel : public LibraryPanel {
 public:
  engine::GameObject* _nomalView = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _detailView = nullptr;
  engine::GameObject* _detailContent = nullptr;
  engine::ui::Text* _skinKindNameTMP = nullptr;
  engine::SkeletonGraphic* _cookwareSkeletonGraphic = nullptr;
  CookwareSkinEffecter* _cookwareSkinEffecter = nullptr;
  engine::ui::Text* _seletedSkinNameTMP = nullptr;
  engine::ui::Text* _seletedGradeTMP = nullptr;
  engine::ui::Image* _seletedGradeImage = nullptr;
  std::vector<engine::Handle<Box_CookwareEncycDetailView>> _detailBoxList;

  static CookwareEncycPanel* Make(engine::GameObject* book);

  void Init() override;
  void SeletedBox(Box_CookwareEncyc* box);
  void SetDetailBox(const std::string& codeName);
  void SeletedDetailBox(Box_CookwareEncycDetailView* box);
  void ShowDetailView();
  Box_CookwareEncycDetailView* GetDetailBox();
  void ShowNomalView();
};
