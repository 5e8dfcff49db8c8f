#pragma once
// The shop: it holds nothing.

class ShopManager {};
