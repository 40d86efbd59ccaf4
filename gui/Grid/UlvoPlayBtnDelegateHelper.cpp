#include "gui/Grid/UlvoPlayBtnDelegateHelper.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStyleOptionViewItem>

UlvoPlayBtnDelegateHelper::UlvoPlayBtnDelegateHelper()
    : QObject(nullptr),
      m_buttonSize(GridImageSize(LoadGridImage(QStringLiteral(":/gui/images/%x/Audio/icon_btn_mini_stop_normal.png"))))
{
}

bool UlvoPlayBtnDelegateHelper::IsPlayColumn(const QAbstractItemModel* model, int column) const
{
    return model && model->headerData(column, Qt::Horizontal, HEADER_ROLE_PLAY_KIND).toInt() == COLUMN_KIND_MARK;
}

void UlvoPlayBtnDelegateHelper::Paint(QPainter* painter, const QRect& rect, const QModelIndex& index)
{
    if (!painter)
        return;
    const QRect button = CenterSizeInRect(rect, m_buttonSize);
    const char* kind = index.data(ROLE_PLAYING).toBool() ? "stop" : "play";
    const char* state = "normal";
    if (index.row() == m_nPressedRow)
        state = "pressed";
    else if (button.contains(m_lastPos))
        state = "hover";
    const QPixmap image = LoadGridImage(
        QStringLiteral(":/gui/images/%x/Audio/icon_btn_mini_%1_%2.png").arg(QLatin1String(kind), QLatin1String(state)));
    if (image.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(button, image);
    painter->restore();
}

bool UlvoPlayBtnDelegateHelper::EditorEvent(QEvent* event, QAbstractItemModel* model,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || !model || !index.isValid() || IsGroupRow(index.sibling(index.row(), 0)))
        return false;
    m_lastPos = mouse->pos();
    const QRect button = CenterSizeInRect(option.rect, m_buttonSize);
    if (IsPlayColumn(model, index.column()) && button.contains(m_lastPos)) {
        if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress) {
            m_nPressedRow = index.row();
            m_nPressedColumn = index.column();
        } else if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonRelease) {
            if (index.row() == m_nPressedRow && index.column() == m_nPressedColumn)
                TogglePlay(model, index);
            m_nPressedRow = -1;
            m_nPressedColumn = -1;
        }
        if (index.row() == m_nHoverRow) {
            RefreshGridCell(model, index);
            return false;
        }
        RefreshHoverRow(model);
        m_nHoverRow = index.row();
        RefreshGridCell(model, index);
        emit SigChangeMouseCursor(CURSOR_POINTING_HAND);
        return false;
    }
    m_nPressedRow = -1;
    m_nPressedColumn = -1;
    RefreshHoverRow(model);
    emit SigChangeMouseCursor(CURSOR_ARROW);
    return false;
}

void UlvoPlayBtnDelegateHelper::TogglePlay(QAbstractItemModel* model, const QModelIndex& index)
{
    model->setData(index, !index.data(ROLE_PLAYING).toBool(), ROLE_PLAYING);
    if (m_nPlayingRow >= 0) {
        const QModelIndex previous = model->index(m_nPlayingRow, m_nPlayingColumn);
        if (previous.isValid())
            model->setData(previous, false, ROLE_PLAYING);
        m_nPlayingRow = -1;
        m_nPlayingColumn = -1;
        m_playingIndex = QPersistentModelIndex();
    }
    if (index.data(ROLE_PLAYING).toBool()) {
        m_nPlayingRow = index.row();
        m_nPlayingColumn = index.column();
        m_playingIndex = index;
    }
    emit SigToggled(index);
}

void UlvoPlayBtnDelegateHelper::StopPlaying(QAbstractItemModel* sourceModel)
{
    QModelIndex mapped = m_playingIndex;
    if (auto* proxy = qobject_cast<const QSortFilterProxyModel*>(mapped.model()))
        mapped = proxy->mapToSource(mapped);
    if (m_nPlayingRow >= 0) {
        if (sourceModel && mapped.isValid() && mapped.model() == sourceModel)
            sourceModel->setData(mapped, false, ROLE_PLAYING);
        m_nPlayingRow = -1;
        m_nPlayingColumn = -1;
        m_playingIndex = QPersistentModelIndex();
    }
}

void UlvoPlayBtnDelegateHelper::RefreshHoverRow(QAbstractItemModel* model)
{
    if (m_nHoverRow >= 0 && m_nHoverRow < model->rowCount()) {
        for (int column = 0; column < model->columnCount(); ++column)
            if (IsPlayColumn(model, column))
                RefreshGridCell(model, model->index(m_nHoverRow, column));
    }
    m_nHoverRow = -1;
}
