#pragma once
// One celebrity's information ("CelebInfo"): icon (silhouette while locked), name, "Lv {0} / {1}",
// its words, and one ability row per level up to its Max_Lv (the special effect at 1, walking
// speed at 2, food price at 3, the stronger effect at 4, eating time at 5). A locked season-pass
// celebrity shows the season-pass button instead of its words while its pass runs. Built by Init;
// closes once.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Guest_Celeb.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class Box_CelebInfo;
struct Json_Client_Guest_Celeb;

class Popup_CelebInfo : public SystemPopup {
 public:
  static constexpr int32_t kSeasonCelebIndex = 104;
  static constexpr const char* kSeasonCode = "SeasonPass_Manco";
  static constexpr int32_t kSeasonProductID = 10000;

  Popup_CelebInfo() : SystemPopup("CelebInfo") {}

  bool IsPlayingAnimation = true;
  Json_Model_Guest_Celeb ModelData;
  std::shared_ptr<Json_Client_Guest_Celeb> ClientData;

  engine::ui::Image* _imgIcon = nullptr;
  engine::ui::Text* _txtName = nullptr;
  engine::ui::Text* _txtLevel = nullptr;
  engine::ui::Text* _txtDialog = nullptr;
  engine::GameObject* _content = nullptr;
  engine::GameObject* _dialog = nullptr;
  engine::ui::Button* _btnSeasonPass = nullptr;
  engine::ui::Button* _btnHide = nullptr;

  void Init(const Json_Model_Guest_Celeb& row);
  void InitPacked(std::tuple<Json_Model_Guest_Celeb> args) { Init(std::get<0>(args)); }
  void OnEnable() override;
  void OnShowFinished() override;
  void OnGotoSeasonPassPopup();
  const std::vector<Box_CelebInfo*>& BoxList() const { return _boxList; }
  bool IsSeason() const { return _isSeason; }

  static void Register();

 protected:
  void OnHideEffects() override;

 private:
  void SetAbilities();
  void SetTexts();
  void SetIcon();
  void SetProducts();
  void SetControls();
  bool IsOwned() const;

  std::vector<Box_CelebInfo*> _boxList;
  std::string _seasonCode;
  int32_t _productID = 0;
  bool _isSeason = false;
};
