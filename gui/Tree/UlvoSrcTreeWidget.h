#pragma once
#include "gui/Tree/UlvoSrcItem.h"
#include "gui/Tree/UlvoSrcTreeReaders.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoReplyListCounter.h"

#include <QAbstractItemView>
#include <QList>
#include <QSet>
#include <QTreeWidget>
#include <functional>
#include <vector>

class QMimeData;
class QTimer;

// The tree of sources (cameras and their fisheye views and ports, e-maps, doors, I/O
// modules, POS devices, camera groups, mounts, archive tasks) from which the layout,
// camera-group and e-map editors take sources. Its mode fixes what it loads; each load
// sends the mode's requests, collects their items (read off the GUI thread, on the network
// thread that parsed the reply) and, once every reply is in, arranges the visible tree in the
// current list mode. The visible tree holds clones of the collected items, made only for the
// rows that are shown: each header (or the root of a flat tree) keeps its sources as records
// in their order, filters those, and builds items for them in batches as it is expanded or
// scrolled near. Owns the collected items. GUI thread only.
// The MIME record of a drag of sources from the tree: the pressed item's name, ids and
// state, the drag scope id, the size of the whole selection, and the port keys for ports.
QMimeData* MakeSrcDragMime(const QTreeWidgetItem* pressed, const QByteArray& scopeId, int selectedCount);

class UlvoSrcTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    // The loads, one bit each.
    enum LoadBit {
        LOAD_CAMERAS = 0x1,
        LOAD_CAMGROUPS = 0x2,
        LOAD_EMAPS = 0x4,
        LOAD_MOUNTS = 0x8,
        LOAD_DOORS = 0x10,
        LOAD_IOMODULES = 0x20,
        LOAD_ARCHIVES = 0x40,
        LOAD_ARCHIVE_CAMERAS = 0x80,
        LOAD_POS = 0x100,
    };
    // Header items keep their recording server's id in this role of column 0.
    static const int kServerIdRole = Qt::UserRole + 1;

    UlvoSrcTreeWidget(QWidget* parent, int mode, int hbId, int archId);
    ~UlvoSrcTreeWidget() override;

    void StartLoad();
    void BuildTopLevelItems();
    void FillTree(int serverId);
    void SetListModeByName(const QString& entryText);
    // A recording server's entry of the panel's server menu: list mode 2 for that server.
    void SetListModeForServer(int serverId);
    void SetListMode(int mode) { m_nListMode = mode; }
    int GetListMode() const { return m_nListMode; }
    int GetMode() const { return m_nMode; }
    int GetHbId() const { return m_nHbId; }
    int GetRequestMask() const { return m_nRequestMask; }
    int GetPendingMask() const { return m_nPendingMask; }
    bool IsFlat() const { return m_blFlat; }
    bool IsDoorEnabled() const { return m_blDoorEnabled; }
    bool IsPosEnabled() const { return m_blPosEnabled; }
    QAbstractItemView::SelectionMode GetDragSelectionMode() const { return m_selectionMode; }
    const std::vector<int>& GetServerIds() const { return m_serverIds; }

    void SetKeyword(const QString& keyword);
    QString GetKeyword() const { return m_strKeyword; }
    void SetHiddenKeys(const QList<UlvoSrcKey>& keys);
    const QList<UlvoSrcKey>& GetHiddenKeys() const { return m_hiddenKeys; }
    void SetHiddenTypes(const QList<int>& types);
    void SetHiddenKeysAndTypes(const QList<UlvoSrcKey>& keys, const QList<int>& types);
    void ApplyFilter();
    void SetSortOptions(bool byTime, bool descending);
    bool IsSortByTime() const { return m_blSortByTime; }
    bool IsSortDescending() const { return m_blSortDescending; }
    void ApplySort();

    void SetItemAvailable(QTreeWidgetItem* item, bool available);
    // The same for the source of the key, when the visible tree lists it (built or not).
    void SetKeyAvailable(const UlvoSrcKey& key, bool available);
    // Drags carry this id; only panels with the same id accept them.
    void SetDragScopeId(const QByteArray& id) { m_dragScopeId = id; }
    QByteArray GetDragScopeId() const { return m_dragScopeId; }
    // Set by the panel while a drag of this tree passes over it.
    void SetDragOverPanel(bool over) { m_blDragOverPanel = over; }
    bool IsDragOverPanel() const { return m_blDragOverPanel; }
    QTreeWidgetItem* FindItemByKey(const UlvoSrcKey& key) const;
    QString GetItemName(const UlvoSrcKey& key) const;
    int GetItemStatus(const UlvoSrcKey& key) const;
    QList<QTreeWidgetItem*> GetAllItems() const;
    // The collected sources (not the visible clones).
    const QList<QTreeWidgetItem*>& GetCollectedItems() const { return m_items.items; }

    // The reply callbacks.
    void CamListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void CamExtraSettingsCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void CamGroupListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void EmapListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void RecMountListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void AddOnsGetInfoCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void DoorListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void IOModuleListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void GetPosInfoCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);
    void PosListCallback(bool ok, const Json::Value& data, const Json::Value& extra, DestructiblePtr context);

