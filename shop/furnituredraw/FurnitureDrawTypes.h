#pragma once
namespace engine {
class GameObject;
}

// The furniture draw: the sets' draw machine, its reveal popup and result boxes.
void RegisterFurnitureDrawTypes();
// Builds the draw machine on the set details popup's "ShopGachaController" object: its buttons,
// price labels, free-draw timer and count; returns the five-draw button.
engine::GameObject* BuildShopGachaController(engine::GameObject* machine);
// Builds the gacha level widget on the set details popup's "Obj_GachaLevel" object.
void BuildGachaLevel(engine::GameObject* holder);
