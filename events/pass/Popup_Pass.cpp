/*
 * Builds the pass detail popup as an empty frame and fills it on Init with the one panel that fits
 * the pass code. The factory must have set _panelContent before Init runs, and closing the popup
 * also ends a tutorial that was waiting on it.
 */
#include "events/pass/Popup_Pass.h"

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "events/pass/CookwarePassPanel.h"
#include "events/pass/LevelPassPanel.h"
#include "missions/TutorialManager.h"

void Popup_Pass::Init(const std::string& passCode, int32_t passId) {
  _passCode = passCode;
  // Children from an earlier Init go first, so panels do not pile up when the popup is filled
  // again.
  for (std::size_t i = 0; i < _panelContent->childCount(); ++i) engine::Destroy(_panelContent->child(i));
  if (passCode == "LevelPass") LevelPassPanel::Make(_panelContent)->Init(passId);
  else if (passCode == "CookwarePass") CookwarePassPanel::Make(_panelContent)->Init(passId);
  popup_layout::RefreshLabels(_panelContent);
}

void Popup_Pass::Hide() {
  if (_isHide) return;
  SystemPopup::Hide();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorialPopupable) {
    tutorial.IsTutorialPopupable = false;
    tutorial.EndTutorial();
  }
}

void Popup_Pass::Register() {
  engine::ComponentRegistry::Register<Popup_Pass>("Popup_Pass");
  // The operation receives a single value, so the code and the id travel as one tuple.
  engine::ComponentRegistry::RegisterOperation<Popup_Pass>("Init", &Popup_Pass::InitPacked);
  PopupFacility::RegisterFactory("Popup_Pass", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Pass", {1080, 1200});
    auto* popup = layout.root->AddComponent<Popup_Pass>();
    popup->_panelContent = AddPanel(layout.container, "PanelContainer", {0, -40}, {1040, 1050});
    AddButton(layout.container, "Btn_Close", {480, 560}, "Close", OnPopup(layout.root.get(), &Popup_Pass::Hide));
    return std::move(layout.root);
  });
}
