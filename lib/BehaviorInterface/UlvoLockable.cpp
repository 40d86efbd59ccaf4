/*
 * Derives the lock from Validate, so each IsLocked call repeats the check.
 */
#include "lib/BehaviorInterface/UlvoLockable.h"

UlvoLockable::~UlvoLockable() = default;

bool UlvoValidateLockable::IsLocked()
{
    return !Validate();
}
