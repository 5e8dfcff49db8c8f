/*
 * Shows the stop notice and ties its closing to the end of the application. Init takes the title
 * and message as arguments but the link from OxtelService::ServiceData, so that data must be
 * filled in before the popup opens. The link button leaves the popup up, while the close button
 * hides it and so reaches OnHideEffects.
 */
#include "account/popups/Popup_CheckServer.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "server/OxtelService.h"

std::string Popup_CheckServer::FormatMessage(std::string message) {
  const std::string_view from = " \r ";
  std::string out;
  // The result is never longer than the input, so one reservation is enough.
  out.reserve(message.size());
  std::size_t pos = 0;
  while (pos < message.size()) {
    // Near the end substr returns fewer than three characters, which can't match, so the tail is
    // copied as it is. In "stop \r now" the match is at 4, pos moves on to 7, and ten characters
    // become eight. A carriage return without a space on both sides stays.
    if (std::string_view(message).substr(pos, from.size()) == from) {
      out.push_back('\n');
      pos += from.size();
    } else {
      out.push_back(message[pos++]);
    }
  }
  return out;
}

void Popup_CheckServer::Init(std::string title, std::string message) {
  _Link = OxtelService::ServiceData.message.stop_link;
  if (_titleTMP) _titleTMP->SetText(std::move(title));
  if (_messageTMP) _messageTMP->SetText(FormatMessage(std::move(message)));
  if (Managers::Instance()) {
    if (!Managers::Scene().IsActiveScene(SceneType::Title)) engine::Time::SetTimeScale(0);
    if (_titleTMP) Managers::Font().SetupFont(*_titleTMP);
    if (_messageTMP) Managers::Font().SetupFont(*_messageTMP);
  }
}

void Popup_CheckServer::MoveURL() {
  // With an empty link the button does nothing.
  if (!_Link.empty()) engine::Application::OpenURL(_Link);
}

void Popup_CheckServer::OnHideEffects() { engine::Application::Quit(); }

void Popup_CheckServer::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_CheckServer, std::tuple<std::string, std::string>>(
      "Init", &Popup_CheckServer::InitPacked);
  PopupFacility::RegisterFactory("Popup_CheckServer", [] {
    popup_layout::PopupLayout layout = popup_layout::MakePopup("CheckServer");
    auto* popup = layout.root->AddComponent<Popup_CheckServer>();
    popup->_titleTMP = engine::Handle<engine::ui::Text>(popup_layout::AddLabel(layout.container, "Txt_Title", {0, 260}));
    popup->_messageTMP = engine::Handle<engine::ui::Text>(
        popup_layout::AddLabel(layout.container, "Txt_Message", {0, 40}, {760, 320}));
    popup_layout::AddButton(layout.container, "Btn_Link", {-160, -240}, "CheckServer_Link",
                           popup_layout::OnPopup(layout.root.get(), &Popup_CheckServer::MoveURL));
    popup_layout::AddButton(layout.container, "Btn_Close", {160, -240}, "Confirm",
                           popup_layout::OnPopup(layout.root.get(), &Popup_CheckServer::Hide));
    return std::move(layout.root);
  });
}
