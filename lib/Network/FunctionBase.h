#pragma once

// A task for CallbackThread: the thread executes it once, reads its result and
// deletes it.
class FunctionBase
{
public:
    virtual ~FunctionBase() = default;
    virtual void Execute() = 0;
    virtual int GetResult() { return 0; }
};
