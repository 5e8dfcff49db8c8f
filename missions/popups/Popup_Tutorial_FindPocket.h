#pragma once
// The pocket popup ("Tutorial_FindPocket"): the found thing pops out (PlaySequence) and bobs.
// Closing (its button or the back key) is refused until the entry animation has played; the close
// then runs the thing's action once: "Stamp" resumes the dialogue, "Recipe" gives one
// "RecipePiece_01" and resumes it, "FurnitureCoin" moves the tutorial on, "Gift" gives one
// "Gift_004" and moves it on ("Tutorial" the cause of both gains).
#include <functional>
#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Image;
}

class Popup_Tutorial_FindPocket : public SystemPopup {
 public:
  static constexpr const char* kName = "Tutorial_FindPocket";
  static constexpr float kEntrySeconds = 0.6f;
  static constexpr float kIconScale = 1.8f;

  Popup_Tutorial_FindPocket() : SystemPopup(kName) {}

  engine::ui::Image* _icon = nullptr;
  std::string _stamp = "Stamp_Seal";
  std::string _recipe = "Icon_RecipePiece_01";
  std::string _gift = "Icon_Gift_004";
  std::string _furnitureCoin = "Icon_FishCoin";
  std::function<void()> eHided;

  void OnEnable() override;
  void OnDestroy() override;
  void Init(const std::string& tutorialName);
  void PlaySequence();
  // The close button and the back key.
  void OnHide() override;
  void Hide() override;
  // Only the end of the entry animation allows closing.
  void OnShowFinished() override {}
  bool IsClosable() const { return !_isHide; }

  static void Register();

 private:
  engine::tween::SequencePtr _chewySeq;
  engine::tween::SequencePtr _entrySeq;
  bool _closed = false;
};
