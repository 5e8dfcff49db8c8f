#pragma once
// The decoration mission of the station place opened last ("CookwareMission"): the station's
// skeleton, the mission's title, progress (the count red until the target is reached), tip and
// reward, and either the move-to button (when the guidance can lead to the mission) or the button
// that collects the reward. It follows every mission report while open. Collecting moves the
// mission on, rechecks the stations' missions, reports "Cookware_Deco_" + the station kind once and
// closes through the mission's completion.
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"

namespace engine {
class SkeletonGraphic;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class Mission;

class Popup_CookwareMission : public SystemPopup {
 public:
  Popup_CookwareMission() : SystemPopup("CookwareMission") {}

  // Sprites by currency type and by recipe type (scene settings).
  std::vector<std::string> _currencySprites{"Icon_Coin", "Icon_Diamond", "Icon_FishCoin", "Icon_Catnip", "Icon_Chur"};
  std::vector<std::string> _recipeSprites{"Icon_RecipePiece_01", "Icon_RecipePiece_02", "Icon_RecipePiece_03"};

  engine::SkeletonGraphic* _skeleton = nullptr;
  engine::ui::Text* _txtTitle = nullptr;
  engine::ui::Text* _txtStory = nullptr;
  engine::ui::Text* _txtProgressName = nullptr;
  engine::ui::Text* _txtProgressCount = nullptr;
  engine::ui::Text* _txtTip = nullptr;
  engine::ui::Text* _txtButton = nullptr;
  engine::ui::Image* _imgProgress = nullptr;
  engine::ui::Image* _imgCurrency = nullptr;
  engine::ui::Text* _txtCurrency = nullptr;
  engine::ui::Image* _imgRecipe = nullptr;
  engine::ui::Text* _txtRecipe = nullptr;
  engine::ui::Button* _btnMoveTo = nullptr;
  engine::ui::Button* _btnComplete = nullptr;

  // Each opening: the mission read, the fonts, the camera and the report subscription.
  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void FocusCookware();
  void UpdateSkeletonAsset();
  void UpdateTitleText();
  void UpdateProgressText();
  void UpdateTipText();
  void UpdateRewardGUI();
  void UpdateButtonText();
  void TryEnableMoveToButton();
  void Reported();
  void OnNextMission();
  void OnForcedNextMission();
  void OnStartMentoring();
  void Hide() override;

  Mission* CurMission() const { return _mission.Get(); }
  // The station kind whose skeleton is loaded; empty before the first.
  const std::string& LoadedKind() const { return _loadedKind; }

  static void Register();

 private:
  void Refresh();
  void MoveOn();
  void Unsubscribe();

  engine::Handle<Mission> _mission;
  std::string _loadedKind;
};
