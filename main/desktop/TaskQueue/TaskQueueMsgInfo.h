#pragma once
#include <QString>

// One task-queue message as the panels show it. A plain value, copied freely.
struct TaskQueueMsgInfo
{
    int grpType = 25; // the server's message group; 15 for the task bar's joystick notices
    int hbId = 0;     // recording server (intercom calls)
    int camId = -1;   // camera on that server (intercom calls)
    int time = -1;    // seconds since the epoch, as the server sends it
    QString text;     // the finished display text
    QString key;      // unique key in the task-queue window
    bool hasRead = false;

    // A pop-up notice of the record, unless the task-queue window is open.
    void ShowPopup() const;
};
