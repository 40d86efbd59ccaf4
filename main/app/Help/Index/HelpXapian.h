#pragma once
// Xapian names a member "slots", which Qt defines as a keyword macro; the macro is set
// aside while the library's headers are read, so their place among includes (unity
// batches, precompiled headers) does not matter.
#pragma push_macro("slots")
#undef slots
#include <xapian.h>
#pragma pop_macro("slots")
