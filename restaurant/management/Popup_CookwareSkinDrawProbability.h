#pragma once
// The chances of the shop's skin draw ("CookwareSkinDrawProbability"): one cell per skin the draw
// can give (the stations' default skins are never drawn and are left out), under the area of its
// grade (a cell of another grade sits under the popup itself), and per grade its share of those skins ("Total_Chance" and the percent rounded to three
// decimals, ties to even). Cells and grade shares count the same skins, so they agree.
#include <array>
#include <vector>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}
class Box_CookwareSkinDrawProbability;

class Popup_CookwareSkinDrawProbability : public SystemPopup {
 public:
  static constexpr int kGrades = 3;

  Popup_CookwareSkinDrawProbability() : SystemPopup("CookwareSkinDrawProbability") {}

  std::array<engine::GameObject*, kGrades> _contents{};
  std::array<engine::ui::Text*, kGrades> _txtProbabilities{};

  void Start() override;
  void Init();
  void CreateBox();
  void SetDrawProbabilityTexts();
  void OnHide() override;
  void ForcedHide() override;

  const std::vector<Box_CookwareSkinDrawProbability*>& BoxList() const { return _boxList; }

  // The grade's share of the drawn skins in percent, rounded to three decimals (ties to even); 0
  // when no skin can be drawn.
  static double GradeShare(int32_t grade);

  static void Register();

 private:
  std::vector<Box_CookwareSkinDrawProbability*> _boxList;
};
