#pragma once
int fixture_other_value(void);
