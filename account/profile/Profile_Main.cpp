/*
 * Fills the profile page from the player record, shows the missions for the next level and carries
 * out the level-up. Init is the full refresh: it calls UpdateMissionProgress, which counts the
 * missions and sets _isLevelUpable, and then CheckLevelupable, which may start the icon's
 * animation. LevelUp relies on that flag, so the count has to be refreshed whenever a mission
 * changes. LevelUpMissionManager owns the mission list and must be rebuilt before the page is.
 */
#include "account/profile/Profile_Main.h"

#include <fmt/format.h>

#include "account/profile/Box_ProfileMission.h"
#include "account/profile/Popup_Profile.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "core/hud/ProfilePortrait.h"
#include "core/hud/UI_Profile.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/levelup/ExpController.h"
#include "server/AuthLogic.h"
#include "server/DataSingleLogic.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

void PlaySound(Sound sound) {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(sound);
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void ShowText(const engine::Handle<engine::ui::Text>& handle, std::string text) {
  if (engine::ui::Text* label = handle.Get()) label->SetText(std::move(text));
}

// The page holds no reference to its popup, so this climbs from the parent to the nearest object
// that carries one. Returns null if no ancestor does.
Popup_Profile* OwnerPopup(const engine::GameObject* page) {
  for (engine::GameObject* go = page ? page->parent() : nullptr; go; go = go->parent())
    if (auto* popup = go->GetComponent<Popup_Profile>()) return popup;
  return nullptr;
}

// A tutorial runs that does not admit a plain touch.
bool TutorialBlocksTouch() {
  const TutorialManager& tutorial = Managers::Tutorial();
  return tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None);
}

}  // namespace

void Profile_Main::OnEnable() { Managers::LevelUpMission().Profile_LevelUp = this; }

void Profile_Main::OnDisable() {
  LevelUpMissionManager& missions = Managers::LevelUpMission();
  // Clears the entry only if it still names this page; another page enabled in the meantime has
  // entered itself there and must stay.
  if (missions.Profile_LevelUp.Get() == this) missions.Profile_LevelUp = nullptr;
}

// The tween loops without end and has auto-kill turned off, so it would not finish by itself and
// has to be killed along with the page.
void Profile_Main::OnDestroy() {
  if (_lvTween) _lvTween->Kill();
  _lvTween.reset();
}

// Can be called again at any time to redraw the page. Without a player record the name and date
// are empty, the level reads 0 and the attendance button is hidden.
void Profile_Main::Init() {
  LevelUpMissionManager& missions = Managers::LevelUpMission();
  missions.Profile_LevelUp = this;
  ChangeProfileImage();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  ShowText(_playerNameTMP, player ? player->Name_Player : std::string());
  ShowText(_playerIDTMP, AuthLogic::CS_ID);
  ShowText(_playerDateTMP, player ? player->FirstAccessDate : std::string());
  ShowText(_playerLvTMP, engine::text::FormatInt(player ? player->Level : 0));
  if (missions.IsMaxLevel) {
    SetActive(_requirePanel, false);
    SetActive(_maxLevelPanel, true);
    ShowText(_requireProgressTMP, "");
    // UpdateMissionProgress is not called on this branch, so a true left from the previous level
    // has to be cleared here, or LevelUp would still go through.
    _isLevelUpable = false;
    if (engine::ui::Image* button = _btnLevelUp.Get()) button->gameObject()->SetActive(false);
  } else {
    SetActive(_requirePanel, true);
    SetActive(_maxLevelPanel, false);
    if (engine::ui::Image* button = _btnLevelUp.Get()) button->gameObject()->SetActive(true);
    UpdateMissionProgress();
    CheckLevelupable();
  }
  CheckNoticeProfileImage();
  // Attendance is offered from level 2 on.
  SetActive(_btnAttendance, player && player->Level > 1);
  for (const auto* label : {&_playerNameTMP, &_playerIDTMP, &_playerDateTMP, &_playerLvTMP})
    if (engine::ui::Text* t = label->Get()) Managers::Font().SetupFont(*t);
}

