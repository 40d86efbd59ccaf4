#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QAbstractItemView>
#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVector>
#include <ctime>
#include <functional>

class QMovie;

// The buttons the list delegate tracks per item; also the index into its state vectors.
enum LIST_DELEGATE_TRACKED_BUTTONS {
    BTN_PLAY = 0,
    BTN_EXPAND = 1,
    BTN_DELETE = 2,
    BTN_FIRST_PAGE = 3,
    BTN_PREV_PAGE = 4,
    BTN_NEXT_PAGE = 5,
    BTN_LAST_PAGE = 6,
};
Q_DECLARE_METATYPE(LIST_DELEGATE_TRACKED_BUTTONS)

enum LIST_DELEGATE_STYLE {
    STYLE_PLAY_ON_SELECTION = 0x1,
    STYLE_SINGLE_COLUMN = 0x2,
    STYLE_NARROW_RIGHT_MARGIN = 0x4,
    STYLE_WIDE_LEFT_COLUMN = 0x10,
};

// A piece of a line drawn by DrawTextWithSuffix: key 0 the main text, 1 the suffix, 2 (any
// value) the main text underlined.
struct TextPart
{
    QString text;
    QColor color;
};

// The list view's time texts come from the server-time formatter of the stores, which sit
// above this library; the program installs it at start-up (time, time only) -> text.
using UlvoListTimeFormatter = std::function<QString(time_t, bool)>;
void SetListTimeFormatter(UlvoListTimeFormatter formatter);

