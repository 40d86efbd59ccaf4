/*
 * Shows a server's e-maps as a list and runs the adding, editing, deleting and previewing of them.
 * Activate starts the first LoadList; its callback rebuilds the model from the reply, restores the
 * current row and switches between the list and the hint. Editing opens one editor per map, kept
 * in m_openEditors under the map's id, and a separate Load request fills it once the picture is
 * decoded. Replies find their editor again by id, so one closed in the meantime is simply not
 * found. Changes made here raise m_nActionTime, which SlotAutoRefresh compares with the time in a
 * server message to skip reloads for changes already known.
 */
#include "main/app/Emap/List/EmapListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/UlvoMemberReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Emap/List/EmapEditorWidget.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/List/EmapListDelegate.h"
#include "main/app/Emap/EmapPreviewWidget.h"
#include "main/app/Emap/EmapRecord.h"
#include "main/app/Emap/List/EmapShortcutDelegates.h"
#include "gui/Window/Help/HelpPageLocator.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <utility>

namespace {
QString Text(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

int TextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

// One right covers both adding and deleting. The edit right counts for managers only; for other
// users MayEdit looks at the row's own privilege.
constexpr int kAddDeletePriv = 20;
constexpr int kEditPriv = 19;

// A list row that keeps its map's picture undecoded until a view asks for it: a site of
// thousands of maps shows a screenful, and decoding them all on loading froze the window.
// The decoded picture stays with the row; it is decoded on the pool when the row is first
// asked for it, and the row shows the default picture until then. GUI thread only, as the
// model it sits in.
class EmapListItem : public QStandardItem
{
public:
    explicit EmapListItem(std::string base64) : m_base64(std::move(base64)) {}

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QStandardItem::data(role);
        // The flag is set before the decoding starts, so repeated paints start it once, and a
        // picture that fails to decode is not tried again. Until m_picture is filled the base
        // class answers, which holds no decoration here, and the delegate draws its default
        // picture.
        if (!m_blDecoded) {
            m_blDecoded = true;
            DecodeLater();
        }
        return m_picture.isNull() ? QStandardItem::data(role) : QVariant(m_picture);
    }

private:
    void DecodeLater() const
    {
        std::string base64;
        // Swapping empties the member, so the encoded text does not stay in memory beside the
        // decoded picture. The row must already sit in a model when its picture is first asked
        // for: the text is taken out before the model is checked and is not put back.
        base64.swap(m_base64);
        QStandardItemModel* list = model();
        if (base64.empty() || !list)
            return;
        // The item may be deleted while the decoding runs. The persistent index tells whether the
        // row still exists, and the raw pointer is only compared, never followed, so it may dangle
        // without harm.
        const QPersistentModelIndex row(index());
        const QStandardItem* self = this;
        DecodeEmapImageLater(list, base64, [list, row, self](const QImage& image) {
            // The row is still this item: a reload removes its rows, which ends the index.
            QStandardItem* shown = row.isValid() ? list->itemFromIndex(row) : nullptr;
            auto* item = shown == self ? dynamic_cast<EmapListItem*>(shown) : nullptr;
            if (!item || image.isNull())
                return;
            item->m_picture = QPixmap::fromImage(image);
            // Tells the views that the row changed, so that they ask for the decoration again and
            // now get the picture.
            item->emitDataChanged();
        });
    }

    mutable std::string m_base64;
    mutable bool m_blDecoded = false;
    mutable QPixmap m_picture;
};

QStandardItem* RowOf(const Json::Value& emap)
{
    // The encoded picture goes to the item itself and not into a role, so reading the other roles
    // never touches it.
    auto* item = new EmapListItem(GetJsonString(emap, "imageData", ""));
    const QString fileName = QString::fromStdString(GetJsonString(emap, "filename", ""));
    item->setData(QString::fromStdString(GetJsonString(emap, "name", "")), EMAP_ROLE_NAME);
    item->setData(fileName, EMAP_ROLE_FILENAME);
    item->setData(GetJsonIntInRange(emap, "imgWidth", 0), EMAP_ROLE_WIDTH);
    item->setData(GetJsonIntInRange(emap, "imgHeight", 0), EMAP_ROLE_HEIGHT);
    // The pattern for EmapListDelegate::SizeText, which puts the width and height in when the row
    // is drawn.
    item->setData(QStringLiteral("%1x%2"), EMAP_ROLE_SIZE_TEXT);
    item->setData(GetJsonIntInRange(emap, "filesize", 0), EMAP_ROLE_FILESIZE);
    item->setData(GetJsonIntInRange(emap, "id", 0), EMAP_ROLE_ID);
    item->setData(EmapImageFormat(fileName), EMAP_ROLE_FORMAT);
    item->setData(GetJsonIntInRange(emap, "privilege", 0), EMAP_ROLE_PRIVILEGE);
    item->setData(GetJsonBool(emap, "hideItemName", false), EMAP_ROLE_HIDE_NAMES);
    item->setData(GetJsonBool(emap, "smallItemSize", false), EMAP_ROLE_SMALL_ICONS);
    // The roles above fall back to defaults, so a record without an id would pass for map 0. This
    // second reading notices such members. The row is still listed, but SlotEdit refuses to open
    // it.
    UlvoMemberReader read(emap);
    read.Require({"id"});
    read.Int("id", 0);
    read.Text("name", false);
    read.Bool("hideItemName", false);
    read.Bool("smallItemSize", false);
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::EMAP, "e-map record", read);
    item->setData(!read.IsReadable(), EMAP_ROLE_UNREADABLE);
    return item;
}

