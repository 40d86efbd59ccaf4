#pragma once
class QObject;

// Lets the task-queue manager ask the update service (at the address of the client
// settings) for a newer client at each login and once a day: the answer goes back to
// it as a ClientUpdateResult. The querier lives under `owner`; once the owner is gone
// the query does nothing. Installed by the program's start-up only, so a test that
// builds a main window never reaches the update service.
void InstallDailyUpdateQuery(QObject* owner);
void RemoveDailyUpdateQuery();
