#pragma once

// A page that may refuse to be left; tab widgets ask the current page before switching.
class UlvoLockable
{
public:
    virtual ~UlvoLockable();
    virtual bool IsLocked() = 0;
};

// A page that is locked while its input does not validate.
class UlvoValidateLockable : public UlvoLockable
{
public:
    bool IsLocked() override;
    // Checks the input (and may tell the user what is wrong); true when acceptable.
    virtual bool Validate() = 0;
};
