/*
 * Draws one house piece as a box and passes taps on to that piece. The piece is held through a
 * handle and owns the state: icon, count and completed panel are read from it at each refresh, so
 * a box whose piece is gone shows as none held and not placed. Create builds the widgets, and Init
 * must follow to bind a piece and fill them.
 */
#include "housing/residents/house/Box_ResidentHouse.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/residents/house/ResidentHouseFurniture.h"
#include "missions/TutorialManager.h"

std::string Box_ResidentHouse::FurnitureName() const {
  const ResidentHouseFurniture* furniture = _connectedFurniture.Get();
  return furniture ? furniture->CodeName() : std::string();
}

bool Box_ResidentHouse::IsPlacable() const {
  const ResidentHouseFurniture* furniture = _connectedFurniture.Get();
  return furniture && !furniture->IsClear() && furniture->HeldQty() > 0;
}

void Box_ResidentHouse::Init(ResidentHouseFurniture* furniture, bool connect) {
  _connectedFurniture = furniture;
  // A copy made only for display passes false here, so the piece stays connected to its box in the
  // house popup.
  if (connect && furniture) furniture->ConnectBox(this);
  SetIcon();
  SetQuantityText();
  SetComplete();
}

void Box_ResidentHouse::SetIcon() {
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, FurnitureName()));
}

void Box_ResidentHouse::SetQuantityText() {
  const ResidentHouseFurniture* furniture = _connectedFurniture.Get();
  const int held = furniture ? furniture->HeldQty() : 0;
  if (_qtyTMP) {
    if (held > 0) {
      _qtyTMP->SetText(fmt::format("{0}/1", held));
      _qtyTMP->color = engine::Color::White();
    } else {
      _qtyTMP->SetText(fmt::format("<color=#FF6666>{0}</color>/1", 0));
    }
  }
  // This must follow the count, because a placed piece has its count blanked. For example, an
  // unplaced piece with 2 copies held reads "2/1", and once placed it shows only the completed
  // panel. In a visited house the text is blanked in either case.
  SetComplete();
  if (ResidentHouseFurniture::InVisitedHouse() && _qtyTMP) _qtyTMP->SetText("");
}

void Box_ResidentHouse::SetComplete() {
  const ResidentHouseFurniture* furniture = _connectedFurniture.Get();
  const bool placed = furniture && furniture->IsClear();
  if (_completedPanel) _completedPanel->SetActive(placed);
  if (placed && _qtyTMP) _qtyTMP->SetText("");
}

// Taps are ignored in a visited house and on boxes marked IsTouchBlock, as the confirm popup's
// copies are. While a tutorial runs, the tap also needs ContainsKeyByTouch to agree.
void Box_ResidentHouse::OnSeleted() {
  if (ResidentHouseFurniture::InVisitedHouse() || IsTouchBlock) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  if (ResidentHouseFurniture* furniture = _connectedFurniture.Get()) furniture->Selected();
}

Box_ResidentHouse* Box_ResidentHouse::Create(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, "Box_ResidentHouse", {0, 0}, {160, 180});
  go->AddComponent<engine::ui::Image>();
  auto* box = go->AddComponent<Box_ResidentHouse>();
  auto* button = go->AddComponent<engine::ui::Button>();
  button->onClick.Add(box, &Box_ResidentHouse::OnSeleted);
  engine::GameObject* icon = AddPanel(go, "Icon", {0, 10}, {120, 120});
  box->_icon = icon->AddComponent<engine::ui::Image>();
  box->_qtyTMP = AddLabel(go, "Txt_Qty", {0, -70}, {140, 40});
  box->_completedPanel = AddPanel(go, "Completed", {0, 0}, {160, 180});
  box->_completedPanel->AddComponent<engine::ui::Image>();
  // Hidden from the start; SetComplete shows it once a bound piece reports itself placed.
  box->_completedPanel->SetActive(false);
  return box;
}
