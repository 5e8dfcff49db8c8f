#pragma once
// Registers the set popups, the set-effect popups and their operations in the current host.
void RegisterSetPopups();
