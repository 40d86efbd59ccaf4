#pragma once
#include "gui/Tree/UlvoSrcTreeReaders.h"
#include "lib/Json/JsonValue.h"

#include <functional>

struct ReplyTextReading;

// Reads a reply whose data lists one source per element of its list `member` (a site's 100,000
// cameras, or its POS devices) from the reply's text, a run of elements at a time, each run
// through `read` as `read` takes a whole reply: the same items, in the same places, without the
// list ever being held as one tree beside its text (a site's camera list parsed whole is a
// gigabyte). A list past `bound` is refused as its reply's rows would be. False, with nothing
// read, for a text of another shape, which is left to the parse. Plain function; any thread.
bool ReadSourceListText(ReplyTextReading& text, const char* member, Json::ArrayIndex bound, const char* what,
                        const std::function<void(const Json::Value&, SrcItemList*)>& read, SrcItemList* out);
