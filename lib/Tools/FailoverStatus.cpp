/*
 * Tests a failover state number; 0 and 3, among others, give false.
 */
#include "lib/Tools/FailoverStatus.h"

bool IsFailedOverStatus(int failoverStatus)
{
    return failoverStatus == 1 || failoverStatus == 2 || failoverStatus == 4;
}
