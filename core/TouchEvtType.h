#pragma once
// The game's touch events.

enum class TouchEvtType : int { Down = 0, Up = 1, Click = 2, Drag = 3, MultyTouch = 4 };
