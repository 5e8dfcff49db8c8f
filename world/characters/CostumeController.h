#pragma once
// Dresses one character skeleton: the worn costume part of each category as named attachments
// (slot name + design code), the exclusion rules between parts, the skin and cheek tint, the
// skeleton swap of a portrait and the ground shadow. Only "Player" and "Partner" wear clothes.
// "_0000" is the design code of nothing worn.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "world/characters/CostumeType.h"

struct Json_Client_WearingCostume;
struct Json_Client_CustomizeSlot;

class CostumeController : public engine::Component {
 public:
  static constexpr std::string_view kNone = "_0000";

  std::string _characterName;
  engine::Handle<engine::GameObject> _shadow;
  bool OtherPlayer = false;

  template <class V>
  void Visit(V& v) {
    v("_characterName", _characterName);
    v("_shadow", _shadow);
    v("OtherPlayer", OtherPlayer);
  }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  const std::string& CharacterName() const { return _characterName; }
  // The skeleton and animation state of the world renderer, else of the UI renderer (null without).
  engine::Skeleton* _skeleton();
  engine::AnimationState* _state();
  engine::SkeletonRenderer* WorldRenderer();
  engine::SkeletonGraphic* UIRenderer();

  void TryInit();
  void LoadClothes();
  void ChangeClothes(CostumeType type, const std::string& design, bool isSave);
  void ChangeSkeletonAsset(const std::string& category, const std::string& charName);

  void Attachment(std::string_view slotName, std::string_view design, std::optional<engine::Color> color = std::nullopt);
  void HideSlot(std::string_view slotName);

  void SetHair();
  void SetSkinColor();
  void SetClothAndPants();
  void SetDress();
  void SetHat();
  void SetBigHat();
  void SetDollMask();
  void HideHair();
  void HideClothAndPants();
  void HideDress();
  void HideHat();
  void HideBigHat();
  void HideDollMask();

  void SetActiveShadow(bool on);
  void Enable();
  void Disable();

  // The worn row in use (null before LoadClothes or ChangeClothes found one).
  const std::shared_ptr<Json_Client_WearingCostume>& Data() const { return _data; }

 protected:
  static bool IsDressed(std::string_view name) { return name == "Player" || name == "Partner"; }
  engine::SkeletonComponent* Renderer();

  std::shared_ptr<Json_Client_WearingCostume> _data;
  std::shared_ptr<Json_Client_CustomizeSlot> _slotData;

 private:
  void Init();
  void ForGuide(std::string_view guideCode, const std::function<void(const std::string&)>& fn);

  engine::Handle<engine::SkeletonRenderer> _skeletonAnimation;
  engine::Handle<engine::SkeletonGraphic> _skeletonGraphic;
  bool _isInit = false;
};