// Pairs boxes and missions by index. Boxes receive pointers into CurrentMissionList, which hold
// only as long as that list is not rebuilt, so this has to run again after each rebuild. Boxes
// beyond the last mission get null and -1.
void Profile_Main::UpdateMissionProgress() {
  auto& list = Managers::LevelUpMission().CurrentMissionList;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < _missionLists.size(); ++i) {
    Box_ProfileMission* box = _missionLists[i].Get();
    if (!box) continue;
    if (i < n)
      box->Init(&list[i], static_cast<int>(i));
    else
      box->Init(nullptr, -1);
  }
  std::size_t completed = 0;
  for (const LevelUpMissionData& mission : list)
    if (mission.Complete) ++completed;
  for (const auto& segment : _segmentLists) SetActive(segment, false);
  // n missions need n - 1 dividers: with three missions, marks 0 and 1 are shown. The test is
  // written as i + 1 < n because n - 1 would wrap around for an empty list, n being unsigned.
  for (std::size_t i = 0; i + 1 < n && i < _segmentLists.size(); ++i) SetActive(_segmentLists[i], true);
  ShowText(_requireProgressTMP, fmt::format("{0} / {1}", completed, n));
  // With two of three missions completed the fill is about 0.67. An empty list is handled apart,
  // as 0 / 0 would give NaN.
  if (engine::ui::Image* bar = _completeBar.Get())
    bar->fillAmount = n == 0 ? 0.0f : static_cast<float>(completed) / static_cast<float>(n);
  if (engine::ui::Image* bar = _completeableBar.Get())
    bar->fillAmount = Managers::LevelUpMission().GetCompleteableFill();
  // The n > 0 part keeps an empty list from counting as finished, since 0 >= 0 holds.
  _isLevelUpable = n > 0 && completed >= n;
  if (engine::ui::Image* button = _btnLevelUp.Get(); button && _btnSprites.size() >= 2)
    button->sprite = _btnSprites[_isLevelUpable ? 1 : 0];
}

// Only ever turns the effect on; StopEffect is what ends it. The decision comes from the manager's
// own check, not from _isLevelUpable. The tween is created on first use, and later calls just
// resume it, so repeated refreshes do not stack several punches on the icon.
void Profile_Main::CheckLevelupable() {
  if (!Managers::LevelUpMission().CheckLevelUpable()) return;
  if (!_lvTween) {
    if (engine::GameObject* icon = _lvIcon.Get())
      _lvTween = engine::tween::PunchScale(icon->transform(), {0.1f, 0.1f, 0.1f}, 1.0f, 2, 1)
                     ->SetLoops(-1)
                     ->SetAutoKill(false);
  } else {
    _lvTween->Play();
  }
  SetActive(_burstingHeartEffect, true);
}

void Profile_Main::StopEffect() {
  // Rewinding before the kill puts the icon back to its normal scale; a kill alone would leave it
  // at whatever size the punch had reached. The reset makes IsIconPlaying false and lets
  // CheckLevelupable create a new tween.
  if (_lvTween) {
    _lvTween->Pause();
    _lvTween->Rewind();
    _lvTween->Kill();
    _lvTween.reset();
  }
  SetActive(_burstingHeartEffect, false);
}

void Profile_Main::CheckNoticeProfileImage() {
  bool notice = false;
  for (const auto& record : Managers::Data().Client_ProfileImageList)
    if (record && record->Notice == 1) notice = true;
  SetActive(_profileNotice, notice);
}

void Profile_Main::OnLevelUp() {
  PlaySound(Sound::Effect_Button);
  LevelUp();
}

