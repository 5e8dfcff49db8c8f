/*
 * Changes the look of statues and buses by switching the skin of their skeletons. Both mark the
 * row equipped, read the equipped name back and derive the skin name from it; statues also start
 * an idle animation. An unusable name ends the change after the marking, with the skeletons
 * untouched.
 */
#include "remodeling/objects/RemodelableSkeletons.h"

#include <fmt/format.h>

#include <string>

#include "core/utils/StringUtility.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

namespace {

std::string Replaced(std::string name, std::string_view from) {
  Murkhollow::Utils::StringUtility::ReplaceAll(name, from, "Skin");
  return name;
}

void SetSkin(engine::SkeletonRenderer& spine, const std::string& skin) {
  spine.skeleton().SetSkin(skin);
  // Slots can keep attachments of the former skin, so they are reset for the new skin's to show.
  spine.skeleton().SetSlotsToSetupPose();
}

}  // namespace

void Remodelable_Statue::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = EquippedRow().DecoName;
  // "Statue_002" becomes "Skin_002". As the replacement text is not empty, the result is empty
  // only for an empty name.
  const std::string skin = Replaced(name, "Statue");
  if (skin.empty()) {
    engine::Debug::Log("Invalid statue code: " + name);
    return;
  }
  // The upper bound is exclusive, so 1, 2 or 3 is drawn, and 2 gives "Idle_02". Drawing before the
  // loop gives all statues the same animation.
  const std::string idle = fmt::format("Idle_{0:02d}", engine::Random::Range(1, 4));
  for (const auto& h : _statueSpines)
    if (engine::SkeletonRenderer* spine = h.Get()) {
      SetSkin(*spine, skin);
      spine->state().SetAnimation(0, idle, true);
    }
}

void Remodelable_Statue::PlayChangedEffect() {
  for (const auto& h : _statueSpines)
    if (const engine::SkeletonRenderer* spine = h.Get()) {
      const engine::Vector3 p = spine->transform().position();
      PlayEffect({p.x - 1, p.y + 6.5f}, EffectType::StarBurst, 5);
    }
}

void Remodelable_Bus::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = EquippedRow().DecoName;
  const std::string skin = Replaced(name, "Bus");
  if (skin.empty()) {
    engine::Debug::LogWarning("Invalid bus code: " + name);
    return;
  }
  for (const auto& h : _busSpines)
    if (engine::SkeletonRenderer* spine = h.Get()) SetSkin(*spine, skin);
}
