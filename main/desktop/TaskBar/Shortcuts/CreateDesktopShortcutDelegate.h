#pragma once
#include "lib/Json/JsonValue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <ctime>
#include <functional>

class QAbstractItemView;
class QModelIndex;
class QWidget;
class UlvoCategory;

// Builds the description of a desktop shortcut to one item of an app's list or to the
// current selection of its category panel, and hands it to the desktop. The common keys
// are written here; each app's subclass adds its own through the two Fill operations.
// Owned by the app that creates it (no Qt parent). GUI thread only.
class CreateDesktopShortcutDelegate : public QObject
{
    Q_OBJECT
public:
    explicit CreateDesktopShortcutDelegate(QWidget* owner);

    void SetListView(QAbstractItemView* view);
    void SetCategory(UlvoCategory* category);

    // Where finished descriptions go: the desktop installs it at start-up; without it
    // descriptions are dropped.
    using AddShortcutHook = std::function<void(const Json::Value& description)>;
    static void SetAddShortcutHook(AddShortcutHook hook);

    // A number of a stored shortcut record: the member's value as an int, or fallback when
    // it is absent or no number (logged). Records come back from the user's settings.
    static int ReadRecordInt(const Json::Value& value, int fallback);

    static void FillAppInfo(int appType, Json::Value& description);
    static void FillListItemBase(Json::Value& description);
    void FillCategItemBase(Json::Value& description) const;
    // The same from a category key and the panel's selected-entry JSON.
    static void FillCategItemBase(const QString& categoryKey, const Json::Value& selection, Json::Value& description);

    Json::Value GetCategoryData() const;
    QString GetCategoryKey() const;
    bool IsEntryAll() const;
    bool IsDateCategory() const;
    bool IsEventCameraCategory() const;
    void FillCategParam(Json::Value& categInfo) const;
    // The date category's entryValLocalStr and entryVal from a selection's "entry" and
    // "time_duration" members.
    static void FillCategParam(const Json::Value& selection, Json::Value& categInfo);

    static QString MakeModuleIconPath(const QString& path, int scaleType);
    static QString MakeJpegDataUrl(const QString& base64);
    static QString MakeTimeTitle(const QString& name, time_t time);
    static QString MakeImageUrl(const QString& api, int serverId, const QString& fileName);

    // The app type of the app window that holds the owner.
    int GetOwnerAppType() const;

public slots:
    void SlotAddListItemShortcut();
    void SlotAddCategItemShortcut();

protected:
    virtual void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item);
    virtual void FillCategItemShortcut(Json::Value& shortcut);

private:
    QWidget* m_pOwner = nullptr;
    QPointer<QAbstractItemView> m_pListView;
    QPointer<UlvoCategory> m_pCategory;
};

// A member of a stored shortcut record (or of one of its objects); null when it is no object.
const Json::Value& ShortcutRecordMember(const Json::Value& value, const char* key);
