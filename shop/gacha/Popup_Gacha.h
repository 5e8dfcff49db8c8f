#pragma once
// The reward reveal "Gacha": the opener has paid (or the player earned the reward). StartGacha
// grants the furniture, costume or item of its kind with the kind's cause at once, in the frame
// the opener paid, so a quit or a crash while the wardrobe or the mail box plays keeps it; the
// reveal then only shows it, with confirm, move and (kind Gacha) a bonus advert whose second
// furniture is granted when the advert completes. A close before the reveal shows nothing more.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/popups/PopupLayout.h"
#include "core/rewards/OwedGrants.h"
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
  // The bonus advert's second furniture, owed from the advert's reward until the reveal grants it.
  static constexpr const char* kBonusGrant = "GachaBonusAD";
  static constexpr const char* kBonusKind = "GachaAdvertBonus";
  static void PayBonus(const owed_grants::Grant& grant, engine::GameObject* effectTarget, bool isEffect);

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
  // The reveal: show what was granted, pop-in, the opener's action.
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

  // Opens "Gacha" with the typed form and starts it at once, so the reward is granted before this
  // returns, in the opener's frame. Null (nothing granted) when the popup cannot open.
  static Popup_Gacha* Reveal(GachaType type, std::string selectedFurniture, std::function<void()> action = nullptr);

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  // What the reveal shows of the granted reward, noted before the grant (so "New" marks a reward
  // the player did not own before it).
  struct Shown {
    bool any = false;
    std::string code;  // the icon's and the name's code
    float y = 50;      // the item image's height
    bool isNew = false;
    bool animated = false;
    bool wearing = false;  // the move button reads "Button_Wearing"
  };
  // Notes the icon and the name of a code (the display step).
  void NoteItem(const std::string& code);
  void NoteCostume(const Json_Model_Customize& row);
  void ShowNoted();
  void GrantFurniture(const std::string& name, const std::string& cause, bool report);
  // The kind's source: picks the reward, notes its display and grants it.
  void Grant();
  // A close before the reveal runs what the reveal would have (the opener's action), once.
  void RevealIfPending();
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
  Shown _shown;
  Json_Model_Customize _drawCustomize;
  engine::Handle<engine::GameObject> _salesmanPopup;
  engine::Handle<GachaDrawer> _drawer;
  engine::tween::SequencePtr _itemSeq;
  engine::tween::TweenPtr _chewyTween;
};
