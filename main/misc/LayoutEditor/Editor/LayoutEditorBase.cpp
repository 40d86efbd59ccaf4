#include "gui/Grid/UlvoAddDelListView.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoScreenMask.h"
#include "gui/Tab/UlvoLostChangeBox.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDialogKeys.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/Editor/LayoutEditor.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutList.h"
#include "main/misc/LayoutEditor/List/LayoutEditorLayoutListDelegate.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStandardItem>
#include <memory>

namespace {
const char* SortModuleName(int appType)
{
    switch (appType) {
    case 0:
        return "liveview_layout";
    case 1:
        return "timeline_layout";
    default:
        return "vd_layout";
    }
}
} // namespace

LayoutEditorBase::LayoutEditorBase(int appType, int serverId, int archId)
    : UlvoBaseWindow(Json::Value(Json::objectValue)), m_nAppType(appType), m_nServerId(serverId), m_nArchId(archId)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(1100, 600);
    AddWindowFlags(0x0C);

    auto* content = new QWidget(this);
    m_pLayoutList = new LayoutEditorLayoutList(content);
    m_pLayoutList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pLayoutList->setFixedWidth(242);
    m_pLayoutList->SetSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pLayoutList->SetModuleName(QString::fromLatin1(SortModuleName(appType)));
    connect(m_pLayoutList, &UlvoAddDelGridPanel::SigAddBtnClicked, this, &LayoutEditorBase::SlotConfirmAddLayout);
    connect(m_pLayoutList, &UlvoAddDelGridPanel::SigDelBtnClicked, this, &LayoutEditorBase::SlotConfirmDeleteLayout);
    connect(m_pLayoutList, &UlvoAddDelGridPanel::SigPressed, this, &LayoutEditorBase::SlotLayoutPressed);
    connect(m_pLayoutList, &UlvoAddDelGridPanel::SigSelectionChanged, this,
            &LayoutEditorBase::SlotSetDeleteLayoutBtnStatus);
    connect(m_pLayoutList, &UlvoAddDelGridPanel::SigSortInfoChanged, this, &LayoutEditorBase::SigSortInfoChanged);

    m_pDivider = new QWidget(content);
    m_pDivider->setObjectName(QStringLiteral("DividerShadowLeft"));
    m_pDivider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pDivider->setFixedWidth(4);

    m_pForm = new LayoutEditForm(content, appType, serverId, archId);
    m_pForm->SetLayoutLookup([this](int id) { return GetLayoutById(id); });
    connect(m_pForm, &LayoutEditForm::SigDataLoadDone, this, &LayoutEditorBase::SlotEditFormLoadDone);
    connect(m_pForm, &LayoutEditForm::SigSave, this, &LayoutEditorBase::SlotSave);
    connect(m_pForm, &LayoutEditForm::SigReset, this, &LayoutEditorBase::SlotReset);

    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pLayoutList);
    row->addWidget(m_pDivider);
    row->addSpacing(18);
    row->addWidget(m_pForm, 1);
    AddContentWidget(content);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &LayoutEditorBase::SlotConfirmClose);
    // The form's bar saves and resets; Escape closes as the header does, asking about changes.
    UlvoDialogKeys::Of(this)->SetCancelButton(GetHeader()->GetCloseButton());
    m_pForm->Retranslate();
    connect(this, &LayoutEditorBase::SigLoadDone, this, [this] {
        if (IsMasked()) {
            SlotUnmask();
            m_pForm->ShowStatus(5);
        }
    });
}

LayoutEditorBase::~LayoutEditorBase()
{
    AbortRequest();
}

void LayoutEditorBase::AbortRequest()
{
    if (m_nReqId > 0)
        AbortReq(m_nReqId);
    m_nReqId = 0;
}

LayoutData LayoutEditorBase::GetLayoutById(int id) const
{
    for (const LayoutData& layout : m_layouts)
        if (layout.id == id)
            return layout;
    return LayoutData();
}

void LayoutEditorBase::ShowMask(bool on)
{
    if (on)
        SlotMask(false);
    else
        SlotUnmask();
}

