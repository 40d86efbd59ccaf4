/*
 * Button variants that paint or act on their own: a field-like trigger with a drop-down arrow,
 * buttons that open file dialogs, one that plays a movie over itself, a play button and an image
 * toggle. The file buttons share one start folder for the whole process, which moves to the folder
 * of the last chosen file. The trigger and play buttons have the normal button drawn first and
 * then paint their image over it.
 */
#include "gui/Button/UlvoSpecialButtons.h"

#include "gui/Button/UlvoComboIndicator.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
QString g_defaultPath;

// An empty start folder becomes the home folder, noted in the log.
#define ULVO_ENSURE_START_FOLDER()                                                                                     \
    do {                                                                                                               \
        if (g_defaultPath.isEmpty()) {                                                                                 \
            g_defaultPath = QDir::homePath();                                                                          \
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_NOTICE, "Open path is empty. Reset to default path [%s]",       \
                     g_defaultPath.toUtf8().constData());                                                              \
        }                                                                                                              \
    } while (0)
} // namespace

UlvoTriggerButton::UlvoTriggerButton(QWidget* parent) : UlvoBaseButton(parent)
{
    setMinimumSize(28, 28);
    new UlvoCMBShadow(this);
}

// The text is kept apart from the widget's tool tip, which is empty while disabled, so that
// enabling the button can bring it back.
void UlvoTriggerButton::SetToolTipText(const QString& text)
{
    m_strToolTipText = text;
    setToolTip(isEnabled() ? text : QString());
}

// QWidget::setEnabled is not virtual, so this runs only when called on this type; a call through a
// QWidget pointer leaves the tool tip as it was.
void UlvoTriggerButton::setEnabled(bool blEnabled)
{
    QWidget::setEnabled(blEnabled);
    SetToolTipText(m_strToolTipText);
}

void UlvoTriggerButton::InitStyleOption(QStyleOptionButton*) {}

QString UlvoTriggerButton::ShownText() const
{
    return (!isEnabled() && m_blShowDashWhenDisabled) ? QStringLiteral("--") : text();
}

void UlvoTriggerButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (underMouse())
        option.state |= QStyle::State_MouseOver;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    option.text = ShownText();
    option.icon = icon();
    // The hook comes after state, text and icon are filled in, so an override can change any of
    // them before drawing.
    InitStyleOption(&option);
    {
        // The block ends this painter before DrawComboIndicator opens its own, as a widget can
        // have only one active painter at a time.
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    DrawComboIndicator(this, !isEnabled() ? 3 : isDown() ? 2 : underMouse() ? 1 : 0);
}

UlvoFileButton::UlvoFileButton(const QString& text, QWidget* parent, bool folderMode) : UlvoShadowButton(text, parent)
{
    if (folderMode)
        connect(this, &QPushButton::clicked, this, &UlvoFileButton::SlotOpenDirDialog);
    else
        connect(this, &QPushButton::clicked, this, &UlvoFileButton::SlotOpenFileDialog);
}

void UlvoFileButton::SetDefaultPath(const QString& path)
{
    g_defaultPath = path;
}
QString UlvoFileButton::GetDefaultPath()
{
    return g_defaultPath;
}

void UlvoFileButton::SlotOpenFileDialog()
{
    ULVO_ENSURE_START_FOLDER();
    const QString file = QFileDialog::getOpenFileName(this, QString(), g_defaultPath, m_strFilter);
    // A cancelled dialog gives an empty string: path and start folder stay as they were and no
    // signal goes out.
    if (file.isEmpty())
        return;
    // Both are stored before the signal, so a receiver already sees the new values. Choosing
    // /a/b/c.png makes /a/b the next start folder.
    m_strPath = file;
    g_defaultPath = QFileInfo(file).absolutePath();
    emit SigPathSelected(file);
}

void UlvoFileButton::SlotOpenDirDialog()
{
    ULVO_ENSURE_START_FOLDER();
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString(), g_defaultPath, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    // Unlike a chosen file, a chosen folder does not move the shared start folder.
    m_strPath = folder;
    emit SigPathSelected(folder);
}

UlvoAnimatedButton::UlvoAnimatedButton(const QString& moviePath, QWidget* parent) : UlvoFlatButton(parent)
{
    m_pMovie = new UlvoMovieWidget(moviePath, this);
    m_pMovie->hide();
}

void UlvoAnimatedButton::PlayAnimation()
{
    // The movie takes the button's size at each start; a resize during play is not followed here.
    m_pMovie->resize(size());
    m_pMovie->show();
    m_pMovie->Start();
}

void UlvoAnimatedButton::StopAnimation()
{
    m_pMovie->hide();
    m_pMovie->Stop();
}

UlvoAudioButton::UlvoAudioButton(QWidget* parent) : UlvoBaseButton(parent) {}

UlvoPlayButton::UlvoPlayButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
}

bool UlvoPlayButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        // update() only schedules the painting, so paintEvent runs after the base has handled the
        // event and sees the new isDown().
        update();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void UlvoPlayButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const char* state = isDown() ? "pressed" : underMouse() ? "hover" : "normal";
    const int scale = GetImageScale();
    const QPixmap pixmap(ScalePath(
        QStringLiteral(":/gui/images/%x/List/icon_btn_on_screen_dark_play_%1.png").arg(QLatin1String(state))));
    if (pixmap.isNull()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to load play icon from file.");
        return;
    }
    // At scale 2 an image 80 pixels wide takes 40 units and starts at x 10 in a button 60 wide.
    const QSize logical(qRound(double(pixmap.width()) / scale), qRound(double(pixmap.height()) / scale));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(QPoint((width() - logical.width()) / 2, (height() - logical.height()) / 2), logical),
                       pixmap);
}

UlvoImgToggleButton::UlvoImgToggleButton(QWidget* parent, int type) : QPushButton(parent)
{
    setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    setCheckable(true);
    static const char* const types[] = {"MiniPlayStop", "MediumPlayStop", "RecordMic"};
    // Type 1 gives "MediumPlayStop"; a type outside 0 to 2 gives an empty name. Style sheets read
    // the property when the style is applied, so a later SetType shows only after the style is
    // applied again.
    m_strType = (type >= 0 && type < 3) ? QString::fromLatin1(types[type]) : QString();
}
