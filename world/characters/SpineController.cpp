/*
 * Turns the chain texts of a character's table row into queued animations and reports back when
 * they are over. PlayChainedAnimation resets the track, loads the chains on first need and picks a
 * player by the number of parts. The player stores in _entry the entry whose completion ends the
 * interaction, and EndInteractionEvent then sends the owner walking. _curSpineAnim links these
 * steps: it supplies the animation names and tells the furniture what is being played. Init must
 * have set the owner, or furniture and endings are skipped.
 */
#include "world/characters/SpineController.h"

#include <cctype>
#include <string_view>
#include <type_traits>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "data/DataFinder.h"
#include "engine/random/Random.h"
#include "housing/furniture/SpineFurniture.h"
#include "world/characters/CharacterController.h"

namespace {

// The kinds a character's table row can hold, in the order they are read.
constexpr SpineAnim kChainKinds[] = {
    SpineAnim::Idle, SpineAnim::Walk, SpineAnim::Wait, SpineAnim::Sit, SpineAnim::Sit_Left, SpineAnim::Sit_Right,
    SpineAnim::Picking, SpineAnim::Hello, SpineAnim::Talk, SpineAnim::See, SpineAnim::Give, SpineAnim::Receive,
    SpineAnim::Run, SpineAnim::Water, SpineAnim::Sing, SpineAnim::Signature01, SpineAnim::Signature02,
    SpineAnim::Signature03, SpineAnim::Emotion_Surprised, SpineAnim::Use_Pond, SpineAnim::Use_Swing,
    SpineAnim::Use_Rockinghorse, SpineAnim::Use_Mat01, SpineAnim::Use_Mat02, SpineAnim::Use_Golf,
    SpineAnim::Use_ClawMachine, SpineAnim::Use_SteamIron, SpineAnim::Use_Roulette, SpineAnim::Use_Tree,
    SpineAnim::Use_Repair, SpineAnim::Use_Slush, SpineAnim::Use_CoffeeMachine, SpineAnim::Use_RamenCounter,
    SpineAnim::Appear, SpineAnim::Exit, SpineAnim::Sleep, SpineAnim::Use_BedWash, SpineAnim::Use_ButterflyRides,
    SpineAnim::Use_JungleGymUP, SpineAnim::Use_JungleGymL, SpineAnim::Use_JungleGymR, SpineAnim::Use_PullupBar,
    SpineAnim::Use_SkyWalking, SpineAnim::Use_Tire, SpineAnim::Use_ArmRope, SpineAnim::Use_Event_Release_003,
    SpineAnim::Use_Turtle_015, SpineAnim::Use_Sunflower_014};

// Reads the text cells of a table row by column name.
struct CellReader {
  // The transparent comparator lets FillChains search with a string_view without building a string
  // for each kind.
  std::map<std::string, std::string, std::less<>> cells;
  template <class T>
  void operator()(const char* name, T& value) {
    // Fields of other types are dropped at compile time; for a repeated column name the first
    // value stays.
    if constexpr (std::is_same_v<T, std::string>) cells.emplace(name, value);
  }
};

// An empty text counts as blank too. The unsigned char matters because isspace is undefined for
// negative values.
bool IsBlank(const std::string& s) {
  for (unsigned char c : s)
    if (!std::isspace(c)) return false;
  return true;
}

// The single digit right after the first occurrence of mark, or right before it with before set.
int DigitNear(const std::string& text, char mark, bool before) {
  const std::size_t at = text.find(mark);
  if (at == std::string::npos) return 0;
  // With the mark at position 0, at - 1 wraps to a huge index; the next line rejects that case
  // before the text is read. In "1/2-4(0)" the digits around "-" are 2 and 4, and the one after
  // "(" is 0.
  const std::size_t i = before ? at - 1 : at + 1;
  if ((before && at == 0) || i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  return text[i] - '0';
}

// A whole number at the start of the text (0 when there is none).
int WholeNumber(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // At least one part comes out, even for an empty text; "1/2(2)/3" gives "1", "2(2)" and "3".
  for (;;) {
    const std::size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// The looping or repeated middle number: a draw over "x-y", else the digit before "(".
int MiddleNumber(const std::string& chain) {
  if (chain.find('-') != std::string::npos) {
    const int lo = DigitNear(chain, '-', true), hi = DigitNear(chain, '-', false);
    // The bound is hi + 1 so that hi itself can be drawn: "2-4" passes 2 and 5. A reversed pair
    // gives its first digit.
    return lo <= hi ? engine::Random::Range(lo, hi + 1) : lo;
  }
  return DigitNear(chain, '(', true);
}

}  // namespace

void SpineController::Awake() {
  CostumeController::Awake();
  if (engine::GameObject* shadow = _shadow.Get()) {
    // SetShadowOffset works from these resting values, so they must be taken before the shadow is
    // first moved.
    _originShadowPos = shadow->transform().localPosition();
    _originShadowScale = shadow->transform().localScale();
  }
}

void SpineController::Init(CharacterController* characterController) { _characterController = characterController; }

// Fills the dictionary and the held list together. Callers run it only while the dictionary is
// empty, since another run over a filled one would add each kind to the list again.
void SpineController::FillChains() {
  Json_Model_SpineAnimation row = DataFinder::General().FindSpineAnimBy(CharacterName());
  CellReader reader;
  row.Visit(reader);
  for (SpineAnim kind : kChainKinds) {
    auto it = reader.cells.find(SpineAnimName(kind));
    if (it == reader.cells.end() || IsBlank(it->second)) continue;
    SpineAnimChainDict[kind] = it->second;
    _heldAnimList.push_back(kind);
  }
}

const std::vector<SpineAnim>& SpineController::HeldAnimList() {
  if (SpineAnimChainDict.empty()) FillChains();
  return _heldAnimList;
}

int SpineController::SortingOrder() {
  engine::SkeletonRenderer* r = WorldRenderer();
  return r ? r->sortingOrder : 0;
}

void SpineController::SetSortingOrder(int order) {
  if (engine::SkeletonRenderer* r = WorldRenderer()) r->sortingOrder = order;
}

bool SpineController::HasAnimation(const std::string& name) {
  engine::Skeleton* skeleton = _skeleton();
  return skeleton && skeleton->data() && skeleton->data()->FindAnimation(name);
}

std::string SpineController::KindName(SpineAnim ani, int number) const {
  return std::string(SpineAnimName(ani)) + "_" + std::to_string(number);
}

engine::TrackEntryPtr SpineController::Queue(const std::string& name, bool loop) {
  engine::AnimationState* state = _state();
  // Entries are appended behind what is already queued on track 0. Without an animation state the
  // result is null, so callers test it before adding listeners.
  return state ? state->AddAnimation(0, name, loop) : nullptr;
}

void SpineController::TellFurniture(SpineAnim ani) {
  CharacterController* owner = Owner();
  if (!owner) return;
  if (SpineFurniture* furniture = owner->ConnectedFurniture.Get()) furniture->PlayInteraction(owner, ani);
}

// ---- playing

void SpineController::ResetAnimation() {
  engine::AnimationState* state = _state();
  if (!state) return;
  // The listeners are removed before the track is cleared, so an interrupted animation can no
  // longer run its callback or end the interaction that follows.
  state->Complete.Remove(this, &SpineController::TriggerOnAnimationEnd);
  if (auto entry = _entry.lock()) entry->Complete.Remove(this, &SpineController::EndInteractionEvent);
  state->SetEmptyAnimation(0, 0);
}

void SpineController::PlayAnimationByName(const std::string& animName, bool loop, std::function<void()> callback) {
  ResetAnimation();
  _onTriggerOnAnimationEnd = std::move(callback);
  std::string name = animName;
  // The bare name is tried first, then its numbered form: "Hello" falls back to "Hello_1". With
  // neither present the track stays empty and no listener is added.
  if (!HasAnimation(name)) name = animName + "_1";
  if (!HasAnimation(name)) return;
  engine::AnimationState* state = _state();
  state->SetAnimation(0, name, loop);
  if (_onTriggerOnAnimationEnd) state->Complete.Add(this, &SpineController::TriggerOnAnimationEnd);
  PlayingAnimName = name;
}

void SpineController::TriggerOnAnimationEnd(engine::TrackEntry&) {
  // A looping animation completes once per round; unsubscribing here makes the callback run after
  // the first round only.
  if (engine::AnimationState* state = _state()) state->Complete.Remove(this, &SpineController::TriggerOnAnimationEnd);
  // Moved out and cleared before the call, because the callback may itself start an animation and
  // store a new callback, which must not be wiped.
  auto callback = std::move(_onTriggerOnAnimationEnd);
  _onTriggerOnAnimationEnd = nullptr;
  if (callback) callback();
}

void SpineController::PlayChainedAnimation(SpineAnim ani, bool loop) {
  ResetAnimation();
  if (SpineAnimChainDict.empty()) FillChains();
  _curSpineAnim = ani;
  auto it = SpineAnimChainDict.find(ani);
  // A kind the row lacks gives an empty chain, which Split counts as one part, so SingleAnimation
  // still plays the kind's plain or "_1" animation.
  const std::string chain = it != SpineAnimChainDict.end() ? it->second : std::string();
  const std::vector<std::string> parts = Split(chain, '/');
  switch (parts.size()) {
    case 1: SingleAnimation(chain, loop); break;
    case 2: DoubleAnimation(chain, loop); break;
    case 3: TripleAnimation(parts, chain, loop); break;
    default: break;  // more than three parts play nothing
  }
}

void SpineController::SingleAnimation(const std::string& chain, bool loop) {
  const int count = DigitNear(chain, '(', false);
  std::string name(SpineAnimName(_curSpineAnim));
  if (chain.find('-') != std::string::npos)
    name = KindName(_curSpineAnim, engine::Random::Range(1, DigitNear(chain, '-', false) + 1));
  // Covers both a kind without an unnumbered animation and a drawn number the skeleton does not
  // have.
  if (!HasAnimation(name)) name = KindName(_curSpineAnim, 1);
  engine::TrackEntryPtr last;
  // "1-3(2)" draws one number and, with loop unset, queues that animation twice. Otherwise it is
  // queued once.
  const int times = count > 0 && !loop ? count : 1;
  for (int i = 0; i < times; ++i) last = Queue(name, false);
  _entry = last;
  // Only the last repeat carries the listener, so the interaction does not end after the first
  // one.
  if (last) last->Complete.Add(this, &SpineController::EndInteractionEvent);
  PlayingAnimName = name;
  // The furniture is told at once here; the longer chains wait for the "SitEnd" event keyed in
  // their intro.
  TellFurniture(_curSpineAnim);
}

// For Sit, "1/2(3)" with loop unset queues Sit_1 once and Sit_2 three times, and the third Sit_2
// ends the interaction.
void SpineController::DoubleAnimation(const std::string& chain, bool loop) {
  const int intro = WholeNumber(chain);
  const int middle = MiddleNumber(chain);
  const int count = DigitNear(chain, '(', false);
  engine::TrackEntryPtr first = Queue(KindName(_curSpineAnim, intro), false);
  if (first) {
    first->EventFired.Add(this, &SpineController::DustEvent);
    first->EventFired.Add(this, &SpineController::SitEnd);
  }
  const std::string middleName = KindName(_curSpineAnim, middle);
  if (count > 0 && !loop) {
    engine::TrackEntryPtr last;
    for (int i = 0; i < count; ++i) last = Queue(middleName, false);
    _entry = last;
    if (last) last->Complete.Add(this, &SpineController::EndInteractionEvent);
  } else {
    Queue(middleName, true);
    // A behaviour-loop seat with count 0 lets the character go after the intro; a chain played for
    // good (loop) lasts until the character is interrupted.
    if (!loop && first) {
      _entry = first;
      first->Complete.Add(this, &SpineController::EndInteractionEvent);
    }
  }
  PlayingAnimName = middleName;
}

// For Sit, "1/2(2)/3" with loop unset queues Sit_1, Sit_2, Sit_2 and Sit_3; the completion of
// Sit_3 ends the interaction.
void SpineController::TripleAnimation(const std::vector<std::string>& parts, const std::string& chain, bool loop) {
  const int intro = WholeNumber(parts[0]);
  const int outro = WholeNumber(parts[2]);
  const int middle = MiddleNumber(chain);
  const int count = DigitNear(chain, '(', false);
  engine::TrackEntryPtr first = Queue(KindName(_curSpineAnim, intro), false);
  if (first) {
    first->EventFired.Add(this, &SpineController::SitEnd);
    first->EventFired.Add(this, &SpineController::DustEvent);
  }
  const std::string middleName = KindName(_curSpineAnim, middle);
  if (count == 0 || loop) Queue(middleName, true);
  else
    for (int i = 0; i < count; ++i) Queue(middleName, false);
  // Set while queueing, so it names the outro from the start, whereas a two-part chain leaves the
  // middle's name here.
  PlayingAnimName = KindName(_curSpineAnim, outro);
  engine::TrackEntryPtr last = Queue(PlayingAnimName, false);
  _entry = last;
  if (last) last->Complete.Add(this, &SpineController::EndInteractionEvent);
}

void SpineController::DialogAnimation(SpineAnim ani) {
  ResetAnimation();
  _curSpineAnim = ani;
  // Variant 0 plays once as the opening and variant 1 then loops: Emotion_Sly_0, then
  // Emotion_Sly_1. Missing variants fall back to talking or idling.
  std::string first = KindName(ani, 0);
  if (!HasAnimation(first)) first = HasAnimation("Talk_1") ? "Talk_1" : "Idle_1";
  Queue(first, false);
  std::string second = "Idle_1";
  // Talk is left out so that a talking character settles into Idle_1 even if it has a Talk_1.
  if (ani != SpineAnim::Talk && HasAnimation(KindName(ani, 1))) second = KindName(ani, 1);
  Queue(second, true);
}

// No completion listener is added, so a present does not end an interaction; Idle_1 loops until
// the track is reset.
void SpineController::PresentAnimation(SpineAnim ani) {
  ResetAnimation();
  _curSpineAnim = ani;
  Queue(KindName(ani, 1), false);
  Queue("Idle_1", true);
}

// ---- keyed events

void SpineController::DustEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
  // Both event handlers listen to the same intro entry, so each one filters by event name.
  if (e.name != "DustEffect") return;
  CharacterController* owner = Owner();
  if (!owner) return;
  Managers::Effect().PlayEffect(owner->transform().position().xy(), EffectType::SpineDust, 1.5f, 1, 0);
}

void SpineController::SitEnd(engine::TrackEntry&, const engine::SkeletonEvent& e) {
  if (e.name == "SitEnd") TellFurniture(_curSpineAnim);
}

void SpineController::EndInteractionEvent(engine::TrackEntry&) {
  CharacterController* owner = Owner();
  if (!owner) return;
  // The old behaviour is stopped before the new move begins, so that the stop does not hit that
  // move.
  owner->StopBehaviour();
  owner->MoveToEmpty();
}

// ---- skin, colour, visibility, shadow

void SpineController::SetSkin(const std::string& skinName) {
  if (engine::Skeleton* skeleton = _skeleton()) {
    skeleton->SetSkin(skinName);
    // Slots keep their current attachments across a skin change; the reset makes them take those
    // of the new skin.
    skeleton->SetSlotsToSetupPose();
  }
}

void SpineController::SetColor(engine::Color color) {
  if (engine::Skeleton* skeleton = _skeleton()) skeleton->color = color;
}

void SpineController::Hide() {
  // Only alpha changes, so a tint from SetColor survives hiding. SetColor writes alpha as well and
  // can make a hidden character visible again.
  if (engine::Skeleton* skeleton = _skeleton()) skeleton->color.a = 0;
  SetActiveShadow(false);
}

void SpineController::Show() {
  if (engine::Skeleton* skeleton = _skeleton()) skeleton->color.a = 1;
  SetActiveShadow(true);
}

void SpineController::SetShadowOffset(bool isPicking) {
  engine::GameObject* shadow = _shadow.Get();
  if (!shadow) return;
  if (isPicking) {
    // Offsets start from the values saved in Awake, so repeated calls do not add up: a resting
    // scale of 1 becomes 0.65 each time.
    shadow->transform().SetLocalPosition(_originShadowPos + engine::Vector3{0, -1.5f, 0});
    shadow->transform().SetLocalScale(_originShadowScale - engine::Vector3{0.35f, 0.35f, 0.35f});
  } else {
    shadow->transform().SetLocalPosition(_originShadowPos);
    shadow->transform().SetLocalScale(_originShadowScale);
  }
}
