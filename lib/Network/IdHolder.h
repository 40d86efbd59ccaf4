#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

// Request context carrying one int: a request id (so that a reply can be matched with
// the request its receiver still waits for) or the index of an item.
class IdHolder : public Destructible
{
public:
    explicit IdHolder(int id = 0) : Id(id) {}

    int Id;
};

// The same for an item index.
class IdxHolder : public Destructible
{
public:
    explicit IdxHolder(int idx = 0) : Idx(idx) {}

    int Idx;
};
