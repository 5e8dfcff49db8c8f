#pragma once
// The new-content popup ("OpenContent"): a feature's icon under a lock that breaks (0.5 s wait, a
// 1 s shake, a grow and a shrink), after which a tap closes it and leads on: 1 the attendance, 2
// and 3 the next tutorial step, 4 the remodeling character.
#include <string>
#include <tuple>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}

class Popup_OpenContent : public SystemPopup {
 public:
  Popup_OpenContent() : SystemPopup("OpenContent") {}

  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _touchTMP = nullptr;
  engine::ui::Image* _contentIcon = nullptr;
  std::vector<std::string> _contentSprites;
  engine::GameObject* _lockedIcon = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Init(int num);
  // Init as the popup opener sends it (SendPopupInit).
  void InitPacked(std::tuple<int> args) { Init(std::get<0>(args)); }
  void UpdateUI();
  void PlayUnlockAnimation();
  void Unlocked();
  // The popup's tap: closes it once the lock has broken.
  void OnTap();
  void Hide() override;
  void ForcedHide() override;

  int ContentNum() const { return _contentNum; }
  bool IsHidable() const { return _isHidable; }

  static void Register();

 protected:
  void OnHide() override { OnTap(); }

 private:
  int _contentNum = 0;
  bool _isHidable = false;
};
