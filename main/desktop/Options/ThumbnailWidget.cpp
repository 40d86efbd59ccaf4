/*
 * Shows an image within fixed bounds while keeping the unscaled one, and holds a committed copy of
 * image, path and type that Revert restores.
 */
#include "main/desktop/Options/ThumbnailWidget.h"

#include <QLabel>
#include <QVBoxLayout>

ThumbnailWidget::ThumbnailWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new QLabel(this);
    m_pLabel->setMaximumSize(kMaxWidth, kMaxHeight);
    m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_pLabel, 0, Qt::AlignLeft | Qt::AlignTop);
}

// Scales down only, keeping proportions: 400 x 200 becomes 160 x 80, and 100 x 80 stays as it is.
// A null pixmap shrinks the label to nothing.
void ThumbnailWidget::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    QPixmap shown = pixmap;
    if (!pixmap.isNull() && (pixmap.width() > kMaxWidth || pixmap.height() > kMaxHeight))
        shown = pixmap.scaled(kMaxWidth, kMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pLabel->setPixmap(shown);
    m_pLabel->setFixedSize(shown.isNull() ? QSize(0, 0) : shown.size());
    if (QWidget* parent = parentWidget())
        parent->adjustSize();
}

QPixmap ThumbnailWidget::GetShownPixmap() const
{
    return m_pLabel->pixmap(Qt::ReturnByValue);
}

void ThumbnailWidget::Revert()
{
    SetPixmap(m_committedPixmap);
    m_strPath = m_strCommittedPath;
    m_nType = m_nCommittedType;
}

// Only the pixmap is compared, so a new path or type alone does not count. Copies share a cache
// key, which makes the widget unchanged again after Commit or Revert.
bool ThumbnailWidget::IsDirty()
{
    // A new pixmap is a change even when it holds the same picture.
    return m_pixmap.cacheKey() != m_committedPixmap.cacheKey();
}

void ThumbnailWidget::Commit()
{
    m_committedPixmap = m_pixmap;
    m_strCommittedPath = m_strPath;
    m_nCommittedType = m_nType;
}
