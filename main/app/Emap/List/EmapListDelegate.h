#pragma once
#include "gui/Grid/UlvoListDelegate.h"

// Item roles of the e-map list's rows (the picture sits in Qt's decoration role).
enum EmapListRole {
    EMAP_ROLE_NAME = 257,
    EMAP_ROLE_FILENAME = 258,
    EMAP_ROLE_WIDTH = 259,
    EMAP_ROLE_HEIGHT = 260,
    EMAP_ROLE_SIZE_TEXT = 261,
    EMAP_ROLE_FILESIZE = 262,
    EMAP_ROLE_ID = 263,
    EMAP_ROLE_FORMAT = 264,
    EMAP_ROLE_PRIVILEGE = 265,
    EMAP_ROLE_HIDE_NAMES = 266,
    EMAP_ROLE_SMALL_ICONS = 267,
    // True when a member the editor sends back (the id, the name, the two display flags) is
    // of another kind or past the int range.
    EMAP_ROLE_UNREADABLE = 268,
};

// A row of the e-map list: the map's thumbnail with a play button (the preview), its name,
// image format, pixel size and file size in KB.
class EmapListDelegate : public UlvoListDelegate
{
    Q_OBJECT
public:
    explicit EmapListDelegate(QObject* parent);

    // The texts a row shows.
    static QString SizeText(const QModelIndex& index);
    static QString FileSizeText(const QModelIndex& index);

    // Every row is as high as the base's; the size never reads the picture, so that laying out
    // a list of thousands of maps decodes none of them (rows fill the view's width).
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void DrawThumbnail(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawLeftBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightTopText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawRightBottomText(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void DrawExpandedContent(QPainter*, const QRect&, const QModelIndex&) const override {}
    bool IsShowPlayButton(const QModelIndex& index) const override;
    bool IsShowThumbnailFrame() const override;
};
