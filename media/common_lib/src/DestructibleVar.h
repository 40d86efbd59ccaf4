#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QVariant>

// A value that travels with a request as its context and comes back with the reply.
class DestructibleVar : public Destructible
{
public:
    explicit DestructibleVar(const QVariant& value) : m_value(value) {}
    const QVariant& GetValue() const { return m_value; }

private:
    QVariant m_value;
};
