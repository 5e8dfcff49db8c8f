#pragma once
// Where housing happens: the town and the four rooms of the player's house.

enum class HousingLocation : int { OutDoor = 0, Room_01 = 1, Room_02 = 2, Room_03 = 3, Room_04 = 4 };
