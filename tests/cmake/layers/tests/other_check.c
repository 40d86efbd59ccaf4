#include "../lib/Other/other.h"

int fixture_other_checked(void) { return fixture_other_value(); }
