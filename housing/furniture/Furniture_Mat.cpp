/*
 * Shows and hides the mat's props as it passes between idle and use, with the animation value
 * choosing the prop.
 */
#include "housing/furniture/Furniture_Mat.h"

void Furniture_Mat::Init(std::shared_ptr<Json_Client_PlacementFurniture> record) {
  SpineFurniture::Init(std::move(record));
  if (engine::GameObject* p = _props01.Get()) p->SetActive(true);
  if (engine::GameObject* p = _props02.Get()) p->SetActive(true);
}

void Furniture_Mat::ShowProp(SpineAnim anim, bool shown) {
  // An animation other than the two below leaves prop null, so neither prop changes.
  engine::GameObject* prop = nullptr;
  if (anim == SpineAnim::Use_Mat01) prop = _props01.Get();
  if (anim == SpineAnim::Use_Mat02) prop = _props02.Get();
  if (prop) prop->SetActive(shown);
}

void Furniture_Mat::PlayIdle(CharacterController*, SpineAnim anim) { ShowProp(anim, true); }

void Furniture_Mat::PlayInteraction(CharacterController*, SpineAnim anim) { ShowProp(anim, false); }
