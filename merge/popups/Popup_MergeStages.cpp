/*
 * Fills a grid with one box per level of an item line and plays a diamond effect on request.
 * CreateBox throws away the old boxes and builds the new line's, so the popup can be refilled for
 * another line. Register also exposes Init by name, with its argument packed in a tuple.
 */
#include "merge/popups/Popup_MergeStages.h"

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "merge/popups/Box_MergeStages.h"
#include "merge/ui/UI_CoffeeBeans.h"

void Popup_MergeStages::CreateBox(MergeItemCategory category) {
  for (Box_MergeStages* box : _boxList) {
    // Hidden before it is destroyed, so an old box does not show beside the new ones whatever
    // moment the destruction takes effect.
    box->gameObject()->SetActive(false);
    engine::Destroy(box->gameObject());
  }
  _boxList.clear();
  const int32_t top = MergeDataHandler::GetMaxLevel(category);
  // Comes after the clean-up, so a line without levels leaves the popup empty instead of showing
  // the previous line.
  if (top < 1 || !_content) return;
  const std::string line(MergeItemCategoryName(category));
  const MergeDataHandler& merge = DataFinder::Merge();
  for (int32_t level = 1; level <= top; ++level) {
    const std::string name(MergeItemTypeName(MergeDataHandler::ItemOf(line, level)));
    // Levels start at 1 but grid places at 0. Level 6 gets column 1 and row 1; with four columns
    // centred on x = 0 it lands at (-95, -190).
    const int column = (level - 1) % kBoxesPerRow;
    const int row = (level - 1) / kBoxesPerRow;
    Box_MergeStages* box = Box_MergeStages::Make(
        _content, "Box_" + name,
        {(static_cast<float>(column) - (kBoxesPerRow - 1) / 2.0f) * kBoxSpacing, -static_cast<float>(row) * kBoxSpacing});
    box->Init(merge.FindClientMergeItemLogBy(name), level, top);
    _boxList.push_back(box);
  }
}

void Popup_MergeStages::DiamondShot(int val, engine::GameObject* start) {
  if (!_diamondEffect) return;
  // For val 55 this gives 5 particles a second over 0.35 seconds; val 5 gives count 0 and rate 1
  // over 0.15 seconds, and val 500 is held at 10 over 0.6 seconds.
  const int count = std::min(static_cast<int>(std::floor(val * 0.1)), 10);
  const int rate = count < 2 ? 1 : count;
  engine::GameObject* effect = _diamondEffect->gameObject();
  if (start) effect->transform().SetPosition(start->transform().position());
  _diamondEffect->attractor = Managers::UI().CoffeeBeans.gameObject();
  _diamondEffect->rateOverTime = static_cast<float>(rate);
  _diamondEffect->duration = static_cast<float>(rate) * 0.05f + 0.1f;
  effect->SetActive(true);
  _diamondEffect->Play();
}

void Popup_MergeStages::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_MergeStages>("Init", &Popup_MergeStages::InitPacked);
  PopupFacility::RegisterFactory("Popup_MergeStages", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MergeStages", {900, 900});
    auto* popup = layout.root->AddComponent<Popup_MergeStages>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 380}, {700, 80}, "MergeStages_Title");
    popup->_content = AddPanel(layout.container, "Content", {0, 180}, {800, 600});
    engine::GameObject* effect = AddPanel(layout.container, "DiamondEffect", {0, 0}, {10, 10});
    popup->_diamondEffect = effect->AddComponent<engine::ParticleSystem>();
    effect->AddComponent<engine::UIParticle>();
    engine::GameObject* root = layout.root.get();
    AddButton(layout.container, "Btn_Close", {380, 380}, "Close", OnPopup<Popup_MergeStages>(root, &Popup_MergeStages::OnHide));
    return std::move(layout.root);
  });
}
