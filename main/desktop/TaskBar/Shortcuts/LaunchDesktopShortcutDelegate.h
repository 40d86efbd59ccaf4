#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QAbstractItemView;
class UlvoCategory;

// What a shortcut description points at, as the launch chain reads it.
struct DesktopShortcutTarget
{
    QString categoryType; // param.categInfo.type, empty without one
    QString entry;        // param.categInfo.entryVal as text, "-1" without one
    QVariant itemId;      // param.itemId (int or string), invalid without one
};

// Opens what a desktop shortcut points to inside its app: selects the stored category entry
// in the category panel and the stored item in the list, once the server has confirmed that
// the item exists and may be seen. The list and panel load asynchronously, so the steps wait
// on their signals; each wait runs once. One subclass per app supplies the app's own steps.
// Owned by the app window (no Qt parent). GUI thread only.
class LaunchDesktopShortcutDelegate : public QObject
{
    Q_OBJECT
public:
    explicit LaunchDesktopShortcutDelegate(QObject* owner);
    ~LaunchDesktopShortcutDelegate() override;

    void SetItemRole(int role) { m_nItemRole = role; }
    void SetListView(QAbstractItemView* view);
    void SetCategory(UlvoCategory* category);

    void Launch(const Json::Value& description);
    // The app reports its list loading; the end of a load emits SigListItemLoaded.
    void SetListLoading(bool loading);

    // Judges an item check reply; shows text 1251 or 1252 on the owner when it fails.
    static bool CheckShortcutItemStatus(QObject* owner, bool ok, const Json::Value& data);
    // The description's category type, entry and item id.
    static DesktopShortcutTarget ReadTarget(const Json::Value& description);
    // The date category's keyword for an entry such as "2017/05/04 12:00 - 24:00"; an empty
    // entry takes the day and half-day of param.startTime (milliseconds).
    static QString DateEntryKeyword(const QString& entry, const Json::Value& param);

    const Json::Value& GetDescription() const { return m_description; }
    QString GetCategoryType() const { return m_strCategoryType; }
    QString GetEntry() const { return m_strEntry; }
    QVariant GetItemId() const { return m_itemId; }
    bool IsListLoading() const { return m_blListLoading; }

signals:
    void SigListItemLoaded();

protected:
    virtual bool HasListItem();
    virtual void SelectListItem();
    virtual bool HasCategItem();
    virtual void SelectCategItem();
    virtual void OnCategoryChanged();
    virtual void OnParamParsed();

    bool IsEntryAll() const;
    bool IsDateCategory() const;
    void ParseTimeParam();
    void SetCategoryType(const QString& type) { m_strCategoryType = type; }
    void SetEntry(const QString& entry) { m_strEntry = entry; }
    UlvoNetworkCallbackPtr GetCheckCallback() const { return m_checkCallback; }
    QObject* GetOwner() const { return m_pOwner; }
    QAbstractItemView* GetListView() const;
    UlvoCategory* GetCategory() const;

private:
    using Step = void (LaunchDesktopShortcutDelegate::*)();
    template <typename Sender, typename Signal>
    void WaitOnce(Sender* sender, Signal signal, Step step, bool queued);

    void ParseParam(const Json::Value& description);
    void OnStoreReady();
    void OnItemChecked(bool ok, const Json::Value& data);
    void StartItemSteps();
    void AfterCategItemSelected();
    void SyncCategoryType();
    void SelectCategoryEntry();
    void SelectListRow();
    const Json::Value& Param() const;

    int m_nItemRole = 0;
    Json::Value m_description;
    QPointer<QObject> m_pOwner;
    QPointer<QAbstractItemView> m_pListView;
    QPointer<UlvoCategory> m_pCategory;
    UlvoNetworkCallbackPtr m_checkCallback;
    QString m_strCategoryType;
    QString m_strEntry = QStringLiteral("-1");
    QVariant m_itemId;
    bool m_blListLoading = false;
};
