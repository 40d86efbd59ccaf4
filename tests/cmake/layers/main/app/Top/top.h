#pragma once
int fixture_top_value(void);
