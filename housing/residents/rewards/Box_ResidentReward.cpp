#include "housing/residents/rewards/Box_ResidentReward.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace {

void ShowIcon(engine::GameObject* icon, const std::string& sprite) {
  if (!icon) return;
  icon->SetActive(true);
  if (sprite.empty()) return;
  if (auto* image = icon->GetComponent<engine::ui::Image>())
    image->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, sprite));
}

}  // namespace

void Box_ResidentReward::Init(const ResidentReward& reward) {
  _reward = reward;
  engine::Debug::Log("[Gift] Init type : " + reward.Type + " / Reward : " + reward.Reward + " / value : " + reward.Value);
  for (engine::GameObject* icon : {_iconProfile, _iconDiamond, _iconFurniture, _iconCustomize})
    if (icon) icon->SetActive(false);
  if (reward.Type == "0") {
    ShowIcon(_iconDiamond, "");
  } else if (reward.Type == "1") {
    ShowIcon(_iconProfile, "");
    ShowIcon(_profile, reward.Reward);
  } else if (reward.Type == "2") {
    ShowIcon(_iconFurniture, reward.Reward);
  } else if (reward.Type == "3") {
    ShowIcon(_iconCustomize, reward.Reward);
  }
  transform().SetLocalScale({0, 0, 1});
  engine::tween::Scale(transform(), engine::Vector3{1, 1, 1}, kPopSeconds)->SetEase(engine::tween::Ease::OutBack);
}

Box_ResidentReward* Box_ResidentReward::Create(engine::GameObject* parent) {
  using namespace popup_layout;
  engine::GameObject* box = AddPanel(parent, "Box_ResidentReward", {0, 0}, {160, 160});
  auto* view = box->AddComponent<Box_ResidentReward>();
  const auto icon = [box](const char* name, engine::GameObject* under) {
    engine::GameObject* go = AddPanel(under ? under : box, name, {0, 0}, {140, 140});
    go->AddComponent<engine::ui::Image>();
    go->SetActive(false);
    return go;
  };
  view->_iconProfile = icon("Icon_Profile", nullptr);
  view->_profile = icon("Img_Profile", view->_iconProfile);
  view->_profile->SetActive(true);
  view->_iconDiamond = icon("Icon_Diamond", nullptr);
  view->_iconFurniture = icon("Icon_Furniture", nullptr);
  view->_iconCustomize = icon("Icon_Customize", nullptr);
  return view;
}
