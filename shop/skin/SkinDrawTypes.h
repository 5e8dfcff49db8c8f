#pragma once

// The station-skin draw: the shop tab, its reveal popup and their boxes.
void RegisterSkinDrawTypes();
