#pragma once

// A recording server's failover state as the servers report it: 1, 2 and 4 are the
// states shown as failed over.
bool IsFailedOverStatus(int failoverStatus);