// The editor sends every item back as it came, with the members it works out from the item's
// own kind, ids and port: one of those that cannot be read would make them go back wrong.
bool ItemsReadable(const Json::Value& emap)
{
    // The loop goes on after a bad item so that each unreadable one is logged, not just the first.
    bool readable = true;
    const Json::Value& items = emap["item"];
    if (!items.isArray())
        return true;
    for (const Json::Value& record : items) {
        UlvoMemberReader read(record);
        for (const char* number : {"id", "type", "portIdx", "hbId", "camId", "camIdOnRec", "idOnRec"})
            read.Int(number, 0);
        if (!read.IsReadable()) {
            LogUnreadableReply(DebugLogger::EMAP, "e-map item", read);
            readable = false;
        }
    }
    return readable;
}
} // namespace

// The items belong to the caller until they are inserted into a model. The bounded count keeps the
// index inside the array: with a total of 5 but three maps in the reply, three rows are built.
QList<QStandardItem*> BuildEmapListRows(const Json::Value& listReply)
{
    QList<QStandardItem*> rows;
    const int total = BoundedCount(listReply, "total", "emap");
    const Json::Value& maps = listReply["emap"];
    for (int i = 0; i < total; ++i)
        rows.append(RowOf(maps[Json::ArrayIndex(i)]));
    return rows;
}

