#pragma once
// Registers the decoration shop's components and the purchase confirmation popup.
void RegisterRemodelingDecoTypes();
