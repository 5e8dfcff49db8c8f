/*
 * Shows what opening a closed station costs and carries out the opening. SelectedOpenCookware
 * copies the station's data row into _data, which every later step works from, then places,
 * refreshes and shows the panel. UpdateState compares held with needed and stores the two results
 * in _isEnoughCoin and _isEnoughRecipe. OpenCookware relies on those flags, so they must be
 * refreshed whenever coins or pieces change; the gain events do this while the panel is shown.
 */
#include "restaurant/stations/panels/UI_CookwareOpenPanel.h"

#include <climits>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/scene/SceneFile.h"
#include "missions/TutorialManager.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/panels/Box_OpenPanelRecipe.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"

void UI_CookwareOpenPanel::Awake() {
  Managers::Cookware().OpenPanel = this;
  // This subscription lasts for the object's whole life, unlike the two gain events, which Enable
  // adds and Disable removes.
  Managers::Observer().eShowPopup.Add(this, &UI_CookwareOpenPanel::Disable);
}

void UI_CookwareOpenPanel::Start() {
  Disable();
  if (engine::ui::Text* held = _heldTMP.Get()) Managers::Font().SetupFont(*held);
  if (engine::ui::Text* req = _reqTMP.Get()) Managers::Font().SetupFont(*req);
}

void UI_CookwareOpenPanel::OnDestroy() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eShowPopup.Remove(this, &UI_CookwareOpenPanel::Disable);
  hub.eGainMoney.Remove(this, &UI_CookwareOpenPanel::UpdateState);
  hub.eGainRecipe.Remove(this, &UI_CookwareOpenPanel::UpdateState);
}

bool UI_CookwareOpenPanel::IsShown() const { return _panel && _panel->activeSelf(); }

// The result follows cell order and can hold null for a cell that is gone.
const std::vector<Box_OpenPanelRecipe*> UI_CookwareOpenPanel::RecipeBoxes() const {
  std::vector<Box_OpenPanelRecipe*> boxes;
  for (const auto& box : _recipeBoxList) boxes.push_back(box.Get());
  return boxes;
}

void UI_CookwareOpenPanel::SelectedOpenCookware(RecipeMission* recipeMission) {
  if (!recipeMission) return;
  _data = DataFinder::Cookware().FindModelCookwareBy(recipeMission->CookwareName);
  // The panel floats kPanelHeight above the mission's spot: a spot at y = 2 puts it at y = 10.5.
  // The camera focuses on the same point.
  const engine::Vector3 at = recipeMission->transform().position() + engine::Vector3{0, kPanelHeight, 0};
  transform().SetPosition(at);
  if (CameraController* camera = Managers::Game().Camera.Get()) {
    engine::Handle<UI_CookwareOpenPanel> self(this);
    // The callback may run after the panel is gone or the tutorial has ended, so it tests both
    // before placing the touch guide on the confirm button.
    camera->Focus(at, 0.5f, 15, [self] {
      TutorialManager& tutorial = Managers::Tutorial();
      if (!self || !tutorial.IsTutorial) return;
      tutorial.HideTouchGuide(false);
      if (engine::ui::Image* button = self->_btnImg.Get())
        tutorial.ShowTouchGuide(button->gameObject(), 1, 1, 0, 0, "", false, true, true,
                                TouchGuideDir::Right);
      tutorial.ShowGuideTextWithAnchor({280, -190, 0}, 102);
    });
  }
  // Refreshing before showing keeps the previous station's costs from appearing.
  UpdateState();
  Enable();
}

