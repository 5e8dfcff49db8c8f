#pragma once
// Registers the bus stop's component types by name.

void RegisterBusTypes();
