/*
 * Plays a list of dialog lines on the panel and hands control to the hooks of the character talked
 * to. Next is the hub: depending on state it ignores the tap, completes the typed line, pauses,
 * shows a line, opens the choice buttons or closes. SetDialog prepares the speaker's side of the
 * panel, then a routine appends the text word by word until EndTyping writes the whole line. The
 * panel is reached through a handle checked at each use, so the reading state advances even
 * without one. Choice handlers disable the buttons before a hook runs, except Expel and Travel,
 * which leave that to Hide.
 */
#include "world/DialogManager.h"

#include <sstream>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/CharacterController.h"
#include "world/characters/SpineAnim.h"
#include "world/characters/SpineController.h"
#include "world/dialog/DialogPanel.h"
#include "world/npc/NPC.h"

namespace {

constexpr float kCloseFocusSeconds = 0.25f;
constexpr float kCloseFocusSize = 18;
// The NPC that never mirrors a tutorial emotion.
constexpr const char* kSkippedNpc = "NPC_004";

// Splits at single spaces and keeps empty words, so "a  b" gives "a", "" and "b". The typing
// routine adds a space after each word, which reproduces the double space.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word is
      // collected.
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  words.push_back(std::move(word));
  return words;
}

}  // namespace

DialogManager::~DialogManager() { DeferredCallHelper::StopRoutine(_typingRoutine); }

bool DialogManager::InTutorial() { return Managers::Tutorial().IsTutorial; }

void DialogManager::Play() {
  if (CurrentDialogs.empty()) {
    engine::Debug::LogWarning(kNoLinesWarning);
    return;
  }
  // Only the position is reset; the Pause flags used up by an earlier run stay cleared in
  // CurrentDialogs.
  _dialogIndex = 0;
  Next();
  if (DialogPanel* panel = Panel.Get()) panel->Show();
  Managers::UI().HideCameraUI();
  if (InTutorial()) {
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
    tutorial.SetTutorialSkip(true);
  }
}

void DialogManager::Next() {
  // The order of these checks matters: visible choice buttons block everything, and a line being
  // typed is completed before the end of the list is considered, so the last line can still be
  // read in full.
  if (_isButtonEnabled) return;
  if (_isTyping) {
    SkipTyping();
    return;
  }
  const int count = static_cast<int>(CurrentDialogs.size());
  if (_dialogIndex >= count) {
    if (EnableChooseUI) EnableButton();
    else Hide();
    return;
  }
  DialogData& line = CurrentDialogs[static_cast<std::size_t>(_dialogIndex)];
  if (line.Pause) {
    // The flag is cleared but _dialogIndex stays, so the Next called by Resume finds the same line
    // without its pause and shows it.
    line.Pause = false;
    Pause();
    return;
  }
  SetDialog(line);
  if (DialogPanel* panel = Panel.Get()) panel->ShowSpeaker(_speakerIndex);
  Managers::Tutorial().CheckTutorialClear(line.TutorialContent);
  // _currentDialogIndex is the line on screen, _dialogIndex the one to show next. After the first
  // line of three they are 0 and 1. StartTyping reads the former, so it must be set first.
  _currentDialogIndex = _dialogIndex;
  StartTyping();
  if (InTutorial()) {
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.HideGuideText();
    tutorial.HideTouchGuide(false);
    const bool last = _dialogIndex + 1 >= count;
    const DialogData& following = CurrentDialogs[static_cast<std::size_t>(last ? _dialogIndex : _dialogIndex + 1)];
    tutorial.SetTutorialSkip(following.Pause ? false : !last);
  }
  ++_dialogIndex;
}

void DialogManager::Resume() {
  Next();
  if (DialogPanel* panel = Panel.Get()) panel->Show();
}

void DialogManager::Skip() {
  // A line still being typed is passed over too: Resume then shows the pause line itself.
  DeferredCallHelper::StopRoutine(_typingRoutine);
  _isTyping = false;
  const int count = static_cast<int>(CurrentDialogs.size());
  for (int i = 0; i < count; ++i) {
    DialogData& line = CurrentDialogs[static_cast<std::size_t>(i)];
    if (line.Pause) {
      line.Pause = false;
      _dialogIndex = i;
      Pause();
      return;
    }
    Managers::Tutorial().CheckTutorialClear(line.TutorialContent);
    _dialogIndex = i + 1;
  }
  // Without a pending pause the panel closes here directly and not through Hide, so eCloseTalk and
  // eHided do not run and stay set.
  if (DialogPanel* panel = Panel.Get()) panel->Hide();
  Managers::Tutorial().NextTutorial(false);
}

