#pragma once
// The account deletion popup ("DeleteAccount"): shows a four-digit number drawn anew at each
// opening; the confirm button works only while the input (at most 4 characters) equals it. Confirm
// blocks every touch and asks the server to delete the account ("auth/resign"): on success the
// service's state, the preferences and the cached display texts are wiped and the game goes back to
// the title; on failure the error popup opens with the status and the touch block is lifted again.
#include <array>
#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
class InputField;
}

class Popup_DeleteAccount : public SystemPopup {
 public:
  static constexpr int kDigits = 4;

  Popup_DeleteAccount() : SystemPopup("DeleteAccount") {}

  engine::Handle<engine::ui::Text> _passwordTMP;
  engine::Handle<engine::ui::Text> _enterTMP;
  engine::Handle<engine::ui::Text> _enteredTMP;
  engine::Handle<engine::ui::InputField> _enterField;
  engine::Handle<engine::GameObject> _confirmBtn;
  std::array<std::string, 2> _btns{"Btn_Gray", "Btn_Green"};  // 0 disabled look, 1 enabled look
  std::string _password;

  // Each opening: an empty input of at most 4 characters and a new number.
  void OnEnable() override;
  // Draws a new number, shows it and refreshes the confirm button.
  void Init();
  void CheckCorrectNumber();
  void Confirm();

  // Whether the confirm button takes presses now.
  bool IsConfirmEnabled() const;
  static void Register();

 private:
  bool IsCorrect() const;
};
