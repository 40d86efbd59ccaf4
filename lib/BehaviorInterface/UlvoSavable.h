#pragma once

// Something that writes its edited values back to where they came from (the server) when
// asked: a camera editor's save group, a settings widget.
class UlvoSavable
{
public:
    virtual ~UlvoSavable() = default;
    virtual void Save() = 0;
};