void DialogManager::Pause() {
  if (DialogPanel* panel = Panel.Get()) panel->Hide();
  Managers::Tutorial().NextTutorial(false);
}

void DialogManager::SetCanvasLayer(int layer) {
  // The canvas is looked up by name only while the handle is empty, which happens on first use and
  // again after the canvas object is gone.
  if (!DialogCanvas)
    if (engine::GameObject* go = engine::GameObject::FindGlobal(kCanvasName))
      DialogCanvas = engine::Handle<engine::ui::Canvas>(go->GetComponent<engine::ui::Canvas>());
  if (engine::ui::Canvas* canvas = DialogCanvas.Get()) canvas->sortingOrder = layer;
}

void DialogManager::SetDialog(const DialogData& line) {
  // Any index other than 1 falls back to side 0, which keeps the access to Speakers in range.
  _speakerIndex = line.SpeakerIndex == 1 ? 1 : 0;
  DialogPanel* panel = Panel.Get();
  DialogPanel::Speaker* speaker = panel ? &panel->Speakers[static_cast<std::size_t>(_speakerIndex)] : nullptr;
  if (speaker) {
    const bool hidden = line.TutorialContent == "Tutorial_01_Content_00" || line.TutorialContent == "Tutorial_13_Content_02";
    if (engine::ui::Text* name = speaker->NameTMP.Get()) {
      name->SetText(hidden ? "???" : line.Name);
      Managers::Font().SetupFont(*name);
    }
    if (engine::ui::Text* text = speaker->DialogueTMP.Get()) {
      // The label must start empty because TypingRoutine appends to whatever text it holds.
      text->SetText("");
      Managers::Font().SetupFont(*text);
    }
    if (engine::GameObject* arrow = speaker->Arrow.Get()) arrow->SetActive(false);
  }
  // A line without a character keeps the name set above and leaves the portrait and the figures in
  // the scene untouched.
  if (line.Character.empty()) return;
  // An emotion name that is not recognised plays as Talk.
  const SpineAnim emotion = SpineAnimFromName(line.Emotion).value_or(SpineAnim::Talk);
  if (speaker) {
    if (SpineController* portrait = speaker->CharSpine.Get()) {
      portrait->ChangeSkeletonAsset("Character", line.Character);
      portrait->DialogAnimation(emotion);
    }
    if (engine::ui::Text* name = speaker->NameTMP.Get()) {
      // The names chosen by the player replace the line's own Name, so this has to follow the
      // first SetText.
      if (const Json_Client_Player* player = Managers::Data().PlayerData()) {
        if (line.Character == "Player") name->SetText(player->Name_Player);
        else if (line.Character == "Partner") name->SetText(player->Name_Partner);
      }
    }
  }
  if (InTutorial()) MirrorTutorialEmotion(line);
}

void DialogManager::MirrorTutorialEmotion(const DialogData& line) {
  // Each character is entered once, and only the line that enters it changes the figure. The list
  // also tells Hide which figures to return to idle.
  for (const std::string& c : _dialogCharacterList)
    if (c == line.Character) return;
  _dialogCharacterList.push_back(line.Character);
  const SpineAnim emotion = SpineAnimFromName(line.Emotion).value_or(SpineAnim::Talk);
  for (const auto& h : Managers::Character().CharacterList)
    if (CharacterController* c = h.Get(); c && c->CharacterName == line.Character) {
      if (SpineController* spine = c->Spine()) spine->DialogAnimation(emotion);
      // The first figure with a matching name ends the search, even if it has no spine; NPCList is
      // tried only when no walking character matches.
      return;
    }
  for (const auto& h : Managers::Character().NPCList)
    if (NPC* npc = h.Get(); npc && npc->CharName() == line.Character && npc->gameObject()->name() != kSkippedNpc) {
      if (SpineController* spine = npc->Spine()) spine->DialogAnimation(emotion);
      return;
    }
}

void DialogManager::PlayOnFigure(const std::string& character, const std::string& animName, bool loop) {
  for (const auto& h : Managers::Character().CharacterList)
    if (CharacterController* c = h.Get(); c && c->CharacterName == character) {
      if (SpineController* spine = c->Spine()) spine->PlayAnimationByName(animName, loop);
      return;
    }
  // The same NPC is passed over here as in MirrorTutorialEmotion, so a figure that was never given
  // an emotion is not reset either.
  for (const auto& h : Managers::Character().NPCList)
    if (NPC* npc = h.Get(); npc && npc->CharName() == character && npc->gameObject()->name() != kSkippedNpc) {
      if (SpineController* spine = npc->Spine()) spine->PlayAnimationByName(animName, loop);
      return;
    }
}

