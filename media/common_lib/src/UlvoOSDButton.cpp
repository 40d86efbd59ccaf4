/*
 * Turns mouse events passed in by the owner into hover, pressed, checked, dragged and group
 * states, and paints the matching image through a QPainter or straight into a picture's bytes. The
 * images have to be loaded first, because their size gives the rectangle used for hit tests and
 * the margins that limit a drag. Loading images or moving the centre rebuilds that rectangle, and
 * the tip's place is then worked out from it. Press, move and release work on the same m_State, so
 * a release counts as a click only while the press before it still holds.
 */
#include "media/common_lib/src/UlvoOSDButton.h"
#include "media/common_lib/src/ImageFactory.h"
#include "media/common_lib/src/VideoPic.h"
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace {
const char* const TIP_STYLE =
    "QLabel{color:rgb(255,255,255); font:12px; font-family:Verdana; background-color:rgba(29,77,110,191);"
    "border-color:rgba(67,111,142,255); border-width:1px; border-radius:0px; border-style:solid;"
    "text-align:center; padding: 3px 10px;}";
const char* const HIDDEN_TIP_STYLE = "QLabel{background-color: transparent; color: transparent; border-color: "
                                     "transparent; font-size: 14px; font-family:Verdana;}";
} // namespace

UlvoOSDButton::UlvoOSDButton() : m_pTipLabel(new QLabel) {}

UlvoOSDButton::~UlvoOSDButton() = default;

// The channel swap happens here, at loading, so SetSwapRGB must be called before this; images
// already loaded keep their channel order.
void UlvoOSDButton::SetImages(const QString& normal, const QString& hover, const QString& pressed,
                              const QString& checked, const QString& disabled)
{
    const QString paths[5] = {normal, hover, pressed, checked, disabled};
    for (int i = 0; i < 5; ++i) {
        m_Images[i] = ImageFactory::GetInstance().GetImage(paths[i]);
        if (m_SwapRGB)
            m_Images[i] = m_Images[i].rgbSwapped();
    }
    m_ImageWidth = m_Images[0].width();
    m_ImageHeight = m_Images[0].height();
    // Half the image plus 5 pixels: a 40 pixel wide image gives 25, so a drag stops with the
    // image's edge 5 pixels inside the bounds.
    m_MarginX = m_ImageWidth / 2 + 5;
    m_MarginY = m_ImageHeight / 2 + 5;
    UpdateRect();
}

void UlvoOSDButton::SetCenter(const QPoint& center)
{
    m_Center = center;
    UpdateRect();
}

// Stores the limits for ClampDrag; a centre already outside them stays there until the next drag
// step.
void UlvoOSDButton::SetBounds(int width, int height)
{
    m_BoundWidth = width;
    m_BoundHeight = height;
}

void UlvoOSDButton::SetChecked(bool checked)
{
    m_Checked = checked;
    if (m_TipByCheck) {
        // The text goes in before UpdateTipRect, which measures the label to place it.
        m_pTipLabel->setText(m_TipTexts[checked ? 1 : 0]);
        UpdateTipRect();
    }
}

void UlvoOSDButton::SetVisible(bool visible)
{
    m_Visible = visible;
    if (!visible && m_pTipParent)
        HideTip();
}

void UlvoOSDButton::SetSwapRGB(bool swap)
{
    m_SwapRGB = swap;
    for (UlvoOSDButton* child : qAsConst(m_Children))
        child->SetSwapRGB(swap);
}

void UlvoOSDButton::UpdateRect()
{
    m_Rect = QRect(m_Center.x() - m_ImageWidth / 2, m_Center.y() - m_ImageHeight / 2, m_Images[0].width(),
                   m_Images[0].height());
    UpdateTipRect();
}

// Puts the tip at the button's lower right corner and flips each axis on its own when the parent
// has no room. With a parent 200 high (bottom 199), a button from 170 to 189, no offset and a tip
// 20 high, 189 + 20 passes 199, so the tip goes to 170 - 20 = 150. Without a parent it is never
// flipped.
void UlvoOSDButton::UpdateTipRect()
{
    int y = m_Rect.bottom() + m_TipOffset.y();
    int x = m_Rect.right() + m_TipOffset.x();
    m_pTipLabel->adjustSize();
    const int w = m_pTipLabel->width(), h = m_pTipLabel->height();
    if (m_pTipParent) {
        const QRect parent = m_pTipParent->rect();
        if (parent.bottom() < y + h)
            y = m_Rect.top() + m_TipOffset.y() - h;
        if (parent.right() < x + w)
            x = m_Rect.left() + m_TipOffset.x() - w;
    }
    m_TipRect = QRect(x, y, w, h);
}

void UlvoOSDButton::UpdateTipText()
{
    m_pTipLabel->setText(m_TipTexts[m_Checked && m_TipByCheck ? 1 : 0]);
    UpdateTipRect();
}

