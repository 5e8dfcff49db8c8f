#pragma once
// Registers the main screen's timed panels and message lines (components and the operations their
// callers send by name).
void RegisterHudPanelTypes();
