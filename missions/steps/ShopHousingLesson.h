#pragma once
// The shop and housing parts of the fish-coin lessons (both versions): point at the shop button
// with the shop's keys, then at the housing button with the housing key.
class UI_Shop;
class UI_MainHousing;

namespace shop_housing_lesson {

// Keys Shop and ShopFurnitureSet; the guide on the shop button with guide text 105; the button
// shows (the Shop key lets it).
void PointAtShop(UI_Shop* shopBtn);
// Guides cleared; key Housing in, Shop out; the guide on the housing button with guide text 109;
// the camera follows nothing; the button shows.
void PointAtHousing(UI_MainHousing* housingBtn);

}  // namespace shop_housing_lesson
