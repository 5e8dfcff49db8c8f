/*
 * Builds and updates the parts that the merge item boxes have in common. BuildParts creates them
 * once on the box's own object; after that ShowItem sets what is displayed and ShowLook sets which
 * of the two looks is visible. The two are independent, so the picture may be filled in while it
 * is hidden.
 */
#include "merge/popups/MergeItemBox.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void MergeItemBox::BuildParts() {
  using namespace popup_layout;
  engine::GameObject* go = gameObject();
  _panel = go->AddComponent<engine::ui::Image>();
  _mergeItemIcon = AddPanel(go, "Img_Item", {0, 10}, {120, 120})->AddComponent<engine::ui::Image>();
  _questionMark = AddPanel(go, "Img_QuestionMark", {0, 10}, {80, 80});
  _questionMark->AddComponent<engine::ui::Image>()->sprite = "Merge_QuestionMark";
  _levelTMP = AddLabel(go, "Txt_Level", {0, -70}, {120, 36});
  _tail = AddPanel(go, "Img_Tail", {95, 0}, {30, 40})->AddComponent<engine::ui::Image>();
}

void MergeItemBox::ShowItem(const std::string& itemName, int level) {
  // The parts are null until BuildParts has run, so an earlier call changes nothing.
  if (_mergeItemIcon) _mergeItemIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::MergeItem, itemName));
  if (_levelTMP) _levelTMP->SetText(engine::text::FormatInt(level));
}

void MergeItemBox::ShowLook(bool firstLook, bool tailShown) {
  // The look is the index into both sprite pairs: 0 for the first look, 1 for the second.
  const std::size_t look = firstLook ? 0 : 1;
  if (_panel) _panel->sprite = _panelSprites[look];
  if (_tail) {
    _tail->sprite = _tailSprites[look];
    _tail->gameObject()->SetActive(tailShown);
  }
  // Picture and question mark share a centre, so they get opposite states and never overlap.
  if (_questionMark) _questionMark->SetActive(!firstLook);
  if (_mergeItemIcon) _mergeItemIcon->gameObject()->SetActive(firstLook);
}
