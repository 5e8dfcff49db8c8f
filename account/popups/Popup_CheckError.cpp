/*
 * Turns a server status into a message and, for a fatal one, into the end of the run. Init stores
 * the status, picks the text and marks the game state; OnHideEffects reads the stored status when
 * the popup closes. Both ask IsFatal, so a new fatal status needs adding in that one place.
 */
#include "account/popups/Popup_CheckError.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "server/OxtelService.h"

bool Popup_CheckError::IsFatal(int status) {
  return status == 401 || status == 403 || status == 404 || status == 409 || status == 503;
}

void Popup_CheckError::Init(int status) {
  // Kept because OnHideEffects takes no arguments. Without an Init it stays 0, which is not fatal,
  // so closing does not quit.
  _status = status;
  std::string message;
  // 409 ignores ErrorMessage. With status 500 and an empty ErrorMessage, the text comes from
  // "Error_Sever", and closing just closes.
  if (status == 409) message = TranslateHandler::ReadText("MultiLogin");
  else message = OxtelService::ErrorMessage.empty() ? TranslateHandler::ReadText("Error_Sever") : OxtelService::ErrorMessage;
  engine::Debug::Log(fmt::format("!!! Log Error {0}: {1}", status, message));
  if (_messageTMP) _messageTMP->SetText(message);
  if (status == 409) engine::Time::SetTimeScale(0);
  if (IsFatal(status)) OxtelService::GameState = "Quit";
  if (_messageTMP && Managers::Instance()) Managers::Font().SetupFont(*_messageTMP);
}

void Popup_CheckError::OnHideEffects() {
  if (!IsFatal(_status)) return;
  // Undoes the stop that Init makes for 409.
  engine::Time::SetTimeScale(1);
  engine::Application::Quit();
}

void Popup_CheckError::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_CheckError, std::tuple<int>>("Init", &Popup_CheckError::InitPacked);
  PopupFacility::RegisterFactory("Popup_CheckError", [] {
    popup_layout::PopupLayout layout = popup_layout::MakePopup("CheckError");
    auto* popup = layout.root->AddComponent<Popup_CheckError>();
    popup->_messageTMP = engine::Handle<engine::ui::Text>(
        popup_layout::AddLabel(layout.container, "Txt_Message", {0, 80}, {760, 300}));
    popup_layout::AddButton(layout.container, "Btn_Confirm", {0, -220}, "Confirm",
                           popup_layout::OnPopup(layout.root.get(), &Popup_CheckError::Hide));
    return std::move(layout.root);
  });
}
