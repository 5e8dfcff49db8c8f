/*
 * Fills two profile cards, the player's own and that of a visited player. The own card reads
 * DataManager and LevelUpMissionManager, the visited one the static records of PlayerLogic, and
 * both use the same text and portrait helpers. Start fills a card once; later changes show only
 * when the matching method is called again.
 */
#include "core/hud/UI_Profile.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "core/hud/ProfilePortrait.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "state/records/Json_Client_Player.h"
#include "world/characters/SpineController.h"

namespace {

// An unset label is skipped, so a card may leave out a text. The font is set up after the new text
// is in place.
void ShowText(const engine::Handle<engine::ui::Text>& handle, std::string text) {
  engine::ui::Text* label = handle.Get();
  if (!label) return;
  label->SetText(std::move(text));
  Managers::Font().SetupFont(*label);
}

}  // namespace

void UI_Profile::Awake() {
  UI_Button::Awake();
  Managers::UI().Profile = this;
}

void UI_Profile::Start() {
  SetName();
  ChangeProfileImage();
  CheckProgressMission();
  CheckNotice();
}

// Applies the tutorial test by key only; a press in TryShowPopup asks the stricter question of
// whether the key is admitted by touch.
void UI_Profile::Enable() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::LevelUp)) return;
  gameObject()->SetActive(true);
}

void UI_Profile::SetName() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a player row the label is emptied rather than left with its old name.
  ShowText(_name, player ? player->Name_Player : std::string());
}

void UI_Profile::ChangeProfileImage() {
  profile_portrait::Show(Managers::Data().Client_ProfileImageList, _spineProfile, _imageProfile, _frameProfile);
}

// Redraws the whole bar from the current mission list. With 4 missions, 1 of them complete, three
// dividers show and _missionProgress fills to 0.25.
void UI_Profile::CheckProgressMission() {
  const LevelUpMissionManager& missions = Managers::LevelUpMission();
  // All dividers go off first, since the new list may be shorter than the one drawn before.
  for (const auto& segment : _segmentLists)
    if (engine::GameObject* s = segment.Get()) s->SetActive(false);
  // At the maximum level the dividers stay off and both fills keep the values they had.
  if (missions.IsMaxLevel) return;
  const auto& list = missions.CurrentMissionList;
  const std::size_t n = list.size();
  std::size_t completed = 0;
  for (const LevelUpMissionData& mission : list)
    if (mission.Complete) ++completed;
  // n missions need n - 1 dividers. Writing i + 1 < n avoids n - 1, which would wrap round to a
  // huge unsigned number for an empty list. Missions beyond the placed dividers get none.
  for (std::size_t i = 0; i + 1 < n && i < _segmentLists.size(); ++i)
    if (engine::GameObject* s = _segmentLists[i].Get()) s->SetActive(true);
  // No missions at all read as an empty bar (not a division by zero).
  if (engine::ui::Image* fill = _missionProgress.Get())
    fill->fillAmount = n == 0 ? 0.0f : static_cast<float>(static_cast<double>(completed) / static_cast<double>(n));
  if (engine::ui::Image* fill = _completeableProgress.Get()) fill->fillAmount = missions.GetCompleteableFill();
}

void UI_Profile::CheckNotice() {
  const LevelUpMissionManager& missions = Managers::LevelUpMission();
  // The tests stop at the first that holds, so the later ones must not be relied on to run.
  const bool notice = CheckProfileImages() || missions.CheckMissionCompletable() || missions.CheckLevelUpable();
  if (engine::GameObject* badge = _profileNotice.Get()) badge->SetActive(notice);
  // The level-up page, if there is one, is told by message name, so renaming its handler means
  // changing this string too.
  if (engine::GameObject* page = Managers::LevelUpMission().Profile_LevelUp.gameObject())
    page->SendMessage("CheckNoticeProfileImage");
}

bool UI_Profile::CheckProfileImages() const {
  for (const auto& record : Managers::Data().Client_ProfileImageList)
    if (record && record->Notice == 1) return true;
  return false;
}

// Moves each record from Notice 1 to 2, which CheckProfileImages no longer counts, and saves the
// list. The badge itself changes only at the next CheckNotice.
void UI_Profile::ConfirmNoticeProfileImage() {
  for (const auto& record : Managers::Data().Client_ProfileImageList)
    if (record && record->Notice == 1) record->Notice = 2;
  Managers::Data().Save(StorableDataType::ProfileImage, false);
}

void UI_Profile::TryShowPopup() {
  if (engine::Input::touchCount() > 1) return;
  // The sound comes before the tutorial test, so a press the tutorial refuses is still heard.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::LevelUp)) return;
  ShowPopup();
  // Reached only once the popup has been asked for, so refused presses don't count towards the
  // mission report.
  Managers::Mission().ReceiveReport("Check_Profile", 1);
}

// ---- the visited player's card

void UI_OtherProfile::Start() {
  SetName();
  ChangeProfileImage();
  CheckLevel();
}

void UI_OtherProfile::SetName() {
  const auto& player = PlayerLogic::OtherPlayer_PlayerData;
  ShowText(_name, player ? player->Name_Player : std::string());
}

void UI_OtherProfile::ChangeProfileImage() {
  profile_portrait::Show(PlayerLogic::OtherPlayer_ProfileImage, _spineProfile, _imageProfile, _frameProfile);
}

void UI_OtherProfile::CheckLevel() {
  const auto& player = PlayerLogic::OtherPlayer_PlayerData;
  // Without a visited player's record the level reads "0".
  ShowText(_levelTMP, fmt::format("{0}", player ? player->Level : 0));
}
