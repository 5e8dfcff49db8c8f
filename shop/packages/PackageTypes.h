#pragma once
// Registers the package screens: the offer and contents popups, the normal package tab with its
// two lists and boxes, and their templates.
void RegisterPackageTypes();
