#pragma once
// The scene objects both draw reveals share (the furniture draw's and the station-skin draw's):
// the dimmer, the gift box with its skeleton, the single result's panel, the name line and the
// five-result panel with its content, laid out on the popup's container.
#include "core/popups/PopupLayout.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shop/GachaBox.h"

template <class Reveal>
void LayOutDrawReveal(Reveal& popup, engine::GameObject* container) {
  using namespace popup_layout;
  popup._blackPanel = AddPanel(container, "BlackPanel", {0, 0}, {1000, 1400});
  popup._blackPanel->template AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Dimmer";
  popup._blackPanel->SetActive(false);
  engine::GameObject* boxObject = AddPanel(container, "GachaBox", {0, 100}, {400, 400});
  boxObject->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_GiftBox";
  popup._gachaBox = boxObject->AddComponent<GachaBox>();
  popup._gachaBox->_spineAnimation = boxObject->AddComponent<engine::SkeletonGraphic>();
  popup._oneDrawPanel = AddPanel(container, "OneDrawPanel", {0, 100}, {600, 600});
  popup._oneDrawPanel->SetActive(false);
  popup._namePanel = AddPanel(container, "NamePanel", {0, -300}, {700, 100});
  popup._itemName = AddLabel(popup._namePanel, "Txt_ItemName", {0, 0}, {700, 80});
  popup._namePanel->SetActive(false);
  popup._tenDrawPanel = AddPanel(container, "TenDrawPanel", {0, 100}, {1000, 800});
  popup._tenFurnitureContent = AddPanel(popup._tenDrawPanel, "Content", {0, 0}, {1000, 800});
  popup._tenDrawPanel->SetActive(false);
}
