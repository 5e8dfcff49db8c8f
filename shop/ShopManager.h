#pragma once
// The shop; the shop step fills it in.

class ShopManager {};
