#pragma once

// The components and popups of resident presents.
void RegisterPresentTypes();