void LayoutEditorBase::BeginLoad()
{
    ShowMask(true);
    m_pForm->ShowStatus(0);
    m_LoadDataFlags = 7;
}

void LayoutEditorBase::ShowRequestError(const Json::Value& reply)
{
    // The operator sees why nothing happened instead of a silent editor.
    ShowMask(false);
    m_pForm->ShowStatus(6, GetErrorMsg(reply));
}

void LayoutEditorBase::SlotEditFormLoadDone()
{
    m_LoadDataFlags &= ~2;
    CheckDataReady();
}

void LayoutEditorBase::SortInfoCallback(bool success, const Json::Value& reply)
{
    if (success) {
        const QStringList parts =
            QString::fromStdString(reply["sortInfo"].isString() ? reply["sortInfo"].asString() : std::string())
                .split(QLatin1Char(','));
        const QString role = parts.value(0);
        const QString order = parts.value(1);
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG2,
                 "Sort info of layout editor, app type :%d, sort role: %s, sort order: %s", m_nAppType,
                 role.toUtf8().constData(), order.toUtf8().constData());
        m_pLayoutList->SetSortKey(role);
        m_pLayoutList->SetSortOrder(order);
    } else {
        // The editor still opens, sorted the default way.
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_NOTICE, "Fail to get sort info, errmsg: %s",
                 GetErrorMsg(reply).toUtf8().constData());
    }
    m_LoadDataFlags &= ~4;
    CheckDataReady();
}

void LayoutEditorBase::HandleArrivedList()
{
    if (m_LoadDataFlags != 0) {
        m_LoadDataFlags &= ~1;
        CheckDataReady();
        return;
    }
    FillDoorNames();
    RefreshLayoutListView();
    SelectLayoutAfterLoad();
    UpdateState();
    emit SigLoadDone();
}

void LayoutEditorBase::CheckDataReady()
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "CheckDataReady: m_LoadDataFlags=[%d]", m_LoadDataFlags);
    if (m_LoadDataFlags != 0)
        return;
    ShowMask(false);
    m_pForm->ShowStatus(5);
    FillDoorNames();
    RefreshLayoutListView();
    SelectLayoutAfterLoad();
    UpdateState();
    m_pLayoutList->show();
    m_pLayoutList->Resort();
}

void LayoutEditorBase::FillDoorNames()
{
    for (LayoutData& layout : m_layouts)
        for (ChnElement& channel : layout.channels)
            if (channel.itemType == 2)
                channel.name = m_pForm->GetSrcItemName(channel.serverId, channel.id);
}

void LayoutEditorBase::RefreshLayoutListView()
{
    m_pLayoutList->ClearItems();
    for (int i = 0; i < m_layouts.size(); ++i) {
        const LayoutData& layout = m_layouts[i];
        auto* item = new QStandardItem(layout.name);
        item->setToolTip(layout.name);
        item->setData(QPixmap(GetLayoutTypeIconPath(layout.type, m_nAppType)), Qt::DecorationRole);
        item->setData(QColor(layout.isDefault ? "#0092E3" : "#36434D"), Qt::ForegroundRole);
        item->setData(QSize(0, 36), Qt::SizeHintRole);
        item->setData(layout.id, 256);
        item->setData(i, 257);
        item->setData(layout.type, 258);
        m_pLayoutList->SetItem(i, item);
    }
}

void LayoutEditorBase::SelectLayoutAfterLoad()
{
    int index = -1;
    if (m_nFocusLayoutId == -1) {
        if (!m_layouts.isEmpty())
            index = m_blAfterDelete ? FirstShownIndex() : m_layouts.size() - 1;
        m_blAfterDelete = false;
    } else {
        for (int i = 0; i < m_layouts.size() && index < 0; ++i)
            if (m_layouts[i].id == m_nFocusLayoutId)
                index = i;
        for (int i = m_layouts.size() - 1; i >= 0 && index < 0; --i)
            if (m_layouts[i].isDefault)
                index = i;
    }
    if (index < 0)
        return;
    SetSelectedIndex(index);
    LoadSelectedIntoForm();
}

