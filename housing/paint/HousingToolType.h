#pragma once
// The tools of floor painting and delete mode.

enum class HousingToolType : int { CameraControl = 0, PaintBrush = 1, EraserTool = 2 };
