#include "TextFit.h"

#include "gui/Window/UlvoBaseWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QObject>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>

namespace {
const QChar kEllipsis(0x2026);

// The labels that elide to their width whenever they paint or resize: shortened on purpose.
bool MadeToElide(const QWidget* widget)
{
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass())
        if (QByteArray(meta->className()).contains("Elide"))
            return true;
    return false;
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// A button's text as painted: a single & marks the shortcut letter and is not drawn.
QString PaintedButtonText(const QString& text)
{
    QString painted;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text.at(i) != QLatin1Char('&')) {
                painted += text.at(i);
                continue;
            }
        }
        painted += text.at(i);
    }
    return painted;
}

int LabelRoom(const QLabel* label, const QFontMetrics& metrics)
{
    int room = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        room -= indent;
    return room;
}

// The width a button's style leaves its text (padding, borders, icon and check box taken
// off); -1 for a kind of button whose text is not laid out by the style.
int ButtonRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width() - iconRoom;
        if (push->menu()) {
            option.features |= QStyleOptionButton::HasMenu;
            room -= push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push);
        }
        return room;
    }
    if (qobject_cast<const QCheckBox*>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width() - iconRoom;
    if (qobject_cast<const QRadioButton*>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width() - iconRoom;
    return -1;
}

// The room left once the siblings stacked over the widget are taken off: a box's drop-down
// arrow drawn over the right end of its button hides the text under it.
int RoomUncovered(const QWidget* widget, int room)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return room;
    const QRect own = widget->geometry();
    const QObjectList& siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i) {
        auto* over = qobject_cast<QWidget*>(siblings.at(i));
        if (!over || !over->isVisible() || over->isWindow())
            continue;
        // Only a cover that lies within the widget's own span, as a box's arrow does: a
        // neighbour that merely overlaps an edge hides no text.
        const QRect covered = over->geometry() & own;
        if (covered.isEmpty() || covered.height() < own.height() / 2 || covered != over->geometry() ||
            covered.width() >= own.width() / 2)
            continue;
        // Covered from either end: what is left beside the cover, less the widget's own
        // padding, which lies under it.
        const int padding = (own.width() - room) / 2;
        if (covered.right() >= own.right())
            room = qMin(room, covered.left() - own.left() - padding);
        else if (covered.left() <= own.left())
            room = qMin(room, own.right() - covered.right() - padding);
    }
    return room;
}

QString PlainToolTip(const QWidget* widget)
{
    const QString tip = widget->toolTip();
    return (Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip).trimmed();
}

QString WhereShown(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const UlvoBaseWindow*>(w))
            return QString::fromLatin1(w->metaObject()->className());
    return QStringLiteral("no window");
}

QString Describe(const QWidget* widget, const char* fault, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 '%2' %3 in %4 (%5 '%6'): needs %7 px, has %8")
        .arg(QLatin1String(fault), text, QLatin1String(widget->metaObject()->className()), WhereShown(widget),
             widget->parentWidget() ? QLatin1String(widget->parentWidget()->metaObject()->className())
                                    : QLatin1String("-"),
             widget->objectName())
        .arg(needed)
        .arg(room);
}
} // namespace

QStringList UnfitTexts(QWidget* root)
{
    QStringList found;
    if (!root)
        return found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() <= 1 || MadeToElide(widget))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        QString text;
        int room = -1;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (label->wordWrap() || rich || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
                continue;
            room = LabelRoom(label, metrics);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = PaintedButtonText(button->text());
            room = ButtonRoom(button);
        }
        if (room < 0 || text.trimmed().isEmpty())
            continue;
        room = RoomUncovered(widget, room);
        const int needed = WidestLine(metrics, text);
        // A pixel of slack: the last glyph's bearing may reach into the edge unseen.
        if (needed > room + 1) {
            found << Describe(widget, "cut", text, needed, room);
            continue;
        }
        if (!text.contains(kEllipsis))
            continue;
        const QString whole = PlainToolTip(widget);
        if (whole.isEmpty() || whole == text || whole.contains(kEllipsis))
            continue;
        const int wholeNeeded = WidestLine(metrics, whole);
        if (wholeNeeded <= room)
            found << Describe(widget, "elided with room to spare", text, wholeNeeded, room);
    }
    return found;
}
