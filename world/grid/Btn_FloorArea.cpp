#include "world/grid/Btn_FloorArea.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

bool Btn_FloorArea::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

void Btn_FloorArea::Init(FloorArea* area) {
  _area = area;
  if (area) transform().SetPosition(area->transform().position());
  _priceText = engine::text::FormatInt(Managers::Grid().AreaPrice());
  if (auto* label = gameObject()->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(_priceText);
}

void Btn_FloorArea::Enable() { gameObject()->SetActive(true); }

void Btn_FloorArea::Disable() { gameObject()->SetActive(false); }
