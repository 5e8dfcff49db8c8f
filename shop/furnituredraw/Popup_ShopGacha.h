#pragma once
// The furniture draw's reveal "ShopGacha": the machine has paid (or used a free draw); the gift
// box opens, then one furniture or the machine's five are granted and shown. The grant is made
// exactly once per reveal: a close before the box has opened (back key, close, forced close)
// grants then, so spent fish coins always bring their furniture. Closing draws the machine's next
// results, clears its guard, refreshes the set popup and, after the fifth furniture drawn ever,
// offers package 2002 once.
#include <array>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}
class Box_ShopGacha;
class GachaBox;
class ShopGachaController;

class ShopResultsBox;

class Popup_ShopGacha : public SystemPopup {
 public:
  static constexpr int32_t kDrawPackage = 2002;

  Popup_ShopGacha() : SystemPopup("ShopGacha") {}

  GachaBox* _gachaBox = nullptr;
  ShopResultsBox* _resultsBox = nullptr;
  engine::GameObject* _oneDrawPanel = nullptr;
  engine::GameObject* _namePanel = nullptr;
  engine::ui::Text* _itemName = nullptr;
  engine::GameObject* _tenDrawPanel = nullptr;
  engine::GameObject* _tenFurnitureContent = nullptr;
  engine::GameObject* _blackPanel = nullptr;
  // Move (to the housing), confirm.
  std::array<engine::GameObject*, 2> _buttons{};
  engine::GameObject* _skipBtn = nullptr;

  void OnDestroy() override;

  // The machine whose results this reveal shows.
  void Bind(ShopGachaController* controller);
  void StartDrawOne();
  void StartDrawTen();
  void DrawOne();
  void DrawTen();
  void OnSkip();
  void ToMove();
  void Hide() override;
  void ForcedHide() override;

  bool RevealPending() const { return _pending != 0; }
  std::vector<Box_ShopGacha*> Boxes() const;

  static void Register();

 private:
  // The shared start of a draw of count pieces: the box opens, then draw runs.
  void StartDraw(int count, const char* logCode, void (Popup_ShopGacha::*draw)());
  void Begin();
  void GrantIfPending();
  void EnableButtons(std::size_t n);
  // During a lesson: the touch guide and its text on the button at index 1.
  void CheckTutorialWhenButtonEnabled();
  // The five boxes pop in one after another; then the panel and the buttons show.
  void TenDrawing();
  void OnFurnitureSetLog(int32_t setKind);
  void Check_IAP_Package();
  void CheckTutorialWhenHided();
  Box_ShopGacha* NewBox(engine::GameObject* parent);
  // The drawn pieces' boxes, made hidden, and the pieces granted: in the frame the draw is paid,
  // so that a quit or a crash while the box opens keeps them.
  void GrantDrawn(int count);

  engine::Handle<ShopGachaController> _shopGachaController;
  std::vector<engine::Handle<Box_ShopGacha>> _boxes;
  std::vector<engine::tween::TweenPtr> _calls;
  int _pending = 0;
  bool _isSkip = false;
};
