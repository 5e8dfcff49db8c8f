#pragma once
// Registers the advert component and the idle advert offer's code-built popup in the current host.
void RegisterAdvertTypes();