int LayoutEditorBase::FirstShownIndex() const
{
    // The list shows the layouts in its sort order, not in the order they came.
    const QAbstractItemModel* shown = m_pLayoutList->GetListView()->model();
    const QModelIndex first = shown ? shown->index(0, 0) : QModelIndex();
    const int index = first.isValid() ? first.data(257).toInt() : 0;
    return index >= 0 && index < m_layouts.size() ? index : 0;
}

void LayoutEditorBase::LoadSelectedIntoForm()
{
    const LayoutData& layout = m_layouts[m_nSelectedIndex];
    m_pForm->SetEditedLayout(layout);
    m_pForm->GetSrcList()->SetLayoutType(layout.type);
    m_pForm->LoadRecordIntoUi();
}

void LayoutEditorBase::SetSelectedIndex(int index)
{
    QStringList others;
    for (int i = 0; i < m_layouts.size(); ++i)
        if (i != index)
            others << m_layouts[i].name;
    m_pForm->SetExistingNames(others);
    if (index == -1) {
        if (m_nSelectedIndex >= 0)
            m_nPreviousIndex = m_nSelectedIndex;
    } else {
        m_nPreviousIndex = index;
    }
    m_nSelectedIndex = index;
    if (index < 0) {
        m_pLayoutList->ClearCurrent();
        m_nFocusLayoutId = -1;
    } else if (index < m_layouts.size()) {
        SelectRowById(m_layouts[index].id);
        m_nFocusLayoutId = m_layouts[index].id;
    }
}

void LayoutEditorBase::SelectRowById(int id)
{
    const QModelIndex index = m_pLayoutList->FindIndexByData(id, 256);
    if (index.isValid())
        m_pLayoutList->SelectRow(index.row());
}

void LayoutEditorBase::UpdateState()
{
    m_pLayoutList->SetDeleteLayoutBtnStatus();
    const int type = m_pForm->GetLayoutType();
    if (IsValidLayoutType(type)) {
        m_pForm->UpdateChannelStatus();
        m_pForm->UpdateUi();
        if (m_nSelectedIndex >= 0 && m_nSelectedIndex < m_layouts.size())
            SelectRowById(m_layouts[m_nSelectedIndex].id);
    } else {
        m_pForm->ShowNotSupportedHint();
    }
}

void LayoutEditorBase::ApplySelectedLayout()
{
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= m_layouts.size())
        return;
    LoadSelectedIntoForm();
    UpdateState();
    if (m_pForm->IsPreviewOn())
        m_pForm->RefreshPreview();
}

bool LayoutEditorBase::IsLayoutChanged() const
{
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= m_layouts.size())
        return m_pForm->IsChangedFromNew();
    if (!IsValidLayoutType(m_pForm->GetLayoutType()))
        return false;
    return m_pForm->IsModified(m_layouts[m_nSelectedIndex]);
}

void LayoutEditorBase::SlotLayoutPressed(const QModelIndex& Index)
{
    if (m_pLayoutList->GetSelectedIndexes().size() > 1)
        return;
    const int index = Index.data(257).toInt();
    if (index == m_nSelectedIndex)
        return;
    m_nPendingIndex = index;
    if (IsLayoutChanged()) {
        UlvoMsgWidget* box = AskLostChange(this);
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LayoutEditorBase::SlotConfirmLayoutSelection);
        connect(box, &UlvoMsgWidget::SigNoClicked, this, &LayoutEditorBase::SlotCancelLayoutSelection);
        return;
    }
    SlotConfirmLayoutSelection();
}

void LayoutEditorBase::SlotConfirmLayoutSelection()
{
    SetSelectedIndex(m_nPendingIndex);
    ApplySelectedLayout();
}

void LayoutEditorBase::SlotCancelLayoutSelection()
{
    m_pLayoutList->ClearCurrent();
    if (m_nSelectedIndex >= 0 && m_nSelectedIndex < m_layouts.size())
        SelectRowById(m_layouts[m_nSelectedIndex].id);
}

