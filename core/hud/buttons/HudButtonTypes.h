#pragma once
// Registers the main-screen buttons and their scene-bound operations.
void RegisterHudButtonTypes();
