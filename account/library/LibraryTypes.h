#pragma once
// Registers the library's popups and components (the library, the friend card, the friend
// illustrations and their pieces, the keeper's bubble).
void RegisterLibraryTypes();
