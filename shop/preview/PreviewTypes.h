#pragma once
// Registers the set preview's component types and operations in the current host.
void RegisterPreviewTypes();
