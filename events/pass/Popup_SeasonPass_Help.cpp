/*
 * Sets the help text from the pass code it is given and registers the factory that builds the
 * popup with its title, text label and close button.
 */
#include "events/pass/Popup_SeasonPass_Help.h"

#include "core/AudioManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "events/pass/PassLookups.h"

// The one code with a help text is "Event_Remodel"; any other code sets an empty string, which
// also wipes what an earlier Init wrote. Without a label the call does nothing.
void Popup_SeasonPass_Help::Init(const std::string& code) {
  if (_contentTMP) _contentTMP->SetText(code == "Event_Remodel" ? TranslateHandler::ReadText("Event_Remodel_Level") : std::string());
}

void Popup_SeasonPass_Help::OnHide() {
  // A second close while the popup is already hiding stops here, so the button sound plays once.
  if (_isHide) return;
  PlayButtonSound();
  Hide();
}

void Popup_SeasonPass_Help::Register() {
  engine::ComponentRegistry::Register<Popup_SeasonPass_Help>("Popup_SeasonPass_Help");
  engine::ComponentRegistry::RegisterOperation<Popup_SeasonPass_Help>("Init", &Popup_SeasonPass_Help::InitPacked);
  PopupFacility::RegisterFactory("Popup_SeasonPass_Help", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("SeasonPass_Help", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_SeasonPass_Help>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 240}, {700, 70}, "SeasonPass_Help");
    popup->_contentTMP = AddLabel(layout.container, "Txt_Content", {0, 0}, {700, 360});
    AddButton(layout.container, "Btn_Close", {360, 260}, "Close", OnPopup(layout.root.get(), &Popup_SeasonPass_Help::OnHide));
    return std::move(layout.root);
  });
}
