int fixture_unit;
