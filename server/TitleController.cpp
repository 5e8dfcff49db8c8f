/*
 * Drives the title screen from the boot look-up to the change into the game. Init chooses where
 * the boot begins, Boot plays a timed sequence, and the end of that sequence calls ReadyToStart,
 * which opens the start button. GameStart then leads to the customisation popup or the Main scene.
 * _canStart is the gate they share: ReadyToStart opens it, while GameStart, DumpReset and
 * AuthResign close it.
 */
#include "server/TitleController.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "server/AuthLogic.h"
#include "server/BootSettings.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "state/records/Json_Client_Player.h"
#include "engine/text/CaseFolding.h"

namespace {

bool IsDev() { return Managers::Instance() && Managers::Instance()->IsDevServer; }

// A label that is unset or destroyed is skipped. The font is set up only when the registry exists,
// since it comes from there.
void SetLine(const engine::Handle<engine::ui::Text>& label, const std::string& code) {
  if (!label) return;
  label->SetText(TranslateHandler::ReadText(code));
  if (Managers::Instance()) Managers::Font().SetupFont(*label);
}

}  // namespace

// Searches the loaded scenes on every call and keeps no pointer, so callers get null once the
// title is gone and must test for it.
TitleController* TitleController::Find() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  for (engine::Scene* s : e->scenes.LoadedScenes())
    for (const auto& root : s->roots())
      if (TitleController* t = root->GetComponentInChildren<TitleController>()) return t;
  return nullptr;
}

bool TitleController::IsReadyToStart() {
  TitleController* t = Find();
  return t && t->_canStart;
}

bool TitleController::PressStart() {
  TitleController* t = Find();
  if (!t || !t->_canStart) return false;
  t->GameStart();
  return true;
}

std::string TitleController::LoadingLine() const { return _loadingMessageTMP ? _loadingMessageTMP->text() : ""; }

void TitleController::Awake() {
  engine::Handle<TitleController> self(this);
  _bootSeq = engine::tween::MakeSequence();
  _bootSeq->AppendInterval(kBootSeconds);
  _bootSeq->AppendCallback([self] {
    if (self) self->ReadyToStart();
  });
  // Keeps the finished sequence, so that BootLoop and OnDestroy can still use it.
  _bootSeq->SetAutoKill(false);
  _bootSeq->SetTarget(this);
  // Without the pause the wait would count from Awake; it must count from Boot.
  _bootSeq->Pause();
}

void TitleController::OnDestroy() {
  if (_bootSeq) _bootSeq->Kill();
}

void TitleController::Start() {
  if (_testController) _testController->SetActive(false);
  Init();
}

void TitleController::Init() {
  Managers::Init();
  Managers* registry = Managers::Instance();
  // Set before the boot road starts, because IsDev reads it for the server mark and the resign
  // button.
  if (registry && BootSettings::IsLoaded()) registry->IsDevServer = BootSettings::Get().development;
  if (registry)
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("app_title_main_start");
  if (!BootSettings::IsLoaded()) {
    engine::Debug::LogWarning("[Boot] No boot settings loaded: the boot road does not start");
  } else if (engine::PlayerPrefs::GetInt("ChangeLocale") != 0) {
    // A language change resumes at the furthest stage already done: the locale call if the service
    // is initialised, the service start if only the country look-up is done, else the look-up
    // itself.
    if (OxtelService::_isInit) OxtelService::GetOXLocale();
    else if (Setting::init) OxtelService::Init();
    else Setting::Init();
  } else {
    Setting::Init();
  }
  if (_versionTMP) _versionTMP->SetText("Morvantle_" + engine::Application::version());
}

void TitleController::SetTitleLogo() {
  ++titleLogoCalls_;
  const std::string lang = engine::text::ToLowerAscii(Setting::language);
  // English and every language without a branch below use picture 1: "German" becomes "german",
  // matches nothing and stays at 1.
  std::size_t index = 1;
  if (lang == "korean") index = 0;
  else if (lang == "japanese") index = 2;
  else if (lang == "chinesesimplified") index = 3;
  else if (lang == "chinesetraditional") index = 4;
  if (_title) {
    // With too few sprites the present picture stays, and the object is shown all the same.
    if (index < _titleSprites.size()) _title->sprite = _titleSprites[index];
    _title->gameObject()->SetActive(true);
  }
  if (_serverTMP) _serverTMP->SetText(IsDev() ? "DEV" : "");
}