// Returns early when the tip is not showing, so OnMouseMove can call it on every move outside the
// button. Parent updates are off meanwhile, so the restyling and resizing are not painted step by
// step.
void UlvoOSDButton::HideTip()
{
    if (!m_pTipParent || !m_pTipLabel->isVisible())
        return;
    m_pTipParent->setUpdatesEnabled(false);
    m_pTipLabel->setStyleSheet(QString::fromLatin1(HIDDEN_TIP_STYLE));
    m_pTipLabel->setGeometry(0, 0, 0, 0);
    m_pTipLabel->setGeometry(m_pTipParent->geometry());
    m_pTipLabel->hide();
    m_pTipParent->setUpdatesEnabled(true);
}

// Shortens delta so that the centre lands within the margins. With the centre at x 30, a margin of
// 25 and a delta of -20, the target 10 is raised to 25 and delta becomes -5.
void UlvoOSDButton::ClampDrag(QPoint& delta) const
{
    QPoint p = m_Center + delta;
    if (p.x() < m_MarginX)
        p.setX(m_MarginX);
    else if (p.x() > m_BoundWidth - m_MarginX)
        p.setX(m_BoundWidth - m_MarginX);
    if (p.y() < m_MarginY)
        p.setY(m_MarginY);
    else if (p.y() > m_BoundHeight - m_MarginY)
        p.setY(m_BoundHeight - m_MarginY);
    delta = p - m_Center;
}

// Returns true while the pointer is over the button. The drag step comes before the hit test, so
// the test uses the rectangle at its new place.
bool UlvoOSDButton::OnMouseMove(const QPoint& pos)
{
    if (!m_Enabled || !m_Visible)
        return false;
    if (m_Draggable && m_Dragging) {
        QPoint delta = pos - m_LastPos;
        ClampDrag(delta);
        SetCenter(m_Center + delta);
        // Follows the pointer even where ClampDrag cut the step, so the next delta counts from
        // this event alone.
        m_LastPos = pos;
    }
    if (!m_Rect.contains(pos)) {
        // Leaving the rectangle cancels a press: coming back and releasing there is no click. The
        // button of an open group stays highlighted.
        m_State = m_GroupOpen ? HOVER : NORMAL;
        if (m_pTipParent)
            HideTip();
        return false;
    }
    if (m_State == PRESSED)
        return true;
    m_State = HOVER;
    if (m_pTipParent && m_HoverTip) {
        // Setting a parent hides a widget, so this must come before show(), and it is done only
        // when the parent really differs.
        if (m_pTipLabel->parentWidget() != m_pTipParent)
            m_pTipLabel->setParent(m_pTipParent);
        m_pTipLabel->setStyleSheet(QString::fromLatin1(TIP_STYLE));
        // HideTip stretched the label over its parent, so it is measured again under the visible
        // style.
        m_pTipLabel->adjustSize();
        m_pTipLabel->raise();
        m_pTipLabel->show();
        m_pTipLabel->move(m_TipRect.topLeft());
    }
    return true;
}

bool UlvoOSDButton::OnMousePress(const QPoint& pos)
{
    if (!m_Enabled || !m_Visible || !m_Rect.contains(pos))
        return false;
    m_State = PRESSED;
    if (m_Draggable) {
        m_LastPos = pos;
        m_Dragging = true;
    }
    return true;
}

// Returns true only for a click finished inside the button, which toggles the check state and
// opens or closes the group. Any other release returns false, and may close an open group.
bool UlvoOSDButton::OnMouseRelease(const QPoint& pos)
{
    if (!m_Enabled || !m_Visible)
        return false;
    // Ends the drag before the hit test, so letting go outside the rectangle ends it too.
    m_Dragging = false;
    if (m_State == PRESSED) {
        if (m_Rect.contains(pos)) {
            m_State = HOVER;
            if (m_Checkable) {
                m_Checked = !m_Checked;
                if (m_TipByCheck)
                    UpdateTipText();
            }
            if (!m_Children.isEmpty()) {
                m_GroupOpen = !m_GroupOpen;
                for (UlvoOSDButton* child : qAsConst(m_Children))
                    child->SetVisible(m_GroupOpen);
            }
            return true;
        }
        m_State = m_GroupOpen ? HOVER : NORMAL;
    }
    if (!m_Children.isEmpty() && m_GroupOpen) {
        for (UlvoOSDButton* child : qAsConst(m_Children)) {
            // A release on a child leaves the group open, since closing it here would hide the
            // child being clicked.
            if (child->GetRect().contains(pos))
                return false;
        }
        for (UlvoOSDButton* child : qAsConst(m_Children)) {
            // Reset so that a child does not come back highlighted when the group is opened again.
            child->m_State = NORMAL;
            child->SetVisible(false);
        }
        m_State = NORMAL;
        m_GroupOpen = false;
    }
    return false;
}