// The base item delegate of the record lists: 68 px items with a 64x48 thumbnail, a title
// and a second line, optionally a right-hand column, and a line under each item; a play
// button over the thumbnail, an expand button, a delete button and a paging bar tracked
// by the delegate itself; a spinner; tool tips for buttons and elided texts. Subclasses
// draw the content and answer the queries. Never edits data; GUI thread only.
class UlvoListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum { ITEM_HEIGHT = 68, BUTTON_COUNT = 7 };
    enum { STATE_NORMAL = 8, STATE_PRESSED = 32, STATE_HOVER = 8192 };

    UlvoListDelegate(QObject* parent, int styleFlags);
    ~UlvoListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    virtual int GetCurrentPage(const QModelIndex& index) const;
    virtual int GetPageCount(const QModelIndex& index) const;
    virtual void DrawBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawPlayBtn(QPainter* painter, const QRect& rect, const QString& state) const;
    virtual void DrawPlayBtnByState(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    virtual void DrawLoadingIcon(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    virtual void DrawThumbnailOverlay(QPainter* painter, const QRect& rect, const QModelIndex& index) const;
    virtual void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawExpandedContent(QPainter* painter, const QRect& rect, const QModelIndex& index) const = 0;
    virtual void DrawDelItemBtn(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                bool playing) const;
    virtual void DrawPageBar(QPainter* painter, const QMap<int, QRect>& parts, const QModelIndex& index) const;
    virtual bool IsShowPlayButton(const QModelIndex& index) const;
    virtual bool IsShowExpandButton() const;
    virtual bool IsExpanded(const QModelIndex& index) const;
    virtual bool IsShowButton(int button, const QModelIndex& index) const;
    virtual bool IsShowLoading(const QModelIndex& index) const;
    virtual bool IsShowPageBar(int button, const QModelIndex& index) const;
    virtual bool IsShowThumbnailFrame() const;
    virtual bool HasToolTipAt(const QModelIndex& index, const QPoint& point) const;
    virtual QRect GetThumbnailRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual int GetTrackedButtonCount(const QModelIndex& index) const;
    virtual QString GetToolTipText(const QModelIndex& index, const QPoint& point) const;
    virtual void OnButtonClicked(int button, const QModelIndex& index);
    virtual void CalcButtonRects(QVector<QRect>& rects, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const;
    virtual QRect GetPageBarPartRect(const QModelIndex& index, int part, int itemTop) const;
    virtual void UpdateButtonEnabled(const QModelIndex& index);
    virtual bool IsTrackMouseMove() const;
    virtual void OnMouseMove(int eventType, const QModelIndex& index, const QPoint& point);

    void SetView(QAbstractItemView* view) { m_pView = view; }
    int GetHoverRow() const { return m_nHoverRow; }
    void SetHoverRow(int row) { m_nHoverRow = row; }
    void SetShowDeleteButton(bool show) { m_blShowDeleteButton = show; }
    bool IsDeleteButtonShown() const { return m_blShowDeleteButton; }
    void SetMouseOverSelection(bool over) { m_blMouseOverSelection = over; }
    bool IsMouseOverSelection() const { return m_blMouseOverSelection; }
    bool IsPlayOnSelection() const { return m_nStyleFlags & STYLE_PLAY_ON_SELECTION; }
    int GetStyleFlags() const { return m_nStyleFlags; }
    bool IsPlayButtonShown(const QModelIndex& index) const { return IsShowPlayButton(index); }
    void ResetButtonStates();
    void ClearPressedFlags();
    QModelIndex GetExpandPressedIndex() const { return m_pressedIndexes.value(BTN_EXPAND); }
    QModelIndex GetLastEventIndex() const { return m_lastEventIndex; }
    int GetButtonState(int button) const { return m_buttonStates.value(button, STATE_NORMAL); }
    bool IsButtonEnabled(int button) const { return m_enabledFlags.value(button, false); }
    // Time texts drop their date part while the list shows a single day.
    void SetTimeOnly(bool timeOnly) { m_blTimeOnly = timeOnly; }
    // The category-panel rule: time only when the panel's key is "date" and its selected
    // entries name one ("entry" other than "-1").
    void SetTimeOnlyByCategoryState(const QString& categoryKey, const Json::Value& selectedEntries);
    bool IsTimeOnly() const { return m_blTimeOnly; }
    void CreateLoadingMovie(bool large);
    QMovie* GetLoadingMovie() const { return m_pLoadingMovie; }

    // The rectangles of the four text areas for an item width (relative to the item).
    QRect LeftTopRect(int width) const;
    QRect LeftBottomRect(int width) const;
    QRect RightTopRect(int width) const;
    QRect RightBottomRect(int width) const;

signals:
    void SigToggleExpList(QModelIndex index);
    void SigUpdate(QModelIndex index);
    void SigCursorStyle(CURSOR_TYPE type);
    void SigDelItemClicked(QModelIndex index);
    void SigPageBarBtnClicked(QModelIndex index, LIST_DELEGATE_TRACKED_BUTTONS button);

public slots:
    void UpdateLoadingAnimation();

protected:
    QPair<int, QString> DrawElidedText(QPainter* painter, const QRect& rect, const QString& text, int alignment) const;
    QPair<int, QString> DrawElidedTimeText(QPainter* painter, const QRect& rect, time_t time, int alignment) const;
    void DrawTextLines(QPainter* painter, QRect rect, const QStringList& lines, int spacing, int alignment) const;
    QString DrawStaticTextLine(QPainter* painter, const QRect& rect, const QString& text, int alignment) const;
    void DrawStaticTextLines(QPainter* painter, QRect rect, const QStringList& lines, int spacing, int alignment) const;
    int DrawHtmlText(QPainter* painter, const QPoint& topLeft, int width, const QString& html) const;
    void DrawSchedule(QPainter* painter, const QPoint& topLeft, const QString& schedule, bool customize) const;
    void DrawTextWithSuffix(QPainter* painter, const QRect& rect, const QMap<int, TextPart>& parts, bool suffixBold,
                            bool* elided, int* endX, int* mainWidth) const;
    // The width of a short text drawn on many rows in the painter's font (a status, a link),
    // measured once per font and remembered.
    int ShortTextAdvance(QPainter* painter, const QString& text) const;
    // Draws such a text as drawText(rect, alignment | Qt::AlignVCenter) does, from a line laid
    // out once per font and remembered.
    void DrawShortText(QPainter* painter, const QRect& rect, int alignment, const QString& text) const;
    void DrawThumbnailFrame(QPainter* painter, const QRect& rect) const;
    void DrawBottomLine(QPainter* painter, const QPoint& a, const QPoint& b) const;
    void DrawExpListBtn(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QRect GetStatusIconRect(const QRect& rect, const QModelIndex& index, bool large) const;
    QString GetPageBtnIconPath(int part, bool disabled) const;
    void RegisterElidedText(int kind, const QRect& rect, const QModelIndex& index, const QString& fullText,
                            const QString& shownText, bool always) const;
    void RegisterToolTipArea(const QModelIndex& index, const QRect& rect, const QString& text) const;

private:
    int m_nHoverRow = -1;
    int m_nStyleFlags;
    bool m_blMouseOverSelection = false;
    bool m_blShowDeleteButton = false;
    QPersistentModelIndex m_lastEventIndex;
    QVector<int> m_buttonStates;
    QVector<QPersistentModelIndex> m_pressedIndexes;
    QVector<bool> m_pressedFlags;
    QVector<bool> m_enabledFlags;
    QMovie* m_pLoadingMovie = nullptr;
    QPointer<QAbstractItemView> m_pView;
    bool m_blTimeOnly = false;
};
