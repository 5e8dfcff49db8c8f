#pragma once
// The profile's server-test panel ("UI/Profile/03_Server"): each button fires one game-server call
// with fixed test values and does not wait for it. OnEventApply, ShowWebView and ReadMail do
// nothing. On any server but the development server every button does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class InputField;
}

class Popup_ServerTest : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> _textField;

  void OnClickLogin();
  void OnEventPage();
  void OnEventApply() {}
  void OnClickGetPlayerInfo();
  // Uploads the record kind named in the field; a name of no kind uploads nothing.
  void OnClickDumpSave();
  void OnClickDumpList();
  void OnClickDumpLoad();
  void OnRandomPlayerList();
  void OnUrgent_Notice();
  void OnShowPrimaryAd();
  void OnShowFallbackAd();
  void ShowWebView() {}
  void ShowMailList();
  void SendMail();
  void AllSave();
  void ReadMail() {}

 private:
  std::string Field() const;
};
