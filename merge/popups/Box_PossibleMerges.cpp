#include "merge/popups/Box_PossibleMerges.h"

#include "account/popups/BootPopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

Box_PossibleMerges* Box_PossibleMerges::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  using namespace boot_popups;
  engine::GameObject* go = AddPanel(parent, std::move(name), position, {160, 180});
  auto* box = go->AddComponent<Box_PossibleMerges>();
  box->_panel = go->AddComponent<engine::ui::Image>();
  box->_mergeItemIcon = AddPanel(go, "Img_Item", {0, 10}, {120, 120})->AddComponent<engine::ui::Image>();
  box->_questionMark = AddPanel(go, "Img_QuestionMark", {0, 10}, {80, 80});
  box->_questionMark->AddComponent<engine::ui::Image>()->sprite = "Merge_QuestionMark";
  box->_levelTMP = AddLabel(go, "Txt_Level", {0, -70}, {120, 36});
  box->_tail = AddPanel(go, "Img_Tail", {95, 0}, {30, 40})->AddComponent<engine::ui::Image>();
  return box;
}

void Box_PossibleMerges::Init(const std::string& itemName, bool isCreatable) {
  _itemName = itemName;
  _isCreatable = isCreatable;
  if (_mergeItemIcon) _mergeItemIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::MergeItem, itemName));
  const std::size_t cut = itemName.find('_');
  const int level = cut == std::string::npos
                        ? 0
                        : static_cast<int>(engine::text::ParseInt(std::string_view(itemName).substr(cut + 1)).value_or(0));
  if (_levelTMP) _levelTMP->SetText(engine::text::FormatInt(level));
  UpdatePanelSpriteByItemState(level, isCreatable);
}

void Box_PossibleMerges::UpdatePanelSpriteByItemState(int level, bool isCreatable) {
  const std::size_t look = isCreatable ? 0 : 1;
  if (_panel) _panel->sprite = _panelSprites[look];
  if (_tail) {
    _tail->sprite = _tailSprites[look];
    _tail->gameObject()->SetActive(level < 2);
  }
  if (_questionMark) _questionMark->SetActive(!isCreatable);
  if (_mergeItemIcon) _mergeItemIcon->gameObject()->SetActive(isCreatable);
}
