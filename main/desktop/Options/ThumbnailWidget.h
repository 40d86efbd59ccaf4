#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// The chosen wallpaper on the options window's Desktop page: the image shown within
// 160 x 120, with its path on the server and its kind (a default wallpaper or an
// uploaded one). A new image counts as a change even when it shows the same file.
class ThumbnailWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 160;
    static constexpr int kMaxHeight = 120;

    explicit ThumbnailWidget(QWidget* parent);

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const { return m_pixmap; }
    // What the label shows (scaled down when the image is larger than the box).
    QPixmap GetShownPixmap() const;
    void SetPath(const QString& path) { m_strPath = path; }
    QString GetPath() const { return m_strPath; }
    void SetType(int type) { m_nType = type; }
    int GetType() const { return m_nType; }

    void ResetToDefault() override {}
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return m_pixmap.isNull(); }
    void Commit() override;

private:
    QLabel* m_pLabel;
    QPixmap m_pixmap;
    QPixmap m_committedPixmap;
    QString m_strPath;
    QString m_strCommittedPath;
    int m_nType = 0;
    int m_nCommittedType = 0;
};