// Builds the widgets and wires them, but sends no request: the list is first loaded in Activate.
// Until then the model is empty, and a map to select waits in m_nPendingSelection.
EmapListWidget::EmapListWidget(const Json::Value& launchParam) : UlvoAppWindow(APP_TYPE, launchParam)
{
    m_pModel = new QStandardItemModel(this);
    auto* bar = new UlvoButtonBar(this);
    m_pAdd = new UlvoButton(this);
    m_pDelete = new UlvoButton(this);
    m_pEdit = new UlvoButton(this);
    bar->AddLeft(m_pAdd);
    bar->AddLeft(m_pDelete);
    bar->AddLeft(m_pEdit);

    m_pStack = new QStackedWidget(this);
    m_pListPage = new QWidget(m_pStack);
    auto* listLayout = new QVBoxLayout(m_pListPage);
    listLayout->setSpacing(10);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_pListView = new UlvoListView(m_pListPage);
    m_pDelegate = new EmapListDelegate(m_pListView);
    m_pListView->SetListDelegate(m_pDelegate);
    m_pListView->setModel(m_pModel);
    m_pListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPageBar = new UlvoCategoryPageBar(m_pListPage);
    m_pPageBar->SetNavigationVisible(false);
    listLayout->addWidget(m_pListView, 1);
    listLayout->addWidget(m_pPageBar);
    // Keeps the still empty list from being painted. The first successful reply turns updates on
    // again in LoadListCallback.
    m_pListPage->setUpdatesEnabled(false);
    m_pHint = new UlvoHintPanel(m_pStack);
    m_pStack->addWidget(m_pListPage);
    m_pStack->addWidget(m_pHint);

    const bool mayAdd = HasAdvancedPriv(kAddDeletePriv);
    m_pAdd->setEnabled(mayAdd);
    m_pDelete->setEnabled(mayAdd);
    // Editing needs a single selected row, so the button waits for
    // SlotUpdateSelectionButtonStatus.
    m_pEdit->setEnabled(false);
    // Only a user who may add maps gets the hint as a link; clicking it runs SlotAdd. Others see
    // plain text.
    if (mayAdd)
        m_pHint->SetHint(MakeHtmlLink(Text("emap_no_emap_tip"), QStringLiteral("#EMAP_ADD")), 1);
    else
        m_pHint->SetHint(Text("tq_privilege_no_emap_found"), 1);

    if (QWidget* body = GetBodyWidget())
        if (body->layout())
            body->layout()->setContentsMargins(12, 0, 12, 12);
    AddContentWidget(bar);
    AddContentWidget(m_pStack);
    SetIcon(GetAppIconPath(1, QStringLiteral("Emap"), QStringLiteral("Emap")));

    m_pCreateDelegate = new EmapCreateDesktopShortcutDelegate(this);
    m_pCreateDelegate->SetListView(m_pListView);
    m_pLaunchDelegate = new EmapLaunchDesktopShortcutDelegate(this);
    m_pLaunchDelegate->SetListView(m_pListView);
    connect(this, &QObject::destroyed, m_pCreateDelegate, &QObject::deleteLater);
    connect(this, &QObject::destroyed, m_pLaunchDelegate, &QObject::deleteLater);

    connect(m_pAdd, &QPushButton::clicked, this, &EmapListWidget::SlotAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &EmapListWidget::SlotConfirmDelete);
    connect(m_pEdit, &QPushButton::clicked, this, &EmapListWidget::SlotEdit);
    connect(m_pListView, &UlvoListView::SigPlay, this, [this](const QModelIndex& index) {
        // SlotPreview reads the current index, so the row whose play button was clicked has to
        // become current first.
        m_pListView->setCurrentIndex(index);
        SlotPreview();
    });
    connect(m_pListView, &QAbstractItemView::doubleClicked, this, &EmapListWidget::SlotEdit);
    m_pListView->SetContextMenu(new UlvoContextMenu(m_pListView));
    m_pListView->AddContextMenuAction(TextId("tq_common_common_edit"), SLOT(SlotEdit()), m_pEdit, this);
    m_pListView->AddContextMenuAction(TextId("tq_common_common_delete"), SLOT(SlotConfirmDelete()), m_pDelete, this);
    m_pListView->AddContextMenuSeparator();
    m_pListView->AddContextMenuAction(TextId("desktop_add_desktop_shortcut"), SLOT(SlotAddListItemShortcut()), nullptr,
                                      m_pCreateDelegate);
    // This must come after setModel, which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EmapListWidget::SlotUpdateSelectionButtonStatus);
    connect(m_pHint, &UlvoHintPanel::SigLinkActivated, this, [this](const QString&) { SlotAdd(); });
    connect(m_pPageBar, &UlvoCategoryPageBar::SigPageBtnClicked, this, [this] { SlotRefresh(); });
    // An e-map message brings its action time along and may be skipped as already known. A camera
    // message passes 0, which makes SlotAutoRefresh reload in any case.
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateEmap, this, &EmapListWidget::SlotAutoRefresh);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateCamera, this,
            [this](const QString& ids) { SlotAutoRefresh(ids, 0); });
}

void EmapListWidget::Abort()
{
    SlotUnmask();
}

EmapEditorWidget* EmapListWidget::GetOpenEditor(int id) const
{
    return OpenEditor(id);
}

// An id without an entry gives null, and looking it up adds nothing to the map. Callers must check
// the result, since an editor can close while its request or decoding is still running.
EmapEditorWidget* EmapListWidget::OpenEditor(int id) const
{
    // Only editors are kept, and a destroyed one reads as none.
    return static_cast<EmapEditorWidget*>(m_openEditors.value(id).data());
}

QString EmapListWidget::GetHelpPage()
{
    return GetHelpPageId(APP_TYPE, QStringLiteral("emap_list.html"));
}

void EmapListWidget::HandleLaunchParam(const Json::Value& param)
{
    m_pLaunchDelegate->Launch(param);
}

