#include "../Top/top.h"

int fixture_second_value(void)
{
    return fixture_top_value();
}
