#pragma once
// The two modes of a set popup: information (prices blanked once left) and purchase.

enum class FurnitureShopMode : int { Mode_Info = 0, Mode_Purhcase = 1 };
