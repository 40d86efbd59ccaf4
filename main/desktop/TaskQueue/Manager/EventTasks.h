#pragma once
#include <QString>

#include <vector>

// One event task of a task-queue List reply: its type and its three parameters as the
// server wrote them.
struct EventTask
{
    int type = 0;
    QString param1;
    QString param2;
    QString param3;
};

inline bool operator==(const EventTask& a, const EventTask& b)
{
    return a.type == b.type && a.param1 == b.param1 && a.param2 == b.param2 && a.param3 == b.param3;
}

// The new event tasks of one poll, in the order they are handed on, with their repeats
// joined. A poll may carry thousands of tasks of one kind (a batch of cameras changed), and
// each signal they become reloads whole stores, so tasks whose effect is the same are handed
// on once:
// - the kinds whose signal carries nothing, and the I/O module change (no listener reads
//   its device id): one task for all of them, the last;
// - the kinds that name a comma-separated id list (cameras, e-maps, privileges, camera
//   groups, layouts) and otherwise agree: one task naming each id of theirs once; e-maps
//   take the latest action time, or 0 (reload whatever the page saved) when any task had 0.
//   A task with no id at all stays apart, since some listeners read an empty list as "all";
// - any other kind: equal tasks once.
// A joined task takes the place of the last task it joins, so the last word of a kind still
// comes last; a task that joins nothing is handed on as it came. Plain function of values.
std::vector<EventTask> CoalesceEventTasks(const std::vector<EventTask>& tasks);
