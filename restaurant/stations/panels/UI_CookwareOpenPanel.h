#pragma once
// The world panel beside a closed station's opening spot: the coins and the three kinds of recipe
// pieces that opening costs, held against needed, and the confirm button, whose sprite says
// whether the station can be opened. While shown it follows coin and piece gains; a tap elsewhere
// (outside a tutorial) or any popup closes it. Registers as CookwareManager::OpenPanel.
#include <vector>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class Box_OpenPanelRecipe;
class RecipeMission;

class UI_CookwareOpenPanel : public engine::Component {
 public:
  static constexpr float kPanelHeight = 8.5f;

  engine::Handle<engine::GameObject> _panel;
  engine::Handle<Box_OpenPanelRecipe> _recipeBox;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _coinPanel;
  engine::Handle<engine::ui::Text> _heldTMP;
  engine::Handle<engine::ui::Text> _reqTMP;
  engine::Handle<engine::ui::Image> _btnImg;
  std::vector<std::string> _btnSprites;

  template <class V>
  void Visit(V& v) {
    v("_panel", _panel);
    v("_recipeBox", _recipeBox);
    v("_content", _content);
    v("_coinPanel", _coinPanel);
    v("_heldTMP", _heldTMP);
    v("_reqTMP", _reqTMP);
    v("_btnImg", _btnImg);
    v("_btnSprites", _btnSprites);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SelectedOpenCookware(RecipeMission* recipeMission);
  void UpdateState();
  void Enable();
  void Disable();
  // The confirm button: pays the pieces and the coins and opens the station.
  void OpenCookware();

  bool _isOpenable() const { return _isEnoughCoin && _isEnoughRecipe; }
  bool IsShown() const;
  const Json_Model_Cookware& Data() const { return _data; }
  const std::vector<Box_OpenPanelRecipe*> RecipeBoxes() const;

 private:
  Json_Model_Cookware _data;
  bool _isEnoughCoin = false;
  bool _isEnoughRecipe = false;
  std::vector<engine::Handle<Box_OpenPanelRecipe>> _recipeBoxList;
};
