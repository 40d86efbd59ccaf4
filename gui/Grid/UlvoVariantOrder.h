#pragma once

class QVariant;

// A strict weak order over item data for sorting. Values of one kind compare as QVariant
// always compared them (numbers by value, dates and times in time, texts case-sensitively,
// anything else by its text); values of different kinds, which QVariant's deprecated
// comparison left without a consistent order, are ordered by kind: invalid, numbers,
// dates and times, texts, then others by type id. Returns <0, 0 or >0.
int CompareGridValues(const QVariant& a, const QVariant& b);
