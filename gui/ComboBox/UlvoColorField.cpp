#include "gui/ComboBox/UlvoColorField.h"

#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoShadow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/Host/UlvoPopupEscape.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

namespace {
const int kColorBlankTextId = 1687;
const int kColorInputType = 9;
const int kArrowWidth = 28;

const char* const kPalette[] = {
    "#000000", "#993300", "#333300", "#003300", "#003366", "#000080", "#333399", "#333333", "#800000", "#ff6300",
    "#808000", "#007e00", "#008080", "#0000ff", "#666699", "#808080", "#ff0000", "#ff9900", "#99cc00", "#2b9963",
    "#33cccc", "#3366ff", "#800080", "#969696", "#ff00ff", "#ffcc00", "#ffff00", "#00ff00", "#00ffff", "#00ccff",
    "#993366", "#c0c0c0", "#ff99cc", "#ffd19a", "#ffff99", "#cdffce", "#cdffff", "#99ccff", "#cc99ff", "#ffffff",
};
const int kPaletteSize = int(sizeof(kPalette) / sizeof(kPalette[0]));

const QString kSelectedLook = QStringLiteral("QFrame{background-color: #EAEAEA; border: 1px solid #CFCFCF;}");
const QString kNormalLook = QStringLiteral(
    "QFrame{background-color: transparent}QFrame:hover:!pressed{background-color: #EAEAEA; border: 1px solid "
    "#CFCFCF;}");

bool UnderGlobal(const QWidget* widget, const QPoint& global)
{
    return widget->isVisible() && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
}
} // namespace

ColorFrame::ColorFrame(const QString& color, QWidget* parent) : QFrame(parent), m_strColor(color)
{
    setFixedSize(18, 18);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSwatch = new QPushButton(this);
    m_pSwatch->setFixedSize(12, 12);
    m_pSwatch->setStyleSheet(
        QStringLiteral("QPushButton{background-color: %1; border: 1px solid #ACA899;}").arg(color));
    m_pSwatch->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    layout->addWidget(m_pSwatch, 0, Qt::AlignCenter);
    connect(m_pSwatch, &QPushButton::clicked, this, &ColorFrame::SlotChangeColor);
}

void ColorFrame::SlotChangeColor()
{
    setStyleSheet(kSelectedLook);
    emit SigColorChanged(GetColor());
}

void ColorFrame::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        SlotChangeColor();
    QFrame::mousePressEvent(event);
}

UlvoColorPicker::UlvoColorPicker(QWidget* parent, int rows, int columns)
    : QWidget(parent), m_nRowCount(rows), m_nColumnCount(columns)
{
    setContentsMargins(8, 8, 14, 10);
    setFixedSize(18 * columns + 22, 18 * rows + 18);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowStretch(rows, 1);
    grid->setColumnStretch(columns, 1);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // The palette has 40 colours; the field builds exactly 5 x 8.
            const int at = i * columns + j;
            if (at >= kPaletteSize)
                continue;
            auto* frame = new ColorFrame(QString::fromLatin1(kPalette[at]), this);
            grid->addWidget(frame, i, j);
            connect(frame, &ColorFrame::SigColorChanged, this, &UlvoColorPicker::SigColorChanged);
            m_frames.append(frame);
        }
    }
}

void UlvoColorPicker::SelectColor(const QString& color)
{
    for (ColorFrame* frame : qAsConst(m_frames))
        frame->setStyleSheet(frame->GetColor().compare(color, Qt::CaseInsensitive) == 0 ? kSelectedLook : kNormalLook);
}

void UlvoColorPicker::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}