void LayoutEditorBase::SlotSetDeleteLayoutBtnStatus()
{
    m_pLayoutList->SetDeleteLayoutBtnStatus();
}

void LayoutEditorBase::SlotConfirmAddLayout()
{
    if (IsLayoutChanged()) {
        UlvoMsgWidget* box = AskLostChange(this);
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LayoutEditorBase::SlotAddLayout);
        return;
    }
    SlotAddLayout();
}

void LayoutEditorBase::SlotAddLayout()
{
    SetSelectedIndex(-1);
    m_pForm->ResetForm(false);
    UpdateState();
}

void LayoutEditorBase::SlotReset()
{
    if (m_nPreviousIndex != m_nSelectedIndex)
        SetSelectedIndex(m_nPreviousIndex);
    ApplySelectedLayout();
}

void LayoutEditorBase::SlotSave()
{
    if (!m_pForm->ValidateName()) {
        ShowMask(false);
        m_pForm->ShowStatus(4);
        return;
    }
    if (!IsLayoutChanged()) {
        ShowMask(false);
        m_pForm->ShowStatus(3);
        return;
    }
    ShowMask(true);
    m_pForm->ShowStatus(1);
    AbortRequest();
    SaveLayout(MakeCustomCallback(this, &LayoutEditorBase::SaveLayoutCallback));
}

void LayoutEditorBase::SaveLayoutCallback(bool success, const Json::Value& reply)
{
    m_nReqId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to save layout.");
        ShowRequestError(reply);
        return;
    }
    m_nActionTime = GetJsonIntInRange(reply, "actionTime", 0);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &LayoutEditorBase::SigLoadDone, this, [this, connection] {
        disconnect(*connection);
        ShowMask(false);
        m_pForm->ShowStatus(2);
    });
    LoadLayoutList();
}

void LayoutEditorBase::SlotConfirmDeleteLayout()
{
    if (m_pLayoutList->GetSelectedIndexes().size() == m_layouts.size()) {
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("viewdeck_alert_delete_last_layout")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("viewdeck_confirm_delete_layout")),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
                             ->SetConfirmsRisk();
    connect(box, &UlvoMsgWidget::SigYesClicked, this, &LayoutEditorBase::SlotDeleteLayout);
}

void LayoutEditorBase::SlotDeleteLayout()
{
    ShowMask(true);
    m_pForm->ShowStatus(0);
    m_nFocusLayoutId = -1;
    std::list<int> ids;
    for (const QModelIndex& index : m_pLayoutList->GetSelectedIndexes()) {
        const int row = index.data(257).toInt();
        if (row >= 0 && row < m_layouts.size())
            ids.push_back(m_layouts[row].id);
    }
    AbortRequest();
    DeleteLayout(ids, MakeCustomCallback(this, &LayoutEditorBase::DeleteLayoutCallback));
}

void LayoutEditorBase::DeleteLayoutCallback(bool success, const Json::Value& reply)
{
    m_nReqId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to delete layout.");
        ShowRequestError(reply);
        return;
    }
    m_nActionTime = GetJsonIntInRange(reply, "actionTime", 0);
    m_blAfterDelete = true;
    ShowMask(true);
    m_pForm->ShowStatus(0);
    LoadLayoutList();
}

void LayoutEditorBase::SlotConfirmClose()
{
    if (IsLayoutChanged()) {
        UlvoMsgWidget* box = AskLostChange(this);
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LayoutEditorBase::SlotClose);
        return;
    }
    SlotClose();
}

void LayoutEditorBase::SlotClose()
{
    SetScreenMask(this, false);
    emit SigClose(this);
    close();
}

void LayoutEditorBase::OnAppEvent(QObject* target, QEvent* event)
{
    Q_UNUSED(target)
    if (event->type() != QEvent::MouseButtonPress)
        return;
    UlvoLineEdit* name = m_pForm->GetNameEdit();
    if (!name->rect().contains(name->mapFromGlobal(QCursor::pos())))
        name->clearFocus();
}

void LayoutEditorBase::Retranslate()
{
    m_pForm->Retranslate();
}
