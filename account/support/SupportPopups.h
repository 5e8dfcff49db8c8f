#pragma once
// Registers the account and support popups (deletion, contact, review, sponsors, friend invite).
void RegisterSupportPopups();
