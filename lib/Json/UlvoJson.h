#pragma once
// The client's JSON layer in one include: values with the lenient conversions, the
// permissive reader, the writers and the shared pointer used across threads.
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Json/JsonWriter.h"