UlvoColorField::UlvoColorField(QWidget* parent) : UlvoEditableComboBox(parent)
{
    setEditable(true);
    setFixedWidth(190);
    m_blRevertUnknownText = false;
    GetToolTipCover()->hide();
    m_pColorEdit = new UlvoLineEdit(this, kColorInputType, false, -1, true);
    m_pPickerShadow = new QWidget(parentWidget());
    m_pPickerShadow->setObjectName(QStringLiteral("PickerShadow"));
    m_pPicker = new UlvoColorPicker(parentWidget(), 5, 8);
    m_pPickerShadow->setFixedSize(m_pPicker->size() + QSize(2, 2));
    UlvoDropShadowEffect::ApplyEffect(m_pPickerShadow, 0, false);
    m_pPickerShadow->hide();
    m_pPicker->hide();
    UlvoPopupEscape::Install(m_pPicker, [this] { SetPickerShown(false); });
    SetLineEdit(m_pColorEdit);
    connect(m_pPicker, &UlvoColorPicker::SigColorChanged, this, &UlvoColorField::SlotSetColor);
    connect(m_pColorEdit, &QLineEdit::textChanged, this, &UlvoColorField::SigTextChanged);
}

UlvoColorField::~UlvoColorField()
{
    delete m_pPicker;
    delete m_pPickerShadow;
}

void UlvoColorField::SetColor(const QString& color)
{
    if (m_pColorEdit->text() != color)
        m_pColorEdit->setText(color);
    m_pColorEdit->Validate();
    m_pPicker->SelectColor(color);
}

void UlvoColorField::SetText(const QString& text)
{
    m_pColorEdit->setText(text);
}

bool UlvoColorField::IsLegal() const
{
    return m_pColorEdit->property("Legal").toBool();
}

int UlvoColorField::Validate()
{
    return m_pColorEdit->Validate();
}

void UlvoColorField::SlotSetColor(QString strColor)
{
    m_pColorEdit->setText(strColor);
    SetPickerShown(false);
}

void UlvoColorField::UpdateToolTip()
{
    QString tip;
    if (!m_blEditorLegal)
        tip = m_strEditorToolTip;
    else if (!m_pColorEdit->IsLegal())
        tip = GetText(kColorBlankTextId);
    else if (!isEnabled())
        tip = QString();
    else
        tip = m_pColorEdit->text();
    ShowToolTip(tip);
}

void UlvoColorField::ResetToDefault()
{
    m_pColorEdit->ResetToDefault();
}

void UlvoColorField::Revert()
{
    m_pColorEdit->Revert();
}

bool UlvoColorField::IsDirty()
{
    return m_pColorEdit->IsDirty();
}

bool UlvoColorField::IsDefault()
{
    return m_pColorEdit->IsDefault();
}

void UlvoColorField::Commit()
{
    m_pColorEdit->Commit();
}

bool UlvoColorField::OnArrowArea(const QPoint& globalPos) const
{
    const QPoint local = mapFromGlobal(globalPos);
    return rect().contains(local) && local.x() >= width() - kArrowWidth;
}

void UlvoColorField::SetPickerShown(bool shown)
{
    if (!shown) {
        m_pPicker->hide();
        m_pPickerShadow->hide();
        return;
    }
    m_pPickerShadow->show();
    m_pPickerShadow->raise();
    m_pPicker->show();
    m_pPicker->raise();
    m_pPicker->SelectColor(m_pColorEdit->text());
    const QPoint below = pos() + QPoint(0, height());
    m_pPickerShadow->move(below);
    m_pPicker->move(below + QPoint(1, 1));
}

void UlvoColorField::mousePressEvent(QMouseEvent* event)
{
    if (event->pos().x() >= width() - kArrowWidth)
        SetPickerShown(!m_pPicker->isVisible());
    UlvoEditableComboBox::mousePressEvent(event);
}

void UlvoColorField::SlotQEvent(QObject*, QEvent* pEvent)
{
    if (!pEvent || pEvent->type() != QEvent::MouseButtonPress || !m_pPicker->isVisible())
        return;
    const QPoint global = static_cast<QMouseEvent*>(pEvent)->globalPos();
    if (UnderGlobal(m_pPicker, global) || UnderGlobal(m_pPickerShadow, global) || OnArrowArea(global))
        return;
    SetPickerShown(false);
}

void UlvoColorField::showEvent(QShowEvent* event)
{
    m_eventConnection.Connect(this, &UlvoColorField::SlotQEvent);
    UlvoEditableComboBox::showEvent(event);
}

void UlvoColorField::hideEvent(QHideEvent* event)
{
    m_eventConnection.Disconnect();
    UlvoEditableComboBox::hideEvent(event);
}
