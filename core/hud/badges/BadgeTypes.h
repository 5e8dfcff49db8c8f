#pragma once
// Registers the badge components and their operations.
void RegisterBadgeTypes();
