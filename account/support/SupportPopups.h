#pragma once
// Registers the account and support popups (deletion, contact, review, sponsors, friend invite)
// and the main-screen invite button.
void RegisterSupportPopups();