// ---- typing

void DialogManager::StartTyping() {
  _isTyping = true;
  // A routine left running would append its words to the same label, mixing two lines.
  DeferredCallHelper::StopRoutine(_typingRoutine);
  const std::string text = CurrentDialogs[static_cast<std::size_t>(_currentDialogIndex)].Dialogue;
  _typingRoutine = DeferredCallHelper::StartRoutine(TypingRoutine(text));
}

// The text is taken by value: the coroutine's frame owns its copy across the waits, even if
// CurrentDialogs is refilled meanwhile.
engine::Routine DialogManager::TypingRoutine(std::string text) {
  for (const std::string& word : Words(text)) {
    if (DialogPanel* panel = Panel.Get())
      if (engine::ui::Text* label = panel->Speakers[static_cast<std::size_t>(_speakerIndex)].DialogueTMP.Get())
        label->SetText(label->text() + word + " ");
    if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Text);
    co_await engine::WaitSeconds{_typingSpeed};
  }
  EndTyping();
}

void DialogManager::SkipTyping() {
  DeferredCallHelper::StopRoutine(_typingRoutine);
  EndTyping();
}

void DialogManager::EndTyping() {
  _isTyping = false;
  // CurrentDialogs is public and may have been replaced by a shorter list since the line was
  // shown; with index 4 and two lines left, only the typing flag is reset.
  if (_currentDialogIndex < 0 || _currentDialogIndex >= static_cast<int>(CurrentDialogs.size())) return;
  DialogPanel* panel = Panel.Get();
  if (!panel) return;
  DialogPanel::Speaker& speaker = panel->Speakers[static_cast<std::size_t>(_speakerIndex)];
  // Writing the whole line serves both endings: it fills in the words a skip left out and drops
  // the trailing space of a line typed to its end.
  if (engine::ui::Text* label = speaker.DialogueTMP.Get())
    label->SetText(CurrentDialogs[static_cast<std::size_t>(_currentDialogIndex)].Dialogue);
  if (engine::GameObject* arrow = speaker.Arrow.Get()) arrow->SetActive(true);
}

// ---- choice buttons

void DialogManager::EnableButton() {
  // From here Next returns at once, until DisableButton resets the flag.
  _isButtonEnabled = true;
  if (DialogPanel* panel = Panel.Get()) {
    // A choice is offered only if its hook is set. With just eGossip and eTravel set, the player
    // sees those two and the cancel button, which needs no hook.
    panel->SetButton(DialogPanel::GossipBtn, static_cast<bool>(eGossip));
    panel->SetButton(DialogPanel::PresentBtn, static_cast<bool>(ePresent));
    panel->SetButton(DialogPanel::DeliveryBtn, static_cast<bool>(eDelivery));
    panel->SetButton(DialogPanel::ShowPopupBtn, static_cast<bool>(eShowPopup));
    panel->SetButton(DialogPanel::SuddenMissionBtn, static_cast<bool>(eSuddenMission));
    panel->SetButton(DialogPanel::ManagementBtn, static_cast<bool>(eManagement));
    panel->SetButton(DialogPanel::TravelBtn, static_cast<bool>(eTravel));
    panel->SetButton(DialogPanel::CancleBtn, true);
    panel->SetButton(DialogPanel::ShowPlacementAreaBtn, false);
    panel->SetButton(DialogPanel::CancleManagementBtn, false);
    panel->SetButton(DialogPanel::ExpelBtn, false);
  }
  DeferredCallHelper::DelayCallBack(
      kButtonEnableSeconds,
      [] {
        // The callback fetches the manager when it runs instead of capturing this, and reads
        // eButtonEnabled only then, so a Clear during the delay drops the hook.
        DialogManager& dialog = Managers::Dialog();
        if (dialog.eButtonEnabled) dialog.eButtonEnabled();
        TutorialManager& tutorial = Managers::Tutorial();
        if (!tutorial.ContainsKey(TutorialKey::InviteResident)) return;
        tutorial.HideGuideText();
        tutorial.HideTouchGuide(false);
        DialogPanel* panel = dialog.Panel.Get();
        engine::GameObject* present = panel ? panel->Button(DialogPanel::PresentBtn) : nullptr;
        if (!present) return;
        tutorial.ShowTouchGuide(present, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Left);
        tutorial.ShowGuideTextWithAnchor(present->transform().position() + engine::Vector3{-500, 350, 0}, 215);
      },
      true);
}

