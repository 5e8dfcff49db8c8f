#pragma once
// The program's layer over a character skeleton: plays an animation by name, the chained
// animations by which a character uses furniture (intro, repeated or looping middle, outro), the
// emotion animations of the dialog and of a present, moves the shadow while the character is
// carried, and tells the owning character when an interaction has ended. All on track 0.
//
// A chain is one, two or three parts split at "/": "2(3)", "1-3(2)", "1/2(3)", "1/2-4(0)",
// "1/2(2)/3". The digit after "(" repeats the middle part (0: it loops); "x-y" draws the number.
// A looping chain (loop set: seated for good) of two parts stays on its looping part until the
// character is interrupted; with loop unset and count 0 the interaction ends after the intro.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/characters/CostumeController.h"
#include "world/characters/SpineAnim.h"

class CharacterController;

class SpineController : public CostumeController {
 public:
  std::map<SpineAnim, std::string> SpineAnimChainDict;
  std::string PlayingAnimName;

  void Awake() override;

  void Init(CharacterController* characterController);
  CharacterController* Owner() const { return _characterController.Get(); }
  const std::vector<SpineAnim>& HeldAnimList();

  int SortingOrder();
  void SetSortingOrder(int order);

  void PlayAnimationByName(const std::string& animName, bool loop, std::function<void()> callback = nullptr);
  void PlayChainedAnimation(SpineAnim ani, bool loop);
  void DialogAnimation(SpineAnim ani);
  void PresentAnimation(SpineAnim ani);

  void SetSkin(const std::string& skinName);
  void SetColor(engine::Color color);
  void Hide();
  void Show();
  void SetShadowOffset(bool isPicking);

  void ResetAnimation();
  void SingleAnimation(const std::string& chain, bool loop);
  void DoubleAnimation(const std::string& chain, bool loop);
  void TripleAnimation(const std::vector<std::string>& parts, const std::string& chain, bool loop);

  void DustEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
  void SitEnd(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
  void EndInteractionEvent(engine::TrackEntry& entry);
  void TriggerOnAnimationEnd(engine::TrackEntry& entry);

  SpineAnim CurSpineAnim() const { return _curSpineAnim; }

 private:
  void FillChains();
  bool HasAnimation(const std::string& name);
  std::string KindName(SpineAnim ani, int number) const;
  engine::TrackEntryPtr Queue(const std::string& name, bool loop);
  void TellFurniture(SpineAnim ani);

  std::vector<SpineAnim> _heldAnimList;
  engine::Handle<CharacterController> _characterController;
  std::weak_ptr<engine::TrackEntry> _entry;
  std::function<void()> _onTriggerOnAnimationEnd;
  SpineAnim _curSpineAnim = SpineAnim::Idle;
  engine::Vector3 _originShadowPos;
  engine::Vector3 _originShadowScale{1, 1, 1};
};
