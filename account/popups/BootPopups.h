#pragma once
// Registers the system popups of the boot road and of fatal states in the current host:
// CheckError, CheckError_Data, CheckServer, RequireUpdate, UserBan, TermsofUse,
// GuideDeviceChange and ApplicationQuit (each "Popup_" + name), their "Init" operations and
// their component types.
void RegisterBootPopups();
