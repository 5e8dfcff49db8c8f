#pragma once

// Lookups over packages, special-sale slots, furniture-gacha levels and special packs.
// First form: its operations are added with the steps that use them.
class ShopDataHandler {};
