#pragma once
// Registers the currency shop's panel, boxes and popups.
void RegisterCurrencyShopTypes();
