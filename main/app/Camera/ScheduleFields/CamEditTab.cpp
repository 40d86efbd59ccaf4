/*
 * Gives the editor's tab pages their shared machinery: building the widgets late, exporting a
 * tab's values, comparing two state maps and laying out scrolling field grids. A first show or an
 * export calls the page's InitUI when IsUIInited is false. SaveState fills a map from the widgets,
 * and the Compare methods then read originalState and currentState by key.
 */
#include "main/app/Camera/ScheduleFields/CamEditTab.h"

#include "lib/Text/TextLookup.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
enum { STATUS_LOADING = 0, STATUS_CLEAR = 3, MASK_ON = 1, MASK_OFF = 2, TEXT_LOADING = 3422 };

template <class T, class Read>
bool Differs(QVariantHash& original, QVariantHash& current, const QString& key, Read read)
{
    // The [] of a non-const QVariantHash inserts an empty value for a missing key, so comparing
    // can add keys to both maps. As ints, a stored 0 and a missing key both read 0 and count as
    // equal.
    const T before = read(original[key]);
    const T now = read(current[key]);
    if (before == now)
        return false;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "'%s' changed from '%s' to '%s'", qPrintable(key),
             qPrintable(QVariant(before).toString()), qPrintable(QVariant(now).toString()));
    return true;
}
} // namespace

void CamEditTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (IsUIInited())
        return;
    emit SigSetStatusWidget(STATUS_LOADING, GetText(TEXT_LOADING), MASK_ON, 0);
    InitUI();
    emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
}

QVariantHash CamEditTab::ExportState()
{
    // SaveState may write nothing while the widgets are missing, as ScheduleEdit's does, so the
    // build comes first.
    if (!IsUIInited())
        InitUI();
    SaveState(currentState);
    return currentState;
}

bool CamEditTab::CompareStateBool(const QString& key)
{
    return Differs<bool>(originalState, currentState, key, [](const QVariant& v) { return v.toBool(); });
}

bool CamEditTab::CompareStateInt(const QString& key)
{
    return Differs<int>(originalState, currentState, key, [](const QVariant& v) { return v.toInt(); });
}

bool CamEditTab::CompareStateString(const QString& key)
{
    return Differs<QString>(originalState, currentState, key, [](const QVariant& v) { return v.toString(); });
}

QVBoxLayout* CamEditTab::BuildScrollContent(QWidget*& content)
{
    auto* scroll = new UlvoScrollArea(this);
    scroll->setWidgetResizable(true);
    // The layout installs itself on the tab, and a widget takes only one, so a page calls this
    // once.
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(8);
    // Set after the column is installed: a scroll area does not show a widget whose layout arrives
    // later.
    scroll->setWidget(content);
    return column;
}

void CamEditTab::InitFieldStyle(QGridLayout* layout, QWidget* fieldContent, int column0, int column1)
{
    if (!layout) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "layout for field style is null");
        return;
    }
    if (!fieldContent) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "layout widget for field style is null");
        return;
    }
    layout->setContentsMargins(4, 8, 4, 8);
    layout->setVerticalSpacing(4);
    layout->setHorizontalSpacing(4);
    layout->setColumnMinimumWidth(0, column0);
    layout->setColumnMinimumWidth(1, column1);
    layout->setColumnStretch(2, 1);
    fieldContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    fieldContent->setMinimumSize(660, 0);
}
