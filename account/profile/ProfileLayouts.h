#pragma once
// The profile popup, its tab pages and the language chooser, built in code and registered as the
// popups "Profile" and "OptionLanguage" and the templates "Prefabs/UI/Profile/00_Profile",
// "01_Option" and "Box_ProfileMission".
void RegisterProfileTypes();
