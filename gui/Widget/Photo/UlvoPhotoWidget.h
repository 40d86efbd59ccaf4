#pragma once
#include "gui/Widget/Photo/UserPhotoManager.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class DragTargetMask;

// What a photo field shows: kind 0 the default image, 1 a photo kept on the server (its
// name and time stamp), 2 a local file the operator dropped (its path).
struct PhotoState
{
    PhotoState() = default;
    PhotoState(int kind, const QString& text, qint64 number) : kind(kind), text(text), number(number) {}
    bool operator==(const PhotoState& other) const
    {
        return kind == other.kind && text == other.text && number == other.number;
    }
    bool operator!=(const PhotoState& other) const { return !(*this == other); }

    int kind = 0;
    QString text;
    qint64 number = 0;
};

// A person's photo: a default image, a server photo fetched in the background, or an image
// file dropped onto it from outside the client. As a revertable field it tells whether the
// photo was removed or replaced since the last commit; the picture read at the drop is the
// one handed out for upload. GUI thread.
class UlvoPhotoWidget : public QLabel, public UlvoRevertable
{
    Q_OBJECT
public:
    static const PhotoState kDefaultState;

    explicit UlvoPhotoWidget(QWidget* parent);

    // A resource path whose "%x" stands for the scale folder, read at `size` (its own size
    // when empty); used at the next refresh.
    void SetDefaultImagePath(const QString& path, const QSize& size = QSize())
    {
        m_strDefaultImagePath = path;
        m_DefaultImageSize = size;
    }
    // Server photos come through another's manager (one that already holds them); none while
    // it is gone.
    void SetPhotoManager(UserPhotoManager* manager);
    // A file is read only when `acceptable` says so; one it refuses is told as no picture.
    void SetFileCheck(std::function<bool(const QString&)> acceptable) { m_fileCheck = std::move(acceptable); }
    // The widget takes each picture's size: its own when smaller than `frame`, else shrunk
    // into it keeping its aspect. Unset (empty), the picture is fitted to the widget.
    void SetShrinkOnlyWithin(const QSize& frame) { m_ShrinkFrame = frame; }
    void SetServerPhoto(const QString& photoName, qint64 photoTimestamp);
    void ClearPhoto();
    // Shows a picture file as a new local photo; false (with a message and the photo kept)
    // when it does not load as a picture.
    bool LoadFile(const QString& path);
    // The picture read when the current local file was dropped; null for other photos.
    QPixmap GetLocalPhotoPixmap() const;
    bool IsPhotoRemoved() const;
    // A photo, not the default image, is shown.
    bool HasPhoto() const { return m_Current.kind != kDefaultState.kind; }
    bool IsNewLocalPhoto();

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    const PhotoState& GetCurrentState() const { return m_Current; }
    QPixmap GetShownPixmap() const { return m_Pixmap; }
    UserPhotoManager* GetPhotoManager() const { return m_pPhotoManager.data(); }
    DragTargetMask* GetDropMask() const { return m_pDropMask; }

signals:
    // What is shown changed: a photo (true) or the default image.
    void SigPhotoShown(bool photo);

public slots:
    void Refresh();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowPicture();

    QPointer<UserPhotoManager> m_pPhotoManager;
    DragTargetMask* m_pDropMask;
    QString m_strDefaultImagePath;
    QSize m_DefaultImageSize;
    QSize m_ShrinkFrame;
    std::function<bool(const QString&)> m_fileCheck;
    QPixmap m_Pixmap;
    PhotoState m_Committed = kDefaultState;
    PhotoState m_Current = kDefaultState;
    // The dropped file as it was read at the drop, and its path.
    QPixmap m_LocalPixmap;
    QString m_strLocalPath;
};
