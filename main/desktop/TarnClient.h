#pragma once

// The client process: the process-wide set-up (constructor), the whole run
// (Exec) and the release of what the run built (destructor). Lives on the
// stack of main; everything here runs on the main thread, which becomes Qt's
// GUI thread.
class TarnClient
{
public:
    TarnClient();
    virtual ~TarnClient();

    // Returns the process exit code: 0 normal end, 1 and 2 restart codes.
    int Exec(int argc, char** argv);
};