void EmapListWidget::SetInitParam(const Json::Value& param)
{
    // The type is checked first because isMember may only be asked of an object. An "emapId" that
    // cannot be read becomes -1, which is also the value for no pending selection.
    if (param.type() == Json::objectValue && param.isMember("emapId"))
        SelectEmap(GetJsonIntInRange(param, "emapId", -1));
}

void EmapListWidget::Activate()
{
    // Only the first activation loads the list. Later reloads come from the refresh slots and from
    // DeleteCallback.
    if (m_blActivated)
        return;
    Retranslate();
    LoadList();
    m_blActivated = true;
}

void EmapListWidget::Retranslate()
{
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    m_pAdd->setText(Text("tq_common_common_add"));
    m_pDelete->setText(Text("tq_common_common_delete"));
    m_pEdit->setText(Text("tq_common_common_edit"));
    m_pListView->RetranslateContextMenu();
}

Json::Value EmapListWidget::WindowParams() const
{
    Json::Value params = FromQVariant(GetLaunchParams());
    // Callers add members to the result, as SlotPreview does, so launch parameters of another kind
    // are replaced by an empty object.
    return params.isObject() ? params : Json::Value(Json::objectValue);
}

bool EmapListWidget::IsHintShown() const
{
    return m_pStack->currentWidget() == m_pHint;
}

void EmapListWidget::LoadList()
{
    SlotMask();
    // The mask and the loading state set here are both ended in LoadListCallback, whether the
    // request succeeded or not.
    m_pLaunchDelegate->SetListLoading(true);
    Json::Value params(Json::objectValue);
    params["includeImage"] = true;
    // The rows show nothing of a map's items, so these are left out here; LoadEmapData fetches
    // them for the one map being edited.
    params["includeItems"] = false;
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("List"), 1, GetHbId(), params,
               MakeCustomCallback(this, &EmapListWidget::LoadListCallback));
}

void EmapListWidget::LoadListCallback(bool ok, const Json::Value& data, DestructiblePtr)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_ERROR, "WebApi error.");
    } else {
        const QModelIndex current = m_pListView->currentIndex();
        // The current map is remembered by id, not by row, since removing the rows ends its index
        // and the new reply may order the maps differently. -1 stands for no current row.
        const int currentId = current.isValid() ? current.data(EMAP_ROLE_ID).toInt() : -1;
        // Updates are off while the rows are replaced, so the emptied list is not painted in
        // between. They must be turned on again below.
        m_pListView->setUpdatesEnabled(false);
        m_pModel->removeRows(0, m_pModel->rowCount());
        // "total" counts the maps the reply holds: never past the array.
        const QList<QStandardItem*> rows = BuildEmapListRows(data);
        m_nTotal = rows.size();
        // Set before the rows go in: making a row current further down changes the selection, and
        // SlotUpdateSelectionButtonStatus then sets both buttons for that row. With no maps they
        // stay disabled.
        m_pEdit->setEnabled(false);
        m_pDelete->setEnabled(m_nTotal > 0 && HasAdvancedPriv(kAddDeletePriv));
        m_pStack->setCurrentWidget(m_nTotal > 0 ? m_pListPage : static_cast<QWidget*>(m_pHint));
        // All rows at once: one insertion for the view to lay out, not one per map.
        if (m_pModel->columnCount() == 0)
            m_pModel->setColumnCount(1);
        // The model takes ownership of the items here. The list of pointers stays valid for the
        // loop below, as nothing removes the rows in between.
        m_pModel->invisibleRootItem()->insertRows(0, rows);
        for (int i = 0; i < m_nTotal; ++i) {
            QStandardItem* row = rows.at(i);
            const int id = row->data(EMAP_ROLE_ID).toInt();
            if (id == currentId)
                m_pListView->setCurrentIndex(row->index());
            // A selection asked for before the list was filled is carried out now and then
            // cleared, so that later reloads do not jump back to it. If the reply lacks the map,
            // the id stays pending for the next load.
            if (id == m_nPendingSelection) {
                m_pListView->setCurrentIndex(row->index());
                m_pListView->scrollTo(row->index(), QAbstractItemView::PositionAtTop);
                m_nPendingSelection = -1;
            }
        }
        if (m_nTotal > 0) {
            // Reached without a current row on the first load, or when the map that was current is
            // gone; the first row takes its place.
            if (!m_pListView->currentIndex().isValid())
                m_pListView->setCurrentIndex(m_pModel->index(0, 0));
            m_pPageBar->SetTotalCount(m_nTotal);
        }
        m_pListView->setUpdatesEnabled(true);
        m_pListPage->setUpdatesEnabled(true);
        ReloadEmapViewers();
    }
    SlotUnmask();
    m_pLaunchDelegate->SetListLoading(false);
}

