#pragma once
// The station-skin reveal "CookwareSkinGacha": the tab has already spent the gold scoops; the gift
// box opens and one skin, or five different skins, are drawn and shown, each applied to the skin
// records when its box pops in. The draw is made exactly once per reveal: a close before the box
// has opened (back key, close, forced close) draws then, and every box not yet popped in is
// applied at once, so spent scoops always bring their skins.
#include <functional>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Text;
}
class Box_CookwareSkinGacha;
class GachaBox;
class GachaDrawer;

class Popup_CookwareSkinGacha : public SystemPopup {
 public:
  static constexpr int kBonusDraws = 50;

  Popup_CookwareSkinGacha() : SystemPopup("CookwareSkinGacha") {}

  GachaBox* _gachaBox = nullptr;
  engine::GameObject* _oneDrawPanel = nullptr;
  engine::GameObject* _namePanel = nullptr;
  engine::ui::Text* _itemName = nullptr;
  engine::GameObject* _tenDrawPanel = nullptr;
  engine::GameObject* _tenFurnitureContent = nullptr;
  engine::GameObject* _blackPanel = nullptr;
  engine::GameObject* _confirmBtn = nullptr;
  engine::GameObject* _skipBtn = nullptr;
  // Runs when the reveal closes (the tab's draw guard).
  std::function<void()> OnClosed;

  void Awake() override;
  void OnDestroy() override;

  void StartDrawOne();
  void StartDrawFive();
  void DrawOne();
  void DrawFive();
  void GainBonusValue(int val);
  void OnSkip();
  void Hide() override;
  void ForcedHide() override;

  const std::vector<engine::Handle<Box_CookwareSkinGacha>>& Boxes() const { return _boxes; }
  bool RevealPending() const { return _pending != 0; }

  static void Register();

 private:
  void Begin();
  void GrantIfPending();
  void ApplyAll();
  void Closed();
  Box_CookwareSkinGacha* NewBox(engine::GameObject* parent);

  engine::Handle<GachaDrawer> _gachaDrawer;
  std::vector<engine::Handle<Box_CookwareSkinGacha>> _boxes;
  std::vector<engine::tween::TweenPtr> _calls;
  int _pending = 0;
  bool _isSkip = false;
};
