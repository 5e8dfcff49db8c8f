/*
 * Switches between the profile and options pages and guards how the popup opens and closes.
 * SelectPanel hides the panels, then the Perform methods make or reuse the wanted one through
 * GetPanel. During a tutorial, CheckTutorial points at the mission box, a stamped mission calls
 * TutorialHide, and the key added there lets OnHide close the popup and move the tutorial on. A
 * package callback left meanwhile is run by Hide.
 */
#include "account/profile/Popup_Profile.h"

#include "account/profile/ProfileCategory.h"
#include "account/profile/Profile_Main.h"
#include "account/profile/Profile_Option.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"

namespace {

void PlaySound(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

constexpr engine::Vector3 kNoOffset{0, 0, 0};

void PointAt(engine::GameObject* target, int guideText, engine::Vector3 textAt) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.ShowTouchGuide(target, 1, 1, kNoOffset.x, kNoOffset.y, "", false, true, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithAnchor(textAt, guideText);
}

}  // namespace

void Popup_Profile::OnEnable() {
  SystemPopup::OnEnable();
  // ForcedHide closes without running the callback, so one left over is dropped here.
  _packageCallback = nullptr;
  // Called directly because OnSelectPanel would ignore tab 0 if it was the last one open.
  SelectPanel(0);
  StartRoutine(DelayedTutorialCheck());
}

engine::Routine Popup_Profile::DelayedTutorialCheck() {
  Managers::Game().SetIsTouchBlock(true);
  co_await engine::WaitSeconds{0.55};
  Managers::Game().SetIsTouchBlock(false);
  // SelectPanel(0) has run by now, so the page with the mission box has had its chance to be made.
  CheckTutorial();
}

void Popup_Profile::SelectPanel(int category) {
  // The old tab is released before the new one is chosen. A number outside the list leaves no tab
  // selected.
  if (ProfileCategory* current = _curCategory.Get()) current->Deseleted();
  _curCategory = {};
  if (category >= 0 && static_cast<std::size_t>(category) < _profileCategories.size()) {
    _curCategory = _profileCategories[category];
    if (ProfileCategory* next = _curCategory.Get()) next->Selected();
  }
  if (Profile_Main* p = _profilePanel.Get()) p->gameObject()->SetActive(false);
  if (Profile_Option* o = _optionPanel.Get()) o->gameObject()->SetActive(false);
  if (engine::GameObject* c = _cheatPanel.Get()) c->SetActive(false);
  if (engine::GameObject* s = _serverPanel.Get()) s->SetActive(false);
  // Other numbers show no panel here.
  if (category == 1)
    PerformOption();
  else if (category == 0)
    PerformProfile();
  _curCategoryNum = category;
  // Comes after the panels are made, so the labels of a new panel are covered too.
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Profile::OnSelectPanel(int category) {
  if (Managers::Tutorial().IsTutorial || category == _curCategoryNum) return;
  PlaySound(Sound::Effect_Button);
  SelectPanel(category);
}

engine::GameObject* Popup_Profile::GetPanel(const std::string& name) {
  engine::GameObject* panel = Managers::Resource().Instantiate("UI/Profile/" + name, _panelView.Get());
  // On a failure the caller's handle stays empty, so the next selection tries again.
  if (!panel) return nullptr;
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalPosition({0, 0, 0});
  panel->SetActive(true);
  popup_layout::RefreshLabels(panel);
  return panel;
}

void Popup_Profile::PerformProfile() {
  if (!_profilePanel) {
    engine::GameObject* panel = GetPanel("00_Profile");
    if (panel) _profilePanel = engine::Handle<Profile_Main>(panel->GetComponent<Profile_Main>());
  }
  Profile_Main* page = _profilePanel.Get();
  if (!page) return;
  page->gameObject()->SetActive(true);
  // Runs at every showing, not only when the page is made.
  page->Init();
}

void Popup_Profile::PerformOption() {
  if (!_optionPanel) {
    engine::GameObject* panel = GetPanel("01_Option");
    if (panel) _optionPanel = engine::Handle<Profile_Option>(panel->GetComponent<Profile_Option>());
  }
  Profile_Option* options = _optionPanel.Get();
  if (!options) return;
  options->gameObject()->SetActive(true);
  options->Init();
  PlayerLogic::Main_Notice();
}

// The developer panels exist only on the development server.
void Popup_Profile::PerformCheat() {
  if (!Managers::Instance() || !Managers::Instance()->IsDevServer) return;
  if (!_cheatPanel) _cheatPanel = engine::Handle<engine::GameObject>(GetPanel("02_Cheat"));
  if (engine::GameObject* panel = _cheatPanel.Get()) panel->SetActive(true);
}

void Popup_Profile::PerformServer() {
  if (!Managers::Instance() || !Managers::Instance()->IsDevServer) return;
  if (!_serverPanel) _serverPanel = engine::Handle<engine::GameObject>(GetPanel("03_Server"));
  if (engine::GameObject* panel = _serverPanel.Get()) panel->SetActive(true);
}

void Popup_Profile::PopupDemo() {
  // Hide runs a waiting package callback first, so "Demoplay" is asked for after it.
  Hide();
  Managers::UI().ShowPopup("Demoplay", nullptr);
}

void Popup_Profile::CheckTutorial() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.IsTutorial) return;
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
  Profile_Main* page = _profilePanel.Get();
  PointAt(page ? page->GetTutorialBoxTransform() : nullptr, 114, {-245, 60, 0});
}

void Popup_Profile::TutorialHide() {
  TutorialManager& tutorial = Managers::Tutorial();
  // Without this key OnHide refuses to close during a tutorial, so it is added before the guide
  // points at the close button.
  tutorial.AddKey(TutorialKey::HidePopup);
  PointAt(_hideBtn.Get(), 115, {240, 280, 0});
}

void Popup_Profile::OnHide() {
  if (Profile_Main* page = _profilePanel.Get(); page && page->IsStampAnimationPlaying()) return;
  PlaySound(Sound::Effect_Button);
  TutorialManager& tutorial = Managers::Tutorial();
  // Read once before Hide, so the check and the step onward below act on the same answer.
  const bool tutorialRuns = tutorial.IsTutorial;
  if (tutorialRuns && !tutorial.ContainsKeyByTouch(TutorialKey::HidePopup)) return;
  Hide();
  if (tutorialRuns) {
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
    tutorial.NextTutorial(false);
  }
}

void Popup_Profile::Hide() {
  if (_isHide) return;
  // Set before the closing work, so a call back into Hide from there returns at once.
  _isHide = true;
  Managers::UI().HidePopup("Profile");
  if (_packageCallback) {
    const std::function<void()> callback = std::move(_packageCallback);
    // A moved-from std::function is left in an unspecified state, so the member is cleared by hand
    // before the call.
    _packageCallback = nullptr;
    callback();
  }
}

void Popup_Profile::ForcedHide() { Managers::UI().HidePopup("Profile"); }
