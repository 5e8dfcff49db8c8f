#pragma once
// Registers the advert balloon's scene component and its code-built popup in the current host.
void RegisterBalloonTypes();