void EmapListWidget::SelectEmap(int id)
{
    // An empty list may just not be loaded yet, so the id is kept for LoadListCallback. In a
    // filled list an unknown id changes nothing and is not kept.
    if (m_pModel->rowCount() == 0) {
        m_nPendingSelection = id;
        return;
    }
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QModelIndex index = m_pModel->index(row, 0);
        if (index.data(EMAP_ROLE_ID).toInt() == id) {
            m_pListView->setCurrentIndex(index);
            m_pListView->scrollTo(index, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

bool EmapListWidget::MayEdit(const QModelIndex& index) const
{
    // For a manager the general edit right decides and the row is ignored. For others it is the
    // lowest bit of the map's privilege: 5 (binary 101) allows editing, 4 (binary 100) does not,
    // and neither does a missing value, which RowOf stores as 0.
    if (HasManagerPriv())
        return HasAdvancedPriv(kEditPriv);
    return (index.data(EMAP_ROLE_PRIVILEGE).toInt() & 1) != 0;
}

void EmapListWidget::SlotUpdateSelectionButtonStatus(const QItemSelection&, const QItemSelection&)
{
    // The model has one column, so there is one index per selected row, and a size of 1 means a
    // single map. Deleting works on several at once.
    const QModelIndexList rows = m_pListView->selectionModel()->selectedIndexes();
    const bool mayDelete = HasAdvancedPriv(kAddDeletePriv);
    m_pDelete->setEnabled(!rows.isEmpty() && mayDelete);
    m_pEdit->setEnabled(rows.size() == 1 && MayEdit(rows.first()));
}

QStringList EmapListWidget::RowNames() const
{
    QStringList names;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        names.append(m_pModel->index(row, 0).data(EMAP_ROLE_NAME).toString());
    return names;
}

void EmapListWidget::SlotAdd()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    // A new map has no id yet, so this editor is not entered in m_openEditors and several can be
    // open together. Its SigRefresh signal reloads the list.
    auto* editor = new EmapEditorWidget(WindowParams(), false);
    connect(editor, &EmapEditorWidget::SigRefresh, this, &EmapListWidget::SlotRefresh);
    editor->SetExistingNames(RowNames());
    editor->SetName(QString());
    editor->SetParentAppWin(this);
    editor->SetParentModalWin(this);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
}

void EmapListWidget::SlotEdit()
{
    // Works on the current row, not on the selection. The right is checked again here because a
    // double click gets here without the edit button, which would be disabled.
    const QModelIndex index = m_pListView->currentIndex();
    if (index.isValid() && !MayEdit(index))
        return;
    if (!index.isValid()) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_WARN, "Index is invalid.");
        return;
    }
    const int id = index.data(EMAP_ROLE_ID).toInt();
    // A map has at most one editor: asking again raises the open one. This comes before the check
    // for unreadable records, so an editor already open can still be reached after a reload.
    if (EmapEditorWidget* open = OpenEditor(id)) {
        RaiseHostDesktopWin(open);
        return;
    }
    if (index.data(EMAP_ROLE_UNREADABLE).toBool()) {
        UlvoMsgWidget::ShowMsgBox(this, Text("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    auto* editor = new EmapEditorWidget(WindowParams(), true);
    connect(editor, &EmapEditorWidget::SigRefresh, this, &EmapListWidget::SlotRefresh);
    connect(editor, &UlvoBaseWindow::SigClose, this, &EmapListWidget::SlotRemoveFromMap);
    editor->SetExistingNames(RowNames());
    editor->SetEmapId(id);
    editor->SetName(index.data(EMAP_ROLE_NAME).toString());
    editor->SetHideItemName(index.data(EMAP_ROLE_HIDE_NAMES).toBool());
    editor->SetSmallIcon(index.data(EMAP_ROLE_SMALL_ICONS).toBool());
    editor->ShowDefaultImage(false);
    editor->SetParentAppWin(this);
    // The entry must exist before the Load reply arrives, since LoadDataCallback and UpdateEditor
    // find the editor by this id alone.
    m_openEditors.insert(id, editor);
    // A closed editor leaves the map even when its close signal is not seen. A widget
    // announces its end before its guarded pointers are cleared, when it is no editor any
    // more: the entry is read as the widget it still is.
    connect(editor, &QObject::destroyed, this, [this, id](QObject* gone) {
        // The entry is removed only if it is empty or still holds the dying widget. When a map is
        // closed and reopened before the old editor is destroyed, the entry already belongs to the
        // new editor and must stay.
        const QPointer<QWidget> open = m_openEditors.value(id);
        if (open.isNull() || static_cast<QObject*>(open.data()) == gone)
            m_openEditors.remove(id);
    });
    LoadEmapData(id);
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(editor);
    else
        editor->show();
}

void EmapListWidget::LoadEmapData(int id)
{
    if (id == -1) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_WARN, "EmapId is invalid.");
        return;
    }
    Json::Value params(Json::objectValue);
    params["includeImage"] = true;
    params["includeItems"] = true;
    params["emapIds"] = id;
    // The id travels with the request, as several maps can be loading at the same time and each
    // reply has to reach its own editor.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Load"), 1, GetHbId(), params,
               DestructiblePtr(new EmapAPIHolder(id)), MakeCustomCallback(this, &EmapListWidget::LoadDataCallback));
}

