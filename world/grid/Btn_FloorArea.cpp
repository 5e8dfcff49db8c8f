/*
 * Places an expansion button over its land, shows the area price and handles the tap. Init binds
 * the land and the price, and Place runs again in every LateUpdate to follow the camera. A tap
 * goes through OnSeleted to ShowPopup, which checks the money and hands the land to GridManager
 * before opening the confirmation.
 */
#include "world/grid/Btn_FloorArea.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/HousingManager.h"
#include "housing/popups/Popup_Housing.h"
#include "missions/TutorialManager.h"
#include "missions/guides/GuideLayout.h"
#include "state/GameManager.h"
#include "core/UIManager.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

// Only the object's own active flag counts, so a button under a hidden parent is still in use.
bool Btn_FloorArea::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void Btn_FloorArea::Init(FloorArea* area) {
  // Set before Place, which reads it and leaves the rectangle alone when there is no land.
  _myArea = area;
  if (area) transform().SetPosition(area->transform().position());
  Place();
  _priceText = engine::text::FormatInt(Managers::Grid().AreaPrice());
  if (!_priceTMP) _priceTMP = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  if (engine::ui::Text* label = _priceTMP.Get()) label->SetText(_priceText);
}

void Btn_FloorArea::Place() {
  FloorArea* area = _myArea.Get();
  if (!area) return;
  // Where the land shows on the screen, so that the buttons of several lands stand apart as the
  // lands do and a button stays on its land while the camera moves (a lesson's focus on it).
  auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::GameObject* layer = gameObject()->parent();
  if (rect && layer)
    rect->anchoredPosition = guide_layout::LocalPointOf(area->gameObject(), layer->GetComponent<engine::ui::RectTransform>());
}

void Btn_FloorArea::LateUpdate() { Place(); }

void Btn_FloorArea::Enable() { gameObject()->SetActive(true); }

void Btn_FloorArea::Disable() { gameObject()->SetActive(false); }

void Btn_FloorArea::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>())
    button->onClick.Add(this, [this] { OnSeleted(); });
}

void Btn_FloorArea::OnSeleted() {
  if (engine::Input::touchCount() > 1) return;
  ShowPopup();
}

void Btn_FloorArea::ShowPopup() {
  TutorialManager& tutorial = Managers::Tutorial();
  // The lesson's key and guides go before the price check, so they are gone even when the player
  // cannot pay.
  if (tutorial.IsTutorial) {
    tutorial.DeleteKey(TutorialKey::Housing);
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(true);
  }
  GridManager& grid = Managers::Grid();
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(grid.AreaPrice()), true)) return;
  // Stored before the popup opens, since ShowPopup is given only a name and no land.
  grid.SelectedArea = _myArea.Get();
  if (auto* housing = dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup)) housing->HousingPanelDown();
  Managers::UI().ShowPopup("PlacementAreaConfirm");
}
