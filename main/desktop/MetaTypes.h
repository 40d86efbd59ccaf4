#pragma once

// The value types that travel in queued signals between threads. Each type has
// its own registration function, which returns the type's id and registers at
// most once; the start-up calls them in a fixed order before any thread exists.
int RegisterJsonValuePtrMetaType();
int RegisterJsonValueMetaType();
int RegisterNetworkCallbackPtrMetaType();
int RegisterDestructiblePtrMetaType();
int RegisterRecordPtrMetaType();
int RegisterRecordPtrListMetaType();
int RegisterWebApiErrCodeMetaType();

void RegisterStartupMetaTypes();
