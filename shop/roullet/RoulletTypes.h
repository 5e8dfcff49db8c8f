#pragma once
// Registers the roulette panel and the capsule popup.
void RegisterRoulletTypes();
