#pragma once
// The station-skin reveal "CookwareSkinGacha": the tab has already spent the gold scoops; one skin,
// or five different skins, are drawn and granted to the skin records in that same frame, so a quit
// or a crash while the gift box opens keeps them; the box then opens and shows them, each box's
// marks when it pops in. A close before the box has opened (back key, close, forced close) shows
// every box's marks at once.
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
  void RevealIfPending();
  // The five boxes come in one after another; then the panel and the confirm button show.
  void FiveDrawing();
  // The drawn skins' boxes, made hidden, and their changes granted.
  void GrantDrawn(int count);
  void ApplyAll();
  void Closed();
  Box_CookwareSkinGacha* NewBox(engine::GameObject* parent);

  engine::Handle<GachaDrawer> _gachaDrawer;
  std::vector<engine::Handle<Box_CookwareSkinGacha>> _boxes;
  std::vector<engine::tween::TweenPtr> _calls;
  int _pending = 0;
  bool _isSkip = false;
};