void TitleController::CheckTermsofUse() {
  // Without a stored 1 the version check is not made here; the popup is shown instead.
  if (engine::PlayerPrefs::GetInt("TermsofUse") == 1) {
    OxtelService::CheckGameVersion();
    return;
  }
  if (Managers::Instance()) Managers::UI().ShowPopup("TermsofUse");
}

void TitleController::StartLoading() { SetLine(_loadingMessageTMP, "Loading"); }

void TitleController::Boot(bool) {
  ++bootCalls_;
  if (AudioManager* audio = Managers::Audio()) audio->PlayBGM(Sound::Main);
  StartRoutine(BootLoop());
}

engine::Routine TitleController::BootLoop() {
  // A sequence that is playing is not restarted; a finished one does not play again.
  if (_bootSeq && !_bootSeq->IsPlaying()) _bootSeq->Play();
  co_await engine::NextFrame();
}

void TitleController::ReadyToStart() {
  PlayerLogic::Main_Notice();
  _canStart = true;
  if (_startButton) _startButton->SetActive(true);
  SetLine(_loadingMessageTMP, "Touchtostart");
  if (_localeTMP) {
    _localeTMP->SetText(TranslateHandler::GetLocaleTitle());
    if (Managers::Instance()) Managers::Font().SetupFont(*_localeTMP);
  }
  // Ends a pending language change, so that the next Init takes the ordinary road through
  // Setting::Init.
  engine::PlayerPrefs::SetInt("ChangeLocale", 0);
  if (IsDev() && _resignObj) _resignObj->SetActive(true);
}

void TitleController::GameStart() {
  if (!_canStart) return;
  // Closed before the transition begins, so a second press while it plays does nothing.
  _canStart = false;
  if (_startButton) _startButton->SetActive(false);
  if (_loadingMessageTMP) _loadingMessageTMP->SetText("");
  if (!Managers::Instance()) return;
  Json_Client_Player* player = Managers::Data().PlayerData();
  // A missing player record counts as not a first start and goes on to the Main scene. On a first
  // start the popup opens from the transition's callback and no scene is loaded here.
  if (player && player->IsFirstStart) {
    Managers::UI().PlayTransition(TransitionType::Ink, [] {
      if (Managers::Instance()) Managers::UI().ShowPopup("FirstCustomize");
    }, InkSprite::Pattern_14);
    return;
  }
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_14, nullptr,
                                             [] {});
}

// Each flag is cleared before its action, so it is used once. ChangeLocale goes first: if both
// flags are 1, this call handles the language and AuthResign stays set for the next call.
void TitleController::CompleteSetting() {
  if (engine::PlayerPrefs::GetInt("ChangeLocale") == 1) {
    engine::PlayerPrefs::SetInt("ChangeLocale", 0);
    if (OxtelService::_isInit) OxtelService::GetOXLocale();
    return;
  }
  if (engine::PlayerPrefs::GetInt("AuthResign") == 1) {
    engine::PlayerPrefs::SetInt("AuthResign", 0);
    AuthLogic::OnLogin();
    return;
  }
  OxtelService::Init();
}

void TitleController::OnDumpReset() { StartRoutine(DumpReset()); }

engine::Routine TitleController::DumpReset() {
  // Closing the gate first makes PressStart return false during the reset; ReadyToStart opens it
  // again after three seconds and brings back the button.
  _canStart = false;
  if (_startButton) _startButton->SetActive(false);
  StartLoading();
  if (_resignObj) _resignObj->SetActive(false);
  if (Managers::Instance()) Managers::Data().DumpReset(true);
  co_await engine::WaitSeconds{3.0};
  ReadyToStart();
}

void TitleController::OnAuthResign() { StartRoutine(AuthResign()); }

engine::Routine TitleController::AuthResign() {
  _canStart = false;
  if (_startButton) _startButton->SetActive(false);
  // A boot sequence still waiting would otherwise call ReadyToStart and open the start button
  // before the five seconds are over.
  if (_bootSeq) _bootSeq->Kill();
  StartLoading();
  if (_resignObj) _resignObj->SetActive(false);
  AuthLogic::AuthResign();
  co_await engine::WaitSeconds{5.0};
  ReadyToStart();
}

void TitleController::Dev_DumpFailed() {
  if (IsDev() && _resignObj) _resignObj->SetActive(true);
}
