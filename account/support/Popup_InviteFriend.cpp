/*
 * Shows the invite popup and passes the invite press on to EventLogic. Opening it and the
 * registered "Init" operation both end in UpdateText, which rebuilds the count line from the
 * current translation. The factory wires the handles that the methods test before use. It also
 * builds one hidden cell as a template, and no code here turns that cell into list entries.
 */
#include "account/support/Popup_InviteFriend.h"

#include <fmt/format.h>

#include "account/support/Box_InviteFriend.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "server/EventLogic.h"

// The text is refreshed at each opening rather than once in the factory, so a language changed in
// between shows up.
void Popup_InviteFriend::OnEnable() {
  SystemPopup::OnEnable();
  UpdateText();
}

void Popup_InviteFriend::Init() { UpdateText(); }

// With a translation of "Invited" the line reads "Invited : 0".
std::string Popup_InviteFriend::CountLine() {
  return fmt::format("{0} : {1}", TranslateHandler::ReadText("Invite_Count"), 0);
}

void Popup_InviteFriend::UpdateText() {
  // Init can be called by name, so the label may not be bound yet; the refresh is then skipped.
  if (!_inviteCountTMP) return;
  _inviteCountTMP->SetText(CountLine());
  Managers::Font().SetupFont(*_inviteCountTMP);
}

void Popup_InviteFriend::CreateBox() {}

void Popup_InviteFriend::OnInvite() {
  PlayButtonSound();
  EventLogic::FriendInvite();
}

void Popup_InviteFriend::OnHide() {
  // A second press or back key while the popup is already hiding stops here, so neither the sound
  // nor Hide runs twice.
  if (_isHide) return;
  PlayButtonSound();
  Hide();
}

void Popup_InviteFriend::Register() {
  engine::ComponentRegistry::Register<Popup_InviteFriend>("Popup_InviteFriend");
  // The cell type is registered along with the popup, as the factory below adds it to the
  // template.
  engine::ComponentRegistry::Register<Box_InviteFriend>("Box_InviteFriend");
  engine::ComponentRegistry::RegisterOperation<Popup_InviteFriend>("Init", &Popup_InviteFriend::Init);
  PopupFacility::RegisterFactory("Popup_InviteFriend", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("InviteFriend", {900, 1000});
    engine::GameObject* root = layout.root.get();
    auto* popup = layout.root->AddComponent<Popup_InviteFriend>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 420}, {700, 80}, "InviteFriend_Title");
    popup->_inviteCountTMP = engine::Handle<engine::ui::Text>(AddLabel(layout.container, "Txt_InviteCount", {0, 320}, {700, 60}));
    popup->_content = engine::Handle<engine::GameObject>(AddPanel(layout.container, "Content", {0, 20}, {760, 500}));
    // The cell template, kept hidden: no operation creates cells from it.
    engine::GameObject* cell = AddPanel(layout.container, "Box_InviteFriend", {0, 0}, {740, 140});
    auto* box = cell->AddComponent<Box_InviteFriend>();
    box->_icon = engine::Handle<engine::ui::Image>(AddPanel(cell, "Img_Icon", {-300, 0}, {110, 110})->AddComponent<engine::ui::Image>());
    box->_nameTMP = engine::Handle<engine::ui::Text>(AddLabel(cell, "Txt_Name", {-60, 30}, {360, 50}));
    box->_reqTMP = engine::Handle<engine::ui::Text>(AddLabel(cell, "Txt_Req", {-60, -30}, {360, 50}));
    box->_buttonImage = engine::Handle<engine::ui::Image>(AddPanel(cell, "Img_Button", {270, 0}, {180, 90})->AddComponent<engine::ui::Image>());
    // Deactivated after its parts are wired; the handle stored next still reaches the component
    // for later use.
    cell->SetActive(false);
    popup->_boxTemplate = engine::Handle<Box_InviteFriend>(box);
    AddButton(layout.container, "Btn_Invite", {160, -400}, "InviteFriend_Button", OnPopup(root, &Popup_InviteFriend::OnInvite));
    AddButton(layout.container, "Btn_Close", {-160, -400}, "Close", OnPopup(root, &Popup_InviteFriend::OnHide));
    return std::move(layout.root);
  });
}