void UI_CookwareOpenPanel::UpdateState() {
  const engine::BigNumber req(_data.Open_Coin);
  const engine::BigNumber held = Managers::Game().Coin();
  if (_coinPanel) _coinPanel->SetActive(_data.Open_Coin != 0);
  // Coins equal to the price are enough: 100 held against 100 passes, 99 does not.
  _isEnoughCoin = !(held < req);
  if (engine::ui::Text* text = _reqTMP.Get())
    text->SetText(std::string("<sprite=0><color=") + (_isEnoughCoin ? "#FFFFFF" : "#FF6161") + ">" +
                  TranslateHandler::ConvertValue(held) + "</color> / " + TranslateHandler::ConvertValue(req));

  // The three cells are copied from the template on the first refresh and reused for every later
  // station.
  if (_recipeBoxList.empty() && _recipeBox) {
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* copy = engine::Instantiate(*_recipeBox->gameObject(), _content.Get());
      if (copy) _recipeBoxList.emplace_back(copy->GetComponent<Box_OpenPanelRecipe>());
    }
  }
  _isEnoughRecipe = true;
  for (std::size_t i = 0; i < _recipeBoxList.size(); ++i) {
    Box_OpenPanelRecipe* box = _recipeBoxList[i].Get();
    if (!box) continue;
    // Init must run before IsEnough, and it runs for every cell, even after one has come up short.
    // The cell's index is the piece kind.
    box->Init(_data, static_cast<int32_t>(i));
    _isEnoughRecipe = _isEnoughRecipe && box->IsEnough();
  }
  if (engine::ui::Image* button = _btnImg.Get()) {
    // Sprite 0 is the openable look and 1 the blocked one; a shorter list leaves the sprite
    // unchanged.
    const std::size_t index = _isOpenable() ? 0 : 1;
    if (index < _btnSprites.size()) button->sprite = _btnSprites[index];
  }
}

void UI_CookwareOpenPanel::Enable() {
  ObserverManager& hub = Managers::Observer();
  if (!Managers::Tutorial().IsTutorial) {
    engine::Handle<UI_CookwareOpenPanel> self(this);
    ObserverManager::SetSlot(hub.eClicked, this, [self] { if (self) self->Disable(); });
  }
  // Removing before adding keeps a single subscription when Enable is called on a panel already
  // shown.
  hub.eGainMoney.Remove(this, &UI_CookwareOpenPanel::UpdateState);
  hub.eGainMoney.Add(this, &UI_CookwareOpenPanel::UpdateState);
  hub.eGainRecipe.Remove(this, &UI_CookwareOpenPanel::UpdateState);
  hub.eGainRecipe.Add(this, &UI_CookwareOpenPanel::UpdateState);
  if (_panel) _panel->SetActive(true);
}

void UI_CookwareOpenPanel::Disable() {
  ObserverManager& hub = Managers::Observer();
  hub.eGainRecipe.Remove(this, &UI_CookwareOpenPanel::UpdateState);
  hub.eGainMoney.Remove(this, &UI_CookwareOpenPanel::UpdateState);
  if (_panel) _panel->SetActive(false);
}

void UI_CookwareOpenPanel::OpenCookware() {
  GameManager& game = Managers::Game();
  if (!_isEnoughCoin) {
    game.CheckMoney(MoneyType::Coin, engine::BigNumber(INT_MAX), true);
    return;
  }
  // Past this point both costs are covered, so the pieces and coins can be taken together with no
  // partial payment.
  if (!_isEnoughRecipe) return;
  game.UsePlayerItem("RecipePiece_01", _data.RecipeItem_01, "Open_Cookware");
  game.UsePlayerItem("RecipePiece_02", _data.RecipeItem_02, "Open_Cookware");
  game.UsePlayerItem("RecipePiece_03", _data.RecipeItem_03, "Open_Cookware");
  game.UseMoney(MoneyType::Coin, engine::BigNumber(_data.Open_Coin), "Open_Cookware");
  if (CookwareController* controller = Managers::Cookware().Controller.Get()) {
    // OnMissionArea is set before the controller opens the station and before eCookwareOpend is
    // raised, because the mission button looks up its mission through that area when the event
    // arrives.
    controller->OnMissionArea = controller->GetCookwareArea(_data.CodeName);
    controller->OpenCookware();
  }
  ObserverManager::Raise(Managers::Observer().eCookwareOpend);
  Disable();
}
