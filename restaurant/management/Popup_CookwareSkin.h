#pragma once
// The skins of one station ("CookwareSkin"): one cell per skin of the station kind in table order,
// in a row that scrolls sideways when the cells outrun the popup; the station's summed coin and
// speed bonus of its owned skins (set once per opening), and the camera on the station. Equipping an owned skin returns the one worn before to owned, gives the
// town station the new look at once, saves the skin records and refreshes the station icons of an
// open desk or food-market popup.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class ScrollRect;
class Text;
}
class Box_CookwareSkin;
class Cookware;
struct Json_Client_Cookware_Skin;

class Popup_CookwareSkin : public SystemPopup {
 public:
  Popup_CookwareSkin() : SystemPopup("CookwareSkin") {}

  // The row of cells inside the scroll view "Content".
  engine::GameObject* _content = nullptr;
  engine::ui::ScrollRect* _scroll = nullptr;
  engine::ui::Text* _txtCoin = nullptr;
  engine::ui::Text* _txtSpeed = nullptr;

  void Init(Cookware* cookware);
  void InitPacked(std::tuple<Cookware*> args) { Init(std::get<0>(args)); }
  void SelectedBox(Box_CookwareSkin* box);
  // Cells for every skin whose code name contains kind; the equipped one becomes the selected.
  void SetBox(const std::string& kind);
  void SetTexts(const std::string& cookwareName);
  void FocusCookware(Cookware* cookware);
  void ForcedHide() override;

  // The skin record as the look of the town station cookwareName.
  void ShowOnStation(const std::shared_ptr<Json_Client_Cookware_Skin>& skin, const std::string& cookwareName);

  const std::vector<Box_CookwareSkin*>& BoxList() const { return _boxList; }
  Box_CookwareSkin* Selected() const { return _selectedBox; }

  static void Register();

 private:
  std::vector<Box_CookwareSkin*> _boxList;
  Box_CookwareSkin* _selectedBox = nullptr;
};
