#pragma once
#include <QString>

// What every part of a tile's on-screen display carries: a name for the logs, whether
// the tile kind uses it at all (needed) and whether it is on now (enabled). A part that
// is not needed is never enabled. GUI thread.
class UlvoOsdFeatureBase
{
public:
    explicit UlvoOsdFeatureBase(const QString& name) : m_strName(name) {}

    const QString& GetName() const { return m_strName; }
    bool IsNeeded() const { return m_blNeeded; }
    bool IsEnabled() const { return m_blEnabled; }
    void SetNeeded(bool needed)
    {
        m_blNeeded = needed;
        if (!needed)
            m_blEnabled = false;
    }
    void SetEnabled(bool enabled) { m_blEnabled = m_blNeeded && enabled; }

protected:
    ~UlvoOsdFeatureBase() = default;

private:
    QString m_strName;
    bool m_blEnabled = false;
    bool m_blNeeded = false;
};
