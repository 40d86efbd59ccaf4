#pragma once

// Lets an owner stop an object without blocking (PreDestroy) and delete it once it has
// stopped (IsReadyDestroy).
class NonSyncDestroyIF
{
public:
    virtual ~NonSyncDestroyIF() = default;
    virtual void PreDestroy() = 0;
    virtual bool IsReadyDestroy() = 0;
};
