/*
 * Fills a scroll of bonus boxes from an event's bonus list and keeps the boxes for the next Init,
 * so opening the ladder again creates only the ones it lacks.
 */
#include "events/popups/token/Popup_TokenEventBonusList.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "events/TokenEventManager.h"
#include "events/popups/token/Box_TokenEventBonusList.h"
#include "events/popups/token/TokenEventTheme.h"

// Hides all boxes and then hands them out again. With 3 boxes and 5 bonuses, three are reused and
// Box_Bonus_4 and Box_Bonus_5 are made; with 5 boxes and 3 bonuses, two stay hidden. A null event
// leaves the ladder empty, and without a colour the outline keeps the one it had.
void Popup_TokenEventBonusList::Init(TokenEventData* eventData, std::optional<std::array<int, 4>> outline) {
  _eventData = eventData;
  if (outline && _outline) _outline->color = token_theme::ToColor(*outline);
  for (Box_TokenEventBonusList* box : _boxList) box->gameObject()->SetActive(false);
  if (!_eventData) return;
  for (const TokenEvent_Bonus& bonus : _eventData->TokenEventBonusList) {
    Box_TokenEventBonusList* box = nullptr;
    for (Box_TokenEventBonusList* b : _boxList)
      if (!b->gameObject()->activeSelf()) {
        box = b;
        break;
      }
    if (!box) {
      box = Box_TokenEventBonusList::Make(_content, "Box_Bonus_" + std::to_string(_boxList.size() + 1));
      _boxList.push_back(box);
    }
    // Being active is what marks a box as taken, so this must happen before the next bonus looks
    // for a free one.
    box->gameObject()->SetActive(true);
    box->Init(_eventData->TokenEventCode, bonus);
  }
}

void Popup_TokenEventBonusList::OnHide() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

void Popup_TokenEventBonusList::Register() {
  engine::ComponentRegistry::Register<Popup_TokenEventBonusList>("Popup_TokenEventBonusList");
  PopupFacility::RegisterFactory("Popup_TokenEventBonusList", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup(kName, {860, 1000});
    auto* popup = layout.root->AddComponent<Popup_TokenEventBonusList>();
    engine::GameObject* root = layout.root.get();
    popup->_outline = layout.container->AddComponent<engine::ui::Image>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 440}, {700, 60}, "TokenEvent_BonusList");
    popup->_content = AddPanel(layout.container, "Content", {0, -40}, {820, 860});
    // One column of 800 by 110 cells: seven rows take 7 * 110 + 6 * 10 = 830 of the 860 units of
    // height.
    auto* grid = popup->_content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {800, 110};
    grid->spacing = {0, 10};
    grid->constraintCount = 1;
    AddButton(layout.container, "Btn_Close", {380, 460}, "Close", OnPopup(root, &Popup_TokenEventBonusList::OnHide));
    return std::move(layout.root);
  });
}