signals:
    void SigWebApiFinish();
    void SigListLoadStart();
    void SigListLoadDone();
    void SigListModeChanged();
    // After a filter change: whether the empty-result hint of the panel should show.
    void SigEmptyResult(bool show);

public slots:
    void SlotGenTreeList();
    // Runs the drag of the selection from the pressed item.
    void SlotItemPressed(QTreeWidgetItem* pItem);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The sources under one parent of the visible tree (a header, or the root of a flat tree):
    // positions in their order, the item built for each position so far (null for none), and
    // the filter's answer for each.
    struct Section
    {
        QTreeWidgetItem* parent = nullptr; // null for the root
        std::vector<int> order;            // indices into m_items.records
        std::vector<QTreeWidgetItem*> built;
        std::vector<char> shown;
        bool forced = false;         // the header matches the keyword: all its sources show
        bool categoryHidden = false; // a flat tree's rows of a hidden category
        // Every shown position below it has its item.
        size_t cursor = 0;
    };

    using Callback = void (UlvoSrcTreeWidget::*)(bool, const Json::Value&, const Json::Value&, DestructiblePtr);
    // bounds: the lists of the reply that may hold more rows than a reply's list does by default.
    using Reader = std::function<void(const Json::Value& data, SrcItemList* list)>;
    // read: reads the reply's sources on the network thread, for the callback to take.
    // With textList, the data's list of that name (one source an element, of a site's size)
    // is read from the reply's text a run at a time (ReadSourceListText), within its bound.
    void Send(const char* api, const char* method, int version, int serverId, const Json::Value& params, Callback fn,
              std::vector<ReplyListBound> bounds = {}, Reader read = {}, const char* textList = nullptr);
    void StartBit(int bit);
    void FinishBit(int bit);
    void AbortOutstanding();
    void TakeItems(SrcItemList& list, const char* callbackName);
    // A list reply: logged when failed, read into items otherwise; the load bit ends either way.
    void ReadReply(bool ok, const char* callbackName, int bit, const DestructiblePtr& context,
                   const std::function<void(SrcItemList*)>& read);
    // What a reader read for the reply into its context, else what read makes of the reply now.
    static bool TakeReading(const DestructiblePtr& context, SrcItemList* list);
    Section& SectionOf(QTreeWidgetItem* parent);
    Section* FindSection(const QTreeWidgetItem* parent) const;
    bool RecordLess(const SrcRecord& a, const SrcRecord& b) const;
    bool Passes(const SrcRecord& record, bool forced) const;
    void SortSection(Section& section);
    void ResetSection(Section& section);
    QTreeWidgetItem* BuildAt(Section& section, size_t position);
    void FillSection(Section& section, int rows);
    void FilterSection(Section& section, bool forced, bool categoryHidden);
    QTreeWidgetItem* FindInSection(Section& section, const UlvoSrcKey& key);
    bool ListsKey(const UlvoSrcKey& key) const;
    void SetHiddenKey(const UlvoSrcKey& key, bool hidden);
    // The first item of a top-level row's own rows (none for a header), its children and
    // theirs with the key.
    static QTreeWidgetItem* FindBuiltItem(QTreeWidgetItem* top, const UlvoSrcKey& key);
    void FillShown();
    void RefreshRecords();
    bool Excluded(int type) const;
    QTreeWidgetItem* AddHeader(const QString& name, int category, int serverId);
    bool FilterItem(QTreeWidgetItem* item, bool forced);
    bool Matches(const QTreeWidgetItem* item) const;
    void SortChildren(QTreeWidgetItem* parent);
    QString SortKey(const QTreeWidgetItem* item) const;
    bool IsRemoteServerHeader(const QTreeWidgetItem* item) const;
    bool AllowDefaultPress(const QPoint& pos, bool arrowTest);
    bool IsEmapWindow() const;

    bool m_blDoorEnabled = false;
    bool m_blFlat = false;
    bool m_blDragOverPanel = false;
    bool m_blPosEnabled = false;
    int m_nRequestMask = 0;
    int m_nPendingMask = 0;
    int m_nArchId;
    int m_nListMode = 1;
    int m_nMode;
    bool m_blSortByTime = false;
    bool m_blSortDescending = false;
    QAbstractItemView::SelectionMode m_selectionMode = QAbstractItemView::NoSelection;
    std::vector<int> m_serverIds;
    SrcItemList m_items;
    std::vector<Section> m_sections;
    // Whether the filter ran since the tree was last arranged: until then it shows everything.
    bool m_blFiltered = false;
    bool m_blFilling = false;
    QTimer* m_pFillTimer = nullptr;
    QList<UlvoSrcKey> m_hiddenKeys;
    // The same keys for the filter's look-ups, one per item of the tree.
    QSet<UlvoSrcKey> m_hiddenKeySet;
    QList<int> m_hiddenTypes;
    QString m_strKeyword;
    QByteArray m_dragScopeId;
    int m_nHbId;
    QList<int> m_requestIds;
};
