#pragma once
// The developer tools' components, the cheat popup "Cheat", the demo popup "PlayX4", the HUD's
// cheat button template "Prefabs/UI/Popup/Utility/UI_Cheat" and the profile's developer panels
// "Prefabs/UI/Profile/02_Cheat" and "03_Server", built in code and registered.
void RegisterDevtoolsTypes();
