#pragma once
#include "gui/ComboBox/UlvoTreeComboBox.h"

#include <QList>
#include <QPointer>

class QListWidget;

// The source a list is filtered by: recording servers (or all of them, or the local host),
// camera groups, recording mounts and archive tasks, each kind under a group row, in the
// order the owner adds the kinds. Every row carries the source's RecServerSrc record (the
// camera management's server rows without their devices, which it does not read). The
// box rebuilds itself, resets to its first choice and commits it whenever the device list,
// the group and mount list or the server list reloads (SigSetupCompleted follows).
// Widget owned by its Qt parent; GUI thread.
class UlvoSrcComboBox : public UlvoTreeComboBox
{
    Q_OBJECT
public:
    enum { KindServers = 0, KindCameraGroups = 1, KindMounts = 2, KindArchiveTasks = 3 };

    UlvoSrcComboBox(QWidget* parent, QWidget* popupParent, int appType);
    ~UlvoSrcComboBox() override;

    void AddSourceType(int kind) { m_srcKinds.append(kind); }
    void SetShowAllServers(bool show) { m_blShowAllServers = show; }
    // Records match by kind, server and id, so a renamed source is still found.
    int FindData(const QVariant& value) const override;
    QString GetVarName() const override;

signals:
    void SigSetupCompleted();

public slots:
    void SlotUpdateSourceList();

private:
    void AddServers();
    void AddCameraGroups();
    void AddMounts();
    void AddArchiveTasks();
    // Takes the rows' records out of them and frees them on a pool thread.
    void ReleaseRecords();

    QPointer<QListWidget> m_list;
    int m_nAppType;
    QList<int> m_srcKinds;
    bool m_blShowAllServers = false;
};
