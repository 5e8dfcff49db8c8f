#pragma once
// Registers the tutorial controller, the guide widgets and their scene operations in the current host.
void RegisterTutorialTypes();
