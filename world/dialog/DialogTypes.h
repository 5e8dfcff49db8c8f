#pragma once
// Registers the dialog panel, the talkable characters' controller and the town hosts.
void RegisterDialogTypes();
