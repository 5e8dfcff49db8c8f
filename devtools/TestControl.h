#pragma once
// The server test scene's panel: each button fires one game-server call with fixed test values
// and does not wait for it. OnClickSingleSave and OnClickMailRead do nothing. On any server but the
// development server every button does nothing.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

class TestControl : public engine::Component {
 public:
  engine::Handle<engine::ui::InputField> _textInput;
  engine::Handle<engine::ui::Text> _tmpText;
  engine::Handle<engine::ui::Text> _Text;

  void OnClickLogin();
  void OnClickGetPlayerInfo();
  void OnClickChangePlayerName();
  void OnClickDumpSave();
  void OnClickDumpList();
  void OnClickDumpLoad();
  void OnClickSingleSave() {}
  void OnClickSingGet();
  void OnClickSingMultiSave();
  void OnClickSingAll();
  void OnClickSendMail();
  void OnClickSendMailCustom();
  void OnClickMailList();
  void OnClickMailRead() {}
  void OnClickLogClient();
  void OnClickRankingList();
  void OnClickRankingPut();
  void OnClickRankingSelf();
};
