#pragma once
#include "lib/Tools/UlvoAppCursor.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <functional>

// The kinds of alert of an alert item, joined with the separator. The live-view app, which
// sits above this library and knows the alert reasons, installs the provider.
using UlvoAlertTypeTextProvider = std::function<QString(const QModelIndex& index, const QString& separator)>;
void SetAlertTypeTextProvider(UlvoAlertTypeTextProvider provider);
QString AlertTypeText(const QModelIndex& index, const QString& separator);

// Item data of the alert items (filled by the live-view alert panel).
enum AlertItemRole {
    ALERT_ROLE_CAMERA_NAME = 268,
    ALERT_ROLE_ARCHIVED = 281,
    ALERT_ROLE_RECORDING = 282,
    ALERT_ROLE_DEVICE_KIND = 285,
    ALERT_ROLE_PLAYABLE = 286,
    ALERT_ROLE_TIME_TEXT = 287,
};

// One 176 px card per alert event: the thumbnail with the event time on it, a play button
// on hover, lock and recording icons, the camera name and the kinds of alert; a new event
// framed in red for a while. GUI thread.
class AlertListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum { CARD_HEIGHT = 176 };
    enum { PART_NONE = 0, PART_THUMBNAIL = 256, PART_PLAY = 8192 };

    explicit AlertListDelegate(QObject* parent);

    // The font of the time printed on the thumbnail: the given font in Arial, smaller when
    // the text would not fit the time strip otherwise.
    static QFont TimeFont(QFont font, const QString& text);

    void SetHighlightIndex(const QModelIndex& index);
    QModelIndex GetHighlightIndex() const { return m_highlightIndex; }
    QModelIndex GetHoverIndex() const { return m_hoverIndex; }
    void SetHoverIndex(const QModelIndex& index) { m_hoverIndex = index; }
    void ClearHoverIndex();
    void ClearHoverPart() { m_nHoverPart = PART_NONE; }
    int GetHoverPart() const { return m_nHoverPart; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void SigUpdate(QModelIndex index);
    void SigPlay();
    void SigCursorStyle(CURSOR_TYPE type);

public slots:
    void SlotClearHighlightIndex();

protected:
    void DrawPlayBtn(QPainter* painter, const QRect& rect) const;
    void DrawStatusIcon(QPainter* painter, const QRect& thumb, const QModelIndex& index) const;

private:
    void UpdateCardAndAbove(const QModelIndex& index);

    int m_nHoverPart = PART_NONE;
    QPersistentModelIndex m_hoverIndex;
    QPersistentModelIndex m_highlightIndex;
};
