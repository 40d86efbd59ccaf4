#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>
#include <QString>
#include <functional>

// The snapshot settings the whole client needs at any time (sort key, download naming
// rule, storage path), loaded from the logged-in server after login and whenever the
// server reports a change. Created on first use on the GUI thread and never deleted; no
// locks. The storage path drives the alert badge of the Snapshot app icon.
class SnapshotSetting : public QObject
{
    Q_OBJECT
public:
    static constexpr int APP_TYPE = 7;
    static SnapshotSetting* Instance();

    // Where the badge goes: the desktop installs it at start-up; without it the badge
    // state is only kept.
    using BadgeHook = std::function<void(int appType, bool alert)>;
    static void SetBadgeHook(BadgeHook hook);

    QString GetSortKey() const { return m_strSortKey; }
    int GetNamingRule() const { return m_nNamingRule; }
    QString GetStoragePath() const { return m_strStoragePath; }
    bool IsStorageEmpty() const { return m_strStoragePath.isEmpty(); }

    void SetStoragePath(const QString& path);
    void SetSortInfo(int sortInfo);
    void SetNamingRule(int rule) { m_nNamingRule = rule; }
    void UpdateBadge();
    // Takes the members of a GetSetting "setting" record.
    void ApplySettingRecord(const Json::Value& setting);

    static QString SortKeyOf(int sortInfo);

signals:
    // Snapshot lists reload silently.
    void SigUpdateList();

public slots:
    void SlotUpdateInfo();

private:
    SnapshotSetting();
    void GetCallback(bool ok, const Json::Value& data);

    QString m_strStoragePath;
    QString m_strSortKey = QStringLiteral("snapshot_time");
    int m_nNamingRule = 0;
};
