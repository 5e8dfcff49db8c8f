#pragma once
// The conversation panel's driver: the current lines and the reading position, typing a word
// every 0.08 s, the pause lines of the tutorial, the choice buttons with the hooks of the
// character talked to, and the one-shot close hooks.
//
// A dialog: Play shows the first line; each Next (a tap on the panel) completes a line being
// typed, shows the next one, stops at a pause line (Pause; Resume shows it) or ends: with
// EnableChooseUI the choice buttons follow (EnableButton; taps on the panel are ignored then),
// otherwise Hide. Hide runs eCloseTalk instead when it is set (the follow-up talk), else closes
// the panel and runs eHided once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "world/dialog/DialogData.h"

class DialogPanel;
namespace engine::ui {
class Canvas;
}

class DialogManager {
 public:
  using Action = std::function<void()>;

  static constexpr float _typingSpeed = 0.08f;
  static constexpr float kButtonEnableSeconds = 0.2f;
  static constexpr const char* kCanvasName = "Canvas - Dialog Panel";
  static constexpr const char* kNoLinesWarning = "대사가 없습니다.";

  DialogManager() = default;
  DialogManager(const DialogManager&) = delete;
  DialogManager& operator=(const DialogManager&) = delete;
  // The typing routine writes into this object: it stops with it.
  ~DialogManager();

  // ---- Lines
  // The lines to play, in order (greetings, talks and the tutorial fill them).
  std::vector<DialogData> CurrentDialogs;
  // The last greeting loaded by DialogController::Greet.
  std::vector<DialogData> FirstGreetingDialogs;
  engine::Handle<DialogPanel> Panel;
  engine::Handle<engine::ui::Canvas> DialogCanvas;

  // ---- Hooks of the character talked to
  Action eGossip, eShowPlacementArea, ePresent, eDelivery, eShowPopup, eSuddenMission, eManagement, eExpel, eTravel,
      eCancled;
  // Runs 0.2 s after the choice buttons appear.
  Action eButtonEnabled;
  // When set, closing the dialog runs it (once) instead of closing.
  Action eCloseTalk;
  // Runs once after the dialog has closed.
  Action eHided;
  // The choice buttons follow the last line instead of closing.
  bool EnableChooseUI = false;

  void Play();
  void Next();
  void Resume();
  void Skip();
  void Pause();
  void SetCanvasLayer(int layer);
  void Hide();

  // ---- Choice handlers
  void Gossip();
  void Present();
  void Delivery();
  void ShowPopup();
  void SuddenMission();
  void Management();
  void ShowManagement();
  void HideManagement();
  void ShowExpelPopup();
  void Expel();
  void Travel();
  void Cancle();
  void ResidentReward();
  void ResidentLevelUp();
  // Forgets the choice state: EnableChooseUI and the hooks but eManagement, eExpel, eTravel,
  // eCloseTalk and eHided.
  void Clear();

  void EnableButton();
  void DisableButton();
  void SkipTyping();

  bool IsTyping() const { return _isTyping; }
  bool IsButtonEnabled() const { return _isButtonEnabled; }
  int CurrentDialogIndex() const { return _currentDialogIndex; }
  int DialogIndex() const { return _dialogIndex; }
  int SpeakerIndex() const { return _speakerIndex; }
  const std::vector<std::string>& DialogCharacterList() const { return _dialogCharacterList; }

 private:
  void SetDialog(const DialogData& line);
  void StartTyping();
  void EndTyping();
  engine::Routine TypingRoutine(std::string text);
  void MirrorTutorialEmotion(const DialogData& line);
  static void PlayOnFigure(const std::string& character, const std::string& animName, bool loop);
  static bool InTutorial();

  engine::RoutineHandle _typingRoutine;
  bool _isTyping = false;
  bool _isButtonEnabled = false;
  int _currentDialogIndex = 0;
  int _dialogIndex = 0;
  int _speakerIndex = 0;
  std::vector<std::string> _dialogCharacterList;
};