// Does nothing unless the last count found every mission complete and a player record exists. The
// record is changed and saved first, then the level is reported, and only then is the display
// rebuilt.
void Profile_Main::LevelUp() {
  if (!_isLevelUpable) return;
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  const int32_t before = player->Level;
  const int32_t after = before + 1;
  ServerManager* server = Managers::Server();
  // Logged while the record still has the old level; going from 4 to 5 passes "4", "1" and "5".
  if (server)
    server->OnLog("PlayerLvUp", "LvUp1", engine::text::FormatInt(before), "1", engine::text::FormatInt(after),
                  "PlayerLevelUp", false);
  player->Level = after;
  // The bonus waits in the record until it is closed and paid: a quit before reopens it.
  player->LevelUpBonus_Level = after;
  player->LevelUpBonus_Step = 0;
  Managers::Data().Save(StorableDataType::Player, false);
  if (server) server->OnLog("PlayTime", engine::text::FormatInt(after), engine::text::FormatGeneral(player->PlayTime), false);
  // Reads the level from the record, so it must follow the assignment above.
  CheckSendEvent();
  DataSingleLogic::DataSingleSet("PlayerLevel", engine::text::FormatInt(after));
  // The manager goes first, because the page's Init reads IsMaxLevel and CurrentMissionList from
  // it and would otherwise draw the old level's missions.
  Managers::LevelUpMission().Init();
  Init();
  if (ExpController* display = Managers::Game().EXPController.Get()) display->LevelUpComplete();
  if (UI_Profile* card = Managers::UI().Profile.Get()) card->CheckProgressMission();
  Managers::UI().ShowPopup("LevelUpBonus", nullptr);
  // Has to follow Init, which can start the effect again through CheckLevelupable.
  StopEffect();
  // Comes last because hiding the popup may take this page with it.
  if (Popup_Profile* popup = OwnerPopup(gameObject())) popup->Hide();
}

// Raises the level without looking at the missions. Unlike LevelUp it writes no server logs, does
// not set "PlayerLevel", does not refresh the profile card and leaves the popup open; the bonus
// and the analytics event are the same.
void Profile_Main::ForceLevelUp() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->Level += 1;
  player->LevelUpBonus_Level = player->Level;
  player->LevelUpBonus_Step = 0;
  Managers::Data().Save(StorableDataType::Player, false);
  CheckSendEvent();
  Managers::LevelUpMission().Init();
  Init();
  if (ExpController* display = Managers::Game().EXPController.Get()) display->LevelUpComplete();
  Managers::UI().ShowPopup("LevelUpBonus", nullptr);
  StopEffect();
}

// Names the event after the level now in the record: level 5 sends "level_5".
void Profile_Main::CheckSendEvent() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (SDKManager* sdk = Managers::Sdk(); sdk && player) sdk->SendEvent(fmt::format("level_{0}", player->Level), true, true);
}

// Reuses the first inactive box and instantiates a new one only if there is none. The box is
// returned as it is, so the caller must activate it before asking for another, or the same one
// comes back. Returns null if the template yields no box.
Box_ProfileMission* Profile_Main::CreateBox() {
  for (const auto& handle : _missionLists)
    if (Box_ProfileMission* box = handle.Get(); box && !box->gameObject()->activeSelf()) return box;
  engine::GameObject* go = Managers::Resource().Instantiate(_boxPrefab, _requireBoxPanel.Get());
  Box_ProfileMission* box = go ? go->GetComponent<Box_ProfileMission>() : nullptr;
  if (box) _missionLists.emplace_back(box);
  return box;
}

void Profile_Main::OpenEditName() {
  PlaySound(Sound::Effect_Button);
  if (TutorialBlocksTouch()) return;
  Managers::UI().HidePopup("Profile");
  Managers::UI().ShowPopup("Customize", nullptr);
}

void Profile_Main::OnAttendance() {
  PlaySound(Sound::Effect_Button);
  if (TutorialBlocksTouch()) return;
  Managers::UI().ShowPopup("Attendance", nullptr);
}

void Profile_Main::OpenPorifleImage() {
  // Stricter than the two handlers above: any running tutorial blocks it, even one that admits a
  // plain touch.
  if (Managers::Tutorial().IsTutorial) return;
  Managers::UI().ShowPopup("ProfileImage", nullptr);
}

engine::GameObject* Profile_Main::GetTutorialBoxTransform() const {
  return _missionLists.empty() || !_missionLists[0] ? nullptr : _missionLists[0]->gameObject();
}

bool Profile_Main::IsStampAnimationPlaying() const {
  for (const auto& handle : _missionLists)
    if (const Box_ProfileMission* box = handle.Get(); box && box->IsStampActivated()) return true;
  return false;
}

void Profile_Main::ChangeProfileImage() {
  profile_portrait::Show(Managers::Data().Client_ProfileImageList, _spineProfile, _imageProfile, _imageProfileFrame);
}
