#pragma once

// An editable value or group of values with a committed state: it can be compared
// with that state, reverted to it or reset to a default. Containers find it with
// dynamic_cast over their children, so it is mixed in beside the Qt base class.
class UlvoRevertable
{
public:
    virtual ~UlvoRevertable();
    // Sets the default value and commits it.
    virtual void ResetToDefault() = 0;
    // Returns to the committed value.
    virtual void Revert() = 0;
    // The current value differs from the committed one.
    virtual bool IsDirty() = 0;
    // The current value is the default.
    virtual bool IsDefault() = 0;
    // The current value becomes the committed one.
    virtual void Commit() = 0;
};

// A revertable that never has changes, for containers that need one where nothing can change.
class UlvoNoDirty : public UlvoRevertable
{
public:
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return false; }
    bool IsDefault() override { return true; }
    void Commit() override {}
};
