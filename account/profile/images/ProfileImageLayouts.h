#pragma once
// The portrait chooser "ProfileImage", its two cell templates and "RequireProfileImage", built in
// code and registered.
void RegisterProfileImageTypes();
