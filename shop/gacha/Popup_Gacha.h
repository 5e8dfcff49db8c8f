#pragma once
// The reward reveal "Gacha": the opener has paid (or the player earned the reward); the popup
// plays the wardrobe or the mail box, and at the reveal grants the furniture, costume or item of
// its kind with the kind's cause, then shows it with confirm, move and (kind Gacha) a bonus advert
// for a second furniture. The grant is made exactly once per reveal: a close before the reveal
// (back key or a forced close) makes it then, so a paid reward is never lost.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Customize.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "shop/gacha/GachaType.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class GachaDrawer;
class GachaClosetAnimation;
class GachaPostmanAnimation;
struct Json_Client_Furniture;

class Popup_Gacha : public SystemPopup {
 public:
  Popup_Gacha() : SystemPopup("Gacha") {}

  engine::ui::Image* _itemImg = nullptr;
  engine::GameObject* _namePanel = nullptr;
  engine::ui::Text* _itemName = nullptr;
  engine::GameObject* _itemEffect = nullptr;
  engine::GameObject* _newTMP = nullptr;
  engine::GameObject* _animObj = nullptr;
  engine::GameObject* _skipBtn = nullptr;
  engine::ui::Text* _moveTMP = nullptr;
  GachaClosetAnimation* _closetAnimation = nullptr;
  GachaPostmanAnimation* _postmanAnimation = nullptr;
  // Bonus advert, confirm, move.
  engine::ui::Button* _buttons[3] = {nullptr, nullptr, nullptr};

  void Awake() override;
  void OnEnable() override;

  void Init(GachaType type, std::string selectedFurniture);
  // Init by the kind's name ("Travel"); an unknown name is kind None.
  void InitPacked(std::tuple<std::string, std::string> args);
  void StartGacha(std::function<void()> action);
  void StartGachaPacked(std::function<void()> action) { StartGacha(std::move(action)); }
  // The reveal: grant, show, pop-in, the opener's action.
  void Gacha();
  void Skip_Animation();
  void EnableButton();
  void GetBonus();
  void CompleteAD();
  void ToMove();
  void Confirm();
  void Hide() override;
  void ForcedHide() override;

  GachaType Type() const { return _gachaType; }
  bool RevealPending() const { return _revealPending; }
  const std::shared_ptr<Json_Client_Furniture>& ClientFurniture() const { return _clientFurniture; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  // Sets the icon and the name of a code (the display step).
  void ShowItem(const std::string& code);
  void ShowFurniture(const std::string& name);
  void ShowCostume(const Json_Model_Customize& row);
  void GrantFurniture(const std::string& name, const std::string& cause, bool report);
  void RunSource();
  // A close before the reveal grants what the reveal would have.
  void GrantIfPending();
  void StartAnimation();
  void SetItemPosition(float y);

  GachaType _gachaType = GachaType::None;
  std::string _selectedFurnitureName;
  std::function<void()> _action;
  bool _isTouchedBtn = false;
  bool _isTutorial = false;
  bool _isAD = false;
  bool _firstActivation = true;
  bool _revealPending = false;
  std::shared_ptr<Json_Client_Furniture> _clientFurniture;
  Json_Model_Customize _drawCustomize;
  engine::Handle<engine::GameObject> _salesmanPopup;
  engine::Handle<GachaDrawer> _drawer;
  engine::tween::SequencePtr _itemSeq;
  engine::tween::TweenPtr _chewyTween;
};
