#pragma once
// A friend illustration (template "UI/Popup/Library/FriendEncyc/IllustView/FriendIllustView_{n}"):
// its pieces, one per friend, under "IllustPanel", shown small as a preview (with its own bar of
// claimed pieces) or large with a reward box per piece (pieces marked NotCreateBox get none).
//
// A claim (a tap on a claimable piece or its box) asks the server for the friend's diamonds with
// the friend records as they will be; only the server's grant marks the record claimed, turns the
// piece and box to their claimed look, refreshes the bar and the friend tab's total and lists the
// diamonds in "MailReward". While a claim waits for its answer further claims of the view are
// held back; a refusal leaves everything claimable.
//
// SetIllust may run again (after the server's copy of the friend records arrives, while the view
// is enabled): every piece and its box show the new records, reusing their overlay and label.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}
class FriendIllustImage;
class Box_FriendIllust;

class FriendIllustView : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Popup/Library/FriendEncyc/IllustView/FriendIllustView_{0}";

  engine::GameObject* _content = nullptr;
  engine::GameObject* _illustPanel = nullptr;
  engine::GameObject* _scrollView = nullptr;
  engine::ui::Image* _background = nullptr;
  engine::GameObject* _progressPanel = nullptr;
  engine::ui::Text* _fillTMP = nullptr;
  engine::ui::Image* _fill = nullptr;
  bool _isNotCompleted = false;
  std::vector<engine::Handle<FriendIllustImage>> _illustImageList;
  std::vector<std::pair<engine::Handle<FriendIllustImage>, engine::Handle<Box_FriendIllust>>> _friendIllustDict;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Init(bool onlyIllust);
  void SetIllust();
  void UpdateIllustImage();
  void UpdateProgressBar();
  void CheckCondition();
  void SetBox();
  void GainReward(Box_FriendIllust* box);
  void GainReward(FriendIllustImage* piece);
  void ProcessReward(FriendIllustImage* piece, Box_FriendIllust* box);
  void EarnComplete();
  void ShowRewardPopup();

  bool IsEarning() const { return _isEarning; }
  // The background's material: "GrayColor" while a piece is still counting, else none.
  const std::string& BackgroundMaterial() const { return _backgroundMaterial; }

 private:
  void BuildParts();

  engine::Handle<FriendIllustImage> _rewardImage;
  engine::Handle<Box_FriendIllust> _rewardBox;
  bool _isEarning = false;
  bool _built = false;
  std::string _backgroundMaterial;
};
