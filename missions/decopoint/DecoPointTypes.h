#pragma once
// Registers the decoration-point popups.
void RegisterDecoPointTypes();
