#pragma once
// The templates of every pooled kind, as factories in the current host's template registry, and the
// pooled component types by class name. Call once per host at program load.

void RegisterPoolTemplates();
