/*
 * Lays out the message and settings pages as two tabs and passes signals between them, the window
 * and its owner. A page asks for the window mask by signal. The settings page reports a saved
 * change, which only sets a flag that the next switch to the message tab consumes. Closing runs
 * through the tab widget's dirty check, while Abort goes round it. The delegate at the top paints
 * one cell per call and keeps no state.
 */
#include "main/desktop/TaskQueue/TaskQueueAllWidget.h"

#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/desktop/TaskQueue/TaskQueueAdvancedWidget.h"
#include "main/desktop/TaskQueue/TaskQueueMessageWidget.h"

#include <QLayout>
#include <QPainter>

namespace {
constexpr int kMessageTab = 0;
constexpr int kSettingsTab = 1;
} // namespace

// ---- TaskQueueDelegate ----

QRect TaskQueueDelegate::LevelIconRect(const QRect& cell, const QSize& logicalIcon)
{
    // The x position ignores the cell's left edge, which holds only for column 0. A 16x16 icon in
    // a cell 40 wide and 30 high with top 60 lands at x 12, y 67.
    return QRect(
        QPoint((cell.width() - logicalIcon.width()) / 2, cell.top() + (cell.height() - logicalIcon.height()) / 2),
        logicalIcon);
}

void TaskQueueDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || index.column() < 0 || index.column() > 3)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column()) {
    case 0: {
        const QPixmap icon(GetStatusIndicatorIconPath(text.toInt()));
        if (icon.isNull())
            return;
        // The pixmap is measured in device pixels: 32 pixels at scale 2 are drawn 16 wide. The
        // lower bound of 1 keeps the division valid.
        const int scale = qMax(1, GetImageScale());
        const QSize logical(qRound(double(icon.width()) / scale), qRound(double(icon.height()) / scale));
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(LevelIconRect(rect, logical), icon);
        painter->restore();
        break;
    }
    case 1:
    case 2:
        painter->drawText(rect, Qt::AlignCenter, painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
        break;
    case 3: {
        // The text starts 7 pixels in, so the elide width shrinks by 7 too. In a cell 300 wide it
        // gets 293 and still ends at the cell's right edge.
        const QRect moved = rect.translated(7, 0);
        painter->drawText(moved, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width() - 7));
        break;
    }
    default:
        break;
    }
}

// ---- TaskQueueAllWidget ----

TaskQueueAllWidget::TaskQueueAllWidget() : UlvoBaseWindow(Json::Value())
{
    // Any accepted close also destroys the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x04 | 0x08);
    if (parentWidget())
        setMaximumSize(parentWidget()->size());
    setMinimumSize(940, 515);
    GetContentWidget()->layout()->setContentsMargins(12, 0, 12, 0);

    m_pTabs = new UlvoTabWidget(GetContentWidget());
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pMessages = new TaskQueueMessageWidget(m_pTabs);
    m_pSettings = new TaskQueueAdvancedWidget(m_pTabs);
    // The order of these calls must match kMessageTab and kSettingsTab. The labels stay empty
    // until Retranslate fills them at the end of the constructor.
    m_pTabs->addTab(m_pMessages, QString());
    m_pTabs->addTab(m_pSettings, QString());
    // Static because its address is handed to the tab widget and must outlive this constructor.
    // The registration order mirrors the tab order.
    static UlvoNoDirty neverDirty;
    m_pTabs->AddRevertable(&neverDirty);
    m_pTabs->AddRevertable(m_pSettings);
    m_pTabs->setTabEnabled(kSettingsTab, IsAdminUser());
    AddContentWidget(m_pTabs);

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &TaskQueueAllWidget::SlotClose);
    connect(m_pMessages, &TaskQueueMessageWidget::SigMask, this, [this] { SlotMask(); });
    connect(m_pMessages, &TaskQueueMessageWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pMessages, &TaskQueueMessageWidget::SigClickClearAll, this, &TaskQueueAllWidget::SigClickClearAll);
    connect(m_pSettings, &TaskQueueAdvancedWidget::SigMask, this, [this] { SlotMask(); });
    connect(m_pSettings, &TaskQueueAdvancedWidget::SigUnmask, this, &UlvoBaseWindow::SlotUnmask);
    connect(m_pSettings, &TaskQueueAdvancedWidget::SigSettingChanged, this, &TaskQueueAllWidget::SlotSetNeedRefresh);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &TaskQueueAllWidget::SlotCheckRefresh);
    Retranslate();
}

void TaskQueueAllWidget::Load()
{
    m_pMessages->Reload(true);
    m_pSettings->Load();
}

void TaskQueueAllWidget::Retranslate()
{
    m_pTabs->SetTabTextElided(kMessageTab, GetTextByKey(QStringLiteral("tq_common_message")));
    m_pTabs->SetTabTextElided(kSettingsTab, GetTextByKey(QStringLiteral("tq_common_advanced")));
    SetTitle(GetTextByKey(QStringLiteral("taskqueue_all_message")));
    m_pMessages->Retranslate();
    m_pSettings->Retranslate();
}

// Closes without the unsaved-changes question, so pending check-box edits are dropped.
void TaskQueueAllWidget::Abort()
{
    hide();
    close();
}

QString TaskQueueAllWidget::GetHelpPage()
{
    // With no current tab the bare prefix is returned.
    QString page = QStringLiteral("ULVO.TQ.App.TaskQ.Instance:");
    if (m_pTabs->currentIndex() == kMessageTab)
        page += QStringLiteral("messages_message.html");
    else if (m_pTabs->currentIndex() == kSettingsTab)
        page += QStringLiteral("messages_advanced.html");
    return page;
}

void TaskQueueAllWidget::SlotRefreshMessage()
{
    m_pMessages->SlotRefresh();
}

void TaskQueueAllWidget::SlotGotNewTask()
{
    m_pMessages->SlotGotNewTask();
}

void TaskQueueAllWidget::SlotSetNeedRefresh()
{
    m_blNeedRefresh = true;
}

void TaskQueueAllWidget::SlotCheckRefresh(int index)
{
    // The flag survives switches to other tabs and is cleared once the reload has been requested.
    // Two saves followed by one return to the messages cause one reload, and a later return
    // without a save causes none.
    if (index != kMessageTab || !m_blNeedRefresh)
        return;
    m_pMessages->SlotRefresh();
    m_blNeedRefresh = false;
}

void TaskQueueAllWidget::SlotClose()
{
    if (!m_pTabs->IsDirty()) {
        SlotConfirmedClose();
        return;
    }
    // Nothing waits here: the window stays open until the box reports Yes. Without a box, or with
    // another answer, it simply remains.
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &TaskQueueAllWidget::SlotConfirmedClose);
}

void TaskQueueAllWidget::SlotConfirmedClose()
{
    hide();
    close();
}
