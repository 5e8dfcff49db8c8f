#pragma once
// The cheat panel ("Cheat", development server only): buttons that change the player state
// directly and open feature popups for testing. Every grant carries the cause "Cheat" (diamonds:
// the reason code "Cheat_Diamond"). On any other server each operation does nothing.
#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"

namespace engine::ui {
class Text;
class InputField;
}  // namespace engine::ui

class Popup_Cheat : public SystemPopup {
 public:
  static constexpr int kMaxLevel = 20;
  static constexpr int kMaxGachaLevel = 20;
  static constexpr float kDefaultBusSeconds = 15;

  Popup_Cheat() : SystemPopup("Cheat") {}

  engine::Handle<engine::ui::Text> _chCodeTMP;
  engine::Handle<engine::ui::InputField> _bustimeTMP;

  void OnEnable() override;
  using PopupBase::OnHide;

  void _OnShowPopup(const std::string& name);
  void _OnEventCurrencyInMerge(const std::string& eventCode);
  void _OnDecoPoint();
  void _OnAllCollectFriend();
  void _OnCookwareLevel();
  void _OnLevelDown();
  void _OnResetCustomize();
  void _OnOffAutoAD();
  void ResetMoney();
  void ShowMeTheMoney();
  void TutorialClear();
  void MissionClear();
  void GetFurniture();
  void GetStuff();
  void IncreasePresentCount();
  void GainMaxEXP();
  void GainCostume();
  void _HalfGainCostume();
  void Reboot();
  void UI_ON_OFF();
  void Set_FPS(int fps);
  void SetupTestMode();
  void ChangeBusTime();
  void GetAllCeleb();
  void GetAllSpecialMerchant();
  // Obstacle markers under the furniture shown or hidden.
  void ShowAndHideObstacle();
  void GuideAllClear();
  void GuideInit();
  void _GuideSkip();
  void AchievmentClear();
  void OnAchievmentComplete();
  void OnCookwareAllDeco();
  void Review();
  void ResetOtherPlayer();
  void _TestPackage(int idx);
  void _OnEventDailyMissionUpdate();
  void _OnEventNotice();
  void _OnRemodeling_Fever();
  void _OnRemodelingEvent();
  void OnUpdateDaily();
  void OnShowIAPComplete();
  void _OnError(int status);
  void GachaForceComplete() {}
  void Change_PostProcess();
  void OnOxtelReward();
  void OnWebShop();
  void OtherPlayer();
  void OnGachaLvUp();
  void _RecomUpdate();
  void _ForcedUpdate();

  // The costumes the half grant takes: the first row count / 2 rows.
  static int HalfCount(int rows) { return rows / 2; }
  static void Register();
};
