#pragma once
// Registers the main screen's shop banner pages.
void RegisterBannerTypes();
