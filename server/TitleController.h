#pragma once
// The title screen: starts the boot road when the title scene starts (settings, service gate,
// sign-in, loading; see OxtelService.h) and ends it: title music, a 2 s boot sequence, then
// "Touchtostart"; a tap hands over to the town (or to the first customisation on the very first
// start). It also shows the title logo of the language, the version, a development-server mark,
// the loading line and, on the development server, the developer controls.
//
// The boot road starts only once the build's boot settings are loaded in the host (BootSettings).
//
// For the game runner:
//   TitleController::IsReadyToStart()   "Touchtostart" is showing and a tap would start
//   TitleController::PressStart()       the tap (GameStart); false when it would do nothing
//   LoadingController::IsInScene(SceneType::Main)   the town is entered
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class TitleController : public engine::Component {
 public:
  // Scene-set members.
  engine::Handle<engine::ui::Image> _title;
  // Logos by language: Korean, English, Japanese, Chinese (simplified), Chinese (traditional).
  std::vector<std::string> _titleSprites;
  engine::Handle<engine::ui::Text> _serverTMP;
  engine::Handle<engine::ui::Text> _versionTMP;
  engine::Handle<engine::ui::Text> _loadingMessageTMP;
  engine::Handle<engine::ui::Text> _localeTMP;
  engine::Handle<engine::GameObject> _resignObj;
  engine::Handle<engine::GameObject> _testController;
  // The full-screen tap control; shown only while a tap may start the game.
  engine::Handle<engine::GameObject> _startButton;

  template <class V>
  void Visit(V& v) {
    v("_title", _title);
    v("_titleSprites", _titleSprites);
    v("_serverTMP", _serverTMP);
    v("_versionTMP", _versionTMP);
    v("_loadingMessageTMP", _loadingMessageTMP);
    v("_localeTMP", _localeTMP);
    v("_resignObj", _resignObj);
    v("_testController", _testController);
    v("_startButton", _startButton);
  }

  static constexpr float kBootSeconds = 2.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void SetTitleLogo();
  void CheckTermsofUse();
  void StartLoading();
  void Boot(bool changeLocale);
  engine::Routine BootLoop();
  void ReadyToStart();
  void GameStart();
  void CompleteSetting();
  void OnDumpReset();
  engine::Routine DumpReset();
  void OnAuthResign();
  engine::Routine AuthResign();
  void Dev_DumpFailed();

  bool CanStart() const { return _canStart; }
  // The loading line as shown.
  std::string LoadingLine() const;
  int TitleLogoCalls() const { return titleLogoCalls_; }
  int BootCalls() const { return bootCalls_; }
  const engine::tween::SequencePtr& BootSequence() const { return _bootSeq; }

  // The title scene's controller, or null outside the title scene.
  static TitleController* Find();
  static bool IsReadyToStart();
  static bool PressStart();

 private:
  engine::tween::SequencePtr _bootSeq;
  bool _canStart = false;
  int bootCalls_ = 0;
  int titleLogoCalls_ = 0;
};