void EmapListWidget::LoadDataCallback(bool ok, const Json::Value& data, DestructiblePtr context)
{
    // A context of another kind, or none, gives null and the id -1. From here on the editor may be
    // null too, when the user closed it before the reply came, so each branch tests it before use.
    auto* holder = dynamic_cast<EmapAPIHolder*>(context.get());
    const int id = holder ? holder->GetEmapId() : -1;
    EmapEditorWidget* editor = OpenEditor(id);
    if (!ok) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_ERROR, "WebApi error.");
        // An editor whose map cannot be read would stay masked and empty: tell and close it.
        if (editor) {
            UlvoMsgWidget* box =
                UlvoMsgWidget::ShowMsgBox(editor, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
            if (box)
                connect(box, &UlvoMsgWidget::SigOkClicked, editor, &QWidget::close);
            else
                editor->close();
        }
        return;
    }
    const Json::Value& maps = data["emap"];
    // A successful reply without maps means that the map no longer exists, for instance because it
    // was deleted after the list was loaded.
    if (!maps.isArray() || maps.empty()) {
        if (editor) {
            UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(editor, Text("tq_common_object_not_exist"), MSG_ICON_NONE,
                                                           MSG_BUTTONS_OK, true);
            if (box)
                connect(box, &UlvoMsgWidget::SigOkClicked, editor, &QWidget::close);
        }
        return;
    }
    const Json::Value& emap = maps[0u];
    // Checked before anything is put into the editor: with wrongly read items on show, saving
    // would send them back altered.
    if (!ItemsReadable(emap)) {
        if (editor) {
            UlvoMsgWidget* box =
                UlvoMsgWidget::ShowMsgBox(editor, Text("tq_common_error_system"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
            if (box)
                connect(box, &UlvoMsgWidget::SigOkClicked, editor, &QWidget::close);
            else
                editor->close();
        }
        return;
    }
    const int fileSize = GetJsonIntInRange(emap, "filesize", 0);
    if (!holder || fileSize <= 0) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_ERROR, "pEmapIdHolder = %p, FileSize = %d",
                 static_cast<void*>(holder), fileSize);
        // A map without a readable picture still opens: on the default picture, unmasked,
        // so that a new picture can be chosen (it would otherwise stay masked for good).
        if (editor)
            editor->ShowDefaultImage(true);
        return;
    }
    // The editor gets its picture and items once the picture is decoded on the pool.
    auto record = std::make_shared<const Json::Value>(emap);
    DecodeEmapImageLater(this, GetJsonString(emap, "imageData", ""), [this, id, record](const QImage& image) {
        if (image.isNull()) {
            // With a null image this call only logs the failure. The editor is then looked up
            // afresh, since it may have closed during the decoding, and opens on the default
            // picture.
            UpdateEditor(id, image, {});
            if (EmapEditorWidget* shown = OpenEditor(id))
                shown->ShowDefaultImage(true);
            return;
        }
        const QList<EmapItemWidget*> holders = BuildItemHolders(*record);
        UpdateEditor(id, image, holders);
        // The holders live only for this call, so SetItems must take what it needs from them and
        // keep no pointer.
        qDeleteAll(holders);
    });
}