// Disabled outranks everything, and hover and pressed outrank checked, so a checked button under
// the pointer shows its hover image. The pointer leads into m_Images, which lets Draw replace the
// stored image.
QImage* UlvoOSDButton::ChosenImage()
{
    if (!m_Enabled)
        return &m_Images[4];
    switch (m_State) {
    case HOVER:
        return &m_Images[1];
    case PRESSED:
        return &m_Images[2];
    default:
        return m_Checked ? &m_Images[3] : &m_Images[0];
    }
}

void UlvoOSDButton::Draw(QPainter* painter, int width, int height)
{
    QImage* image = ChosenImage();
    if (!m_Visible || image->isNull())
        return;
    // A given size changes the stored image and m_Rect, so later hit tests use it as well. The
    // aspect ratio is kept: a 40x40 image drawn at 60x30 becomes 30x30 at the top left, while the
    // full 60x30 takes hits. With zero sizes the current rectangle and image are used.
    if (width > 0 && height > 0) {
        m_Rect = QRect(m_Center.x() - width / 2, m_Center.y() - height / 2, width, height);
        *image = image->scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    painter->drawImage(m_Rect.topLeft(), *image);
}

void UlvoOSDButton::DrawOnPicture(VideoPic* picture, int frameWidth, int frameHeight, const QPoint& offset)
{
    if (!picture || !m_Visible || m_Center.x() < 1 || m_Center.y() < 1 || m_ImageWidth < 1 || m_ImageHeight < 1)
        return;
    if (!picture->m_pBuffer || picture->m_BytesPerPixel != 4)
        return;
    if (frameWidth != 0 && frameHeight != 0) {
        const int w = m_Images[0].width(), h = m_Images[0].height();
        // A centre x of 5000 in a frame 1920 wide gives 960, and an image 40 wide then starts at
        // 940.
        m_Rect = QRect(int(qint64(frameWidth) * m_Center.x() / 10000) - w / 2,
                       int(qint64(frameHeight) * m_Center.y() / 10000) - h / 2, w, h);
        UpdateTipRect();
    }
    QImage* chosen = ChosenImage();
    if (chosen->isNull())
        return;
    // The loop reads rows as plain, not premultiplied, ARGB and applies alpha itself; a
    // premultiplied image would have it applied twice.
    const QImage image =
        chosen->format() == QImage::Format_ARGB32 ? *chosen : chosen->convertToFormat(QImage::Format_ARGB32);
    int w = image.width(), h = image.height();
    int skipLeft = 0, skipTop = 0;
    if (frameWidth != 0 && frameHeight != 0) {
        // Cuts the image to the frame. With left at -10 and a width of 40, skipLeft is 10 and w
        // becomes 30, so columns 10 to 39 are drawn. An image wholly outside ends with w or h at
        // 0.
        skipLeft = m_Rect.left() < 0 ? -m_Rect.left() : 0;
        skipTop = m_Rect.top() < 0 ? -m_Rect.top() : 0;
        const int right = frameWidth < m_Rect.left() + w ? frameWidth - m_Rect.left() : w;
        const int bottom = frameHeight < m_Rect.top() + h ? frameHeight - m_Rect.top() : h;
        w = std::max(right - skipLeft, 0);
        h = std::max(bottom - skipTop, 0);
    }
    for (int r = skipTop; r - skipTop < h && r < image.height(); ++r) {
        const int y = m_Rect.top() + offset.y() + r;
        if (y < 0)
            continue;
        // y grows with each row, so nothing after the first row below the picture can be visible.
        if (y >= picture->m_Height)
            break;
        const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(r));
        uint8_t* row = picture->m_pBuffer + qint64(y) * picture->m_Stride;
        for (int c = skipLeft; c - skipLeft < w && c < image.width(); ++c) {
            // Only pixels inside the picture are written.
            const int x = m_Rect.left() + offset.x() + c;
            if (x < 0 || x >= picture->m_Width)
                continue;
            const QRgb s = src[c];
            // Besides saving work, this keeps sum above zero for the divisions below.
            if (qAlpha(s) == 0)
                continue;
            uint8_t* d = row + x * 4;
            // Source-over blending, with bytes in blue, green, red, alpha order. A source alpha of
            // 128 over an opaque pixel gives m of about 0.502 and o of about 0.498, so blue 200
            // over blue 100 becomes 150.
            const float m = qAlpha(s) / 255.f;
            const float o = d[3] / 255.f * (1.f - m);
            const float sum = o + m;
            d[3] = uint8_t(int(sum * 255.f));
            d[0] = uint8_t(int((qBlue(s) * m + d[0] * o) / sum));
            d[1] = uint8_t(int((qGreen(s) * m + d[1] * o) / sum));
            d[2] = uint8_t(int((qRed(s) * m + d[2] * o) / sum));
        }
    }
}
