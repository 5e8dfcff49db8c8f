#pragma once
// Registers the furniture tab of the shop: its panel, boxes, sub-tab buttons and template.
void RegisterShopFurnitureTypes();
