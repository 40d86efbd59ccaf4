#pragma once
#include "lib/Json/JsonValue.h"

// A layout list of one default grid layout of the given type (its cell count), every cell
// showing a camera of the logged-in server: ids and ids on the host 1.., named "Cam <id>".
Json::Value BenchLayoutList(int layoutId, int type);