void EmapListWidget::UpdateEditor(int id, const QImage& image, const QList<EmapItemWidget*>& holders)
{
    if (id == -1 || image.isNull()) {
        ULVO_LOG(DebugLogger::EMAP, DebugLogger::LOG_ERROR, "EmapId: [%d], Image is null: [%d]", id,
                 int(image.isNull()));
        return;
    }
    EmapEditorWidget* editor = OpenEditor(id);
    // The editor may have been closed or hidden while the picture was decoded; then there is
    // nothing to fill.
    if (!editor || !editor->isVisible())
        return;
    editor->SetImage(image);
    editor->SetItems(holders);
    // Comes last, once the items are in place, so that the setting passed in SlotEdit can take
    // effect on them.
    editor->ApplyHideItemName();
}

void EmapListWidget::SlotRemoveFromMap(UlvoBaseWindow* pWin)
{
    // The cast gives null for a window that is no editor. Removing the entry on closing, before
    // the widget is destroyed, lets the same map be opened again at once.
    if (auto* editor = qobject_cast<EmapEditorWidget*>(pWin))
        m_openEditors.remove(editor->GetEmapId());
}

void EmapListWidget::SlotPreview()
{
    const QModelIndex index = m_pListView->currentIndex();
    if (!index.isValid())
        return;
    // Starts from the window's own launch parameters and sets the server, id and name of the
    // current map over them.
    Json::Value params = WindowParams();
    params["HbId"] = GetHbId();
    params["EmapId"] = index.data(EMAP_ROLE_ID).toInt();
    params["EmapName"] = index.data(EMAP_ROLE_NAME).toString().toStdString();
    OpenEmapViewer(this, params);
}

void EmapListWidget::SlotConfirmDelete()
{
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, Text("emap_emap_confirm_delete"), MSG_ICON_QUESTION,
                                                       MSG_BUTTONS_YES_NO, true)
                                 ->SetConfirmsRisk())
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &EmapListWidget::SlotDelete);
}

// Reads the selection when Yes is clicked, not when the question was asked. The selected ids go
// out in one request joined by commas, so maps 3 and 7 are sent as "3,7".
void EmapListWidget::SlotDelete()
{
    if (!HasAdvancedPriv(kAddDeletePriv))
        return;
    QStringList ids;
    for (const QModelIndex& index : m_pListView->selectionModel()->selectedIndexes())
        ids.append(QString::number(index.data(EMAP_ROLE_ID).toInt()));
    SlotMask();
    Json::Value params(Json::objectValue);
    params["emapIds"] = ids.join(QLatin1Char(',')).toStdString();
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Delete"), 1, GetHbId(), params,
               MakeCustomCallback(this, &EmapListWidget::DeleteCallback));
}

void EmapListWidget::DeleteCallback(bool ok, const Json::Value& data, DestructiblePtr)
{
    if (ok) {
        // Remembers the time of this delete so that the server's message about it, carrying the
        // same time, does not reload the list again in SlotAutoRefresh. A reply without a time
        // leaves the old value.
        m_nActionTime = GetJsonIntInRange(data, "actionTime", m_nActionTime);
    } else {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "WebApi error.");
        // A refused delete would otherwise look like a list that did not change.
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    // Reloads after a failure as well, so the list shows what the server really holds. Unmasking
    // is left to LoadListCallback.
    LoadList();
}

void EmapListWidget::SlotRefresh(int ActionTime)
{
    // The time never goes back here: with 120 stored, a call with the default 0 keeps 120, and 125
    // raises it.
    m_nActionTime = std::max(m_nActionTime, ActionTime);
    // LoadListCallback restores the map that is current when the reply arrives, so making the
    // first row current here brings the list back to that map after the reload.
    if (m_pModel->rowCount() > 0)
        m_pListView->setCurrentIndex(m_pModel->index(0, 0));
    LoadList();
}

void EmapListWidget::SlotAutoRefresh(QString, int ActionTime)
{
    // A time of 0 means that none was given and always reloads. Otherwise the change must be newer
    // than the last one made here: with 120 stored, 120 is skipped and 121 reloads.
    if (ActionTime == 0 || ActionTime > m_nActionTime)
        LoadList();
}
