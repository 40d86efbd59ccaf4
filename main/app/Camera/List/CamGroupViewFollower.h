#pragma once
#include <QObject>

#include <functional>

class UlvoCategory;
class UlvoPushReload;

// Keeps the camera window's view by group in step with the server's camera groups. A group
// saved, renamed or deleted, here or by another client, reaches the client as an event task on
// which the source list reads the groups again; no camera push follows it, so the group counts
// and the rows of a group would stay as they were until a refresh. Once the source list has
// the groups, the counts are read again quietly and the entry the tree then selects (the same
// group, or all groups when it is gone) is loaded anew. A burst of changes costs one reload
// per window. Owned by the window; GUI thread.
class CamGroupViewFollower : public QObject
{
    Q_OBJECT
public:
    // followed: whether the window shows the view by group now (and has loaded it once).
    CamGroupViewFollower(UlvoCategory* category, std::function<bool()> followed, QObject* parent);

private:
    void Reload();

    UlvoCategory* m_category;
    std::function<bool()> m_followed;
    UlvoPushReload* m_reload = nullptr;
};
