/*
 * Shows who is banned and until when, and ends the application once the popup is closed. Init
 * fills the two variable labels, with EndText turning the server's end value into words or a date.
 * The factory has to build the labels before Init can fill them; a label that is missing is
 * skipped.
 */
#include "account/popups/Popup_UserBan.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"

std::string Popup_UserBan::EndText(const std::string& endTime) {
  // Tested before parsing, since -1 is also a valid number and would come out as a moment in 1969.
  if (endTime == "-1") return TranslateHandler::ReadText("Ban");
  auto seconds = engine::text::ParseInt(endTime);
  // An end that is no number of seconds is shown as the server gave it.
  if (!seconds) return endTime;
  // For example, "86400" gives "01/02/1970 00:00:00".
  return engine::text::FormatDateTime(engine::DateTime::FromUnixSeconds(*seconds));
}

void Popup_UserBan::Init(std::string csId, std::string endTime) {
  if (_csIdTMP) _csIdTMP->SetText(TranslateHandler::ReadText("UID") + " : " + csId);
  if (_stopDateTMP) _stopDateTMP->SetText(TranslateHandler::ReadText("Period") + " : " + EndText(endTime));
  // The texts are set either way; only the font setup needs the manager instance.
  if (Managers::Instance()) {
    if (_csIdTMP) Managers::Font().SetupFont(*_csIdTMP);
    if (_stopDateTMP) Managers::Font().SetupFont(*_stopDateTMP);
  }
}

void Popup_UserBan::OnContact() { Managers::UI().ShowPopup("Contact"); }

void Popup_UserBan::OnHideEffects() { engine::Application::Quit(); }

void Popup_UserBan::Register() {
  // The operation takes a single argument, so the id and the end arrive as one tuple, in that
  // order, and InitPacked spreads them.
  engine::ComponentRegistry::RegisterOperation<Popup_UserBan, std::tuple<std::string, std::string>>(
      "Init", &Popup_UserBan::InitPacked);
  PopupFacility::RegisterFactory("Popup_UserBan", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("UserBan");
    auto* popup = layout.root->AddComponent<Popup_UserBan>();
    popup->_titleTMP = engine::Handle<engine::ui::Text>(AddCodeLabel(layout.container, "Txt_Title", {0, 260}, {700, 80}, "UserBan_Title"));
    popup->_contentTMP = engine::Handle<engine::ui::Text>(
        AddCodeLabel(layout.container, "Txt_Content", {0, 120}, {760, 180}, "UserBan_Content"));
    popup->_csIdTMP = engine::Handle<engine::ui::Text>(AddLabel(layout.container, "Txt_CsId", {0, -20}));
    popup->_stopDateTMP = engine::Handle<engine::ui::Text>(AddLabel(layout.container, "Txt_StopDate", {0, -100}));
    AddButton(layout.container, "Btn_Contact", {-160, -240}, "Contact", OnPopup(layout.root.get(), &Popup_UserBan::OnContact));
    AddButton(layout.container, "Btn_Close", {160, -240}, "Confirm", OnPopup(layout.root.get(), &Popup_UserBan::Hide));
    return std::move(layout.root);
  });
}
