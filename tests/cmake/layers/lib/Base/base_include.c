#include "../../main/app/Top/top.h"

int fixture_base_value(void) { return fixture_top_value(); }
