#pragma once

// Registers, once per process and in a fixed order, the value types that
// travel in queued signals between threads. Each type's own registration
// function returns its id and registers at most once.
void RegisterStartupMetaTypes();