void DialogManager::DisableButton() {
  _isButtonEnabled = false;
  if (DialogPanel* panel = Panel.Get())
    for (int i = 0; i < DialogPanel::kButtonCount; ++i) panel->SetButton(static_cast<DialogPanel::ButtonId>(i), false);
}

void DialogManager::Gossip() {
  if (InTutorial()) return;
  // The buttons go first because Next ignores calls while they are enabled; a hook that starts new
  // lines with Play would show none.
  DisableButton();
  // Reset before the hook, so a hook that wants the choice buttons after its own lines can set it
  // again.
  EnableChooseUI = false;
  if (Action hook = eGossip) hook();
}

namespace {
// Present, delivery, show-popup and sudden mission: the panel hides and the hook takes over.
void HandOver(DialogManager& dialog, const DialogManager::Action& hook) {
  if (DialogPanel* panel = dialog.Panel.Get()) panel->Hide();
  dialog.DisableButton();
  // Runs a copy, because the hook may reassign or clear the very member it was called from, which
  // would destroy the function while it executes.
  if (DialogManager::Action run = hook) run();
  // Clear comes after the hook, so choice hooks set by the hook itself are dropped; eCloseTalk and
  // eHided survive.
  dialog.Clear();
}
}  // namespace

void DialogManager::Present() { HandOver(*this, ePresent); }
void DialogManager::Delivery() { HandOver(*this, eDelivery); }
void DialogManager::ShowPopup() { HandOver(*this, eShowPopup); }
void DialogManager::SuddenMission() { HandOver(*this, eSuddenMission); }

void DialogManager::Management() {
  if (InTutorial()) return;
  if (DialogPanel* panel = Panel.Get()) panel->SetManagement(true);
  DisableButton();
  if (Action hook = eManagement) hook();
}

void DialogManager::ShowManagement() {
  if (DialogPanel* panel = Panel.Get()) {
    panel->SetButton(DialogPanel::ExpelBtn, true);
    panel->SetButton(DialogPanel::CancleManagementBtn, true);
  }
}

void DialogManager::HideManagement() {
  if (DialogPanel* panel = Panel.Get()) panel->SetManagement(false);
  DisableButton();
  // Rebuilds the choices from the hooks and also starts the delayed callback again, so
  // eButtonEnabled runs once more if still set.
  EnableButton();
}

void DialogManager::ShowExpelPopup() { Managers::UI().ShowPopup("ResidentExpelConfirm"); }

void DialogManager::Expel() {
  // The hook runs before Hide, so it can set eCloseTalk to continue with another talk instead of
  // closing.
  if (Action hook = eExpel) hook();
  Hide();
}

void DialogManager::Travel() {
  if (Action hook = eTravel) hook();
  Hide();
}

void DialogManager::Cancle() {
  if (InTutorial()) return;
  EnableChooseUI = false;
  DisableButton();
  if (Action hook = eCancled) hook();
}

void DialogManager::ResidentReward() {
  // Closes the panel without the other steps of Hide: the camera stays as it is, the tutorial does
  // not advance, and eCloseTalk and eHided are left set.
  if (DialogPanel* panel = Panel.Get()) panel->Hide();
  DisableButton();
  Clear();
}

void DialogManager::ResidentLevelUp() { ResidentReward(); }

void DialogManager::Clear() {
  EnableChooseUI = false;
  eButtonEnabled = nullptr;
  eGossip = nullptr;
  eShowPlacementArea = nullptr;
  ePresent = nullptr;
  eDelivery = nullptr;
  eShowPopup = nullptr;
  eCancled = nullptr;
  eSuddenMission = nullptr;
}

void DialogManager::Hide() {
  if (eCloseTalk) {
    // The hook is taken out and the member emptied before the call, so the talk can end in Hide
    // again, or set a new eCloseTalk, without repeating itself.
    Action talk = std::move(eCloseTalk);
    eCloseTalk = nullptr;
    talk();
    return;
  }
  for (const std::string& c : _dialogCharacterList) PlayOnFigure(c, "Idle_1", true);
  if (DialogPanel* panel = Panel.Get()) panel->Hide();
  DisableButton();
  Clear();
  if (Managers::Scene().CurrentSceneType == SceneType::Main) {
    if (CameraController* camera = Managers::Game().Camera.Get())
      camera->Focus(camera->transform().position(), kCloseFocusSeconds, kCloseFocusSize);
    Managers::UI().ShowCameraUI();
  }
  if (InTutorial()) Managers::Tutorial().NextTutorial(false);
  if (eHided) {
    // Runs last, after Clear, so a next dialog prepared here keeps its hooks.
    Action hided = std::move(eHided);
    eHided = nullptr;
    hided();
  }
}
