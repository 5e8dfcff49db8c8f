#pragma once
// One revealed station skin. Init reads the skin and its record and fixes what the draw does to
// it: a skin not owned becomes owned (New), one below level 11 gains a point (GainExp) or levels
// up when its level's need is met (LevelUp), a level-11 skin gains nothing (MaxLevel). The
// change is made to the record once, by Grant when the draw is paid; the pop-in's end (or Apply
// when the reveal closes first) only shows its marks.
// Its sparkle takes the grade's strong colour and an Epic skin plays its skin effect.
#include <cstdint>
#include <memory>
#include <string>

#include "data/model/Json_Model_Cookware_Skin.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class SkeletonGraphic;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Client_Cookware_Skin;
class CookwareSkinEffecter;

class Box_CookwareSkinGacha : public engine::Component {
 public:
  enum class State { New, GainExp, LevelUp, MaxLevel };
  static constexpr int32_t kMaxLevel = 11;

  engine::SkeletonGraphic* _cookwareSkeletonGraphic = nullptr;
  CookwareSkinEffecter* _cookwareSkinEffecter = nullptr;
  engine::ui::Image* _cookwareIcon = nullptr;
  engine::GameObject* _levelUpIcon = nullptr;
  engine::ui::Text* _levelUpTMP = nullptr;
  engine::GameObject* _newIcon = nullptr;
  engine::ui::Text* _newTMP = nullptr;
  engine::GameObject* _progressBar = nullptr;
  engine::ui::Image* _fill = nullptr;
  engine::ui::Text* _expTMP = nullptr;
  engine::GameObject* _arrow = nullptr;
  engine::GameObject* _itemEffect = nullptr;
  engine::ParticleSystem* _spakleParticle = nullptr;

  void OnDestroy() override;

  void Init(const std::string& codeName, bool playAnimation);
  void StartSequence();
  // Makes the draw's change to the skin's record, once.
  void Grant();
  // Shows the draw's marks (granting first unless it was), once.
  void Apply();
  // Experience needed to leave a level (1..10); the largest int outside.
  static int32_t GetMaxExp(int32_t level);
  float GetScale() const;

  State state() const { return _state; }
  bool Granted() const { return _granted; }
  bool Applied() const { return _applied; }
  const Json_Model_Cookware_Skin& Model() const { return _model; }

  static Box_CookwareSkinGacha* Make(engine::GameObject* parent, std::string name);

 private:
  // The marks of each state at the end of the pop-in.
  void PerformNew();
  void PerformGainExp();
  void PerformLevelUp();
  void PerformMaximum();
  void ShowBar(bool levelUp);

  engine::tween::SequencePtr _itemSeq;
  Json_Model_Cookware_Skin _model;
  std::shared_ptr<Json_Client_Cookware_Skin> _client;
  State _state = State::New;
  bool _granted = true;
  bool _applied = true;
};
