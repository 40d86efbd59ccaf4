#include "gui/Window/UlvoRadioMsgWidget.h"

#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

UlvoRadioMsgWidget::UlvoRadioMsgWidget(const QString& title, const QString& text, const QStringList& options,
                                       QWidget* extra)
    : UlvoWindow(Json::Value())
{
    SetTitle(title);
    auto* content = new QWidget(GetContentWidget());
    content->setStyleSheet(
        QStringLiteral("QWidget{margin: 0px; border: 0px; padding: 0px; outline: none;}QWidget{font-size: 12px;}"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignTop);
    GetBodyWidget()->layout()->setContentsMargins(20, 0, 20, 0);
    if (!text.isEmpty())
        layout->addWidget(new QLabel(text, content));
    for (const QString& option : options) {
        auto* radio = new UlvoRadioButton(option, content);
        radio->setFixedHeight(22);
        layout->addWidget(radio);
        m_options.append(radio);
    }
    if (extra)
        layout->addWidget(extra);
    AddContentWidget(content);
    GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    GetBottomBar()->AddRight(BOTTOM_BAR_OK);
    adjustSize();
    hide();
}

int UlvoRadioMsgWidget::GetCheckedIndex() const
{
    for (int i = 0; i < m_options.size(); ++i) {
        if (m_options.at(i)->isChecked())
            return i;
    }
    return -1;
}

void UlvoRadioMsgWidget::SetCheckedIndex(int index)
{
    if (index >= 0 && index < m_options.size())
        m_options.at(index)->setChecked(true);
}

UlvoRadioOptionWindow::UlvoRadioOptionWindow(const QString& title, const QString& text,
                                             const QList<QPair<QString, QString>>& options, const QString& details)
    : UlvoWindow(Json::Value())
{
    SetTitle(title);
    // The text and the details scroll above the options, which stay in view under them
    // however long the details run (a list of what the question is about).
    auto* body = new QWidget(GetContentWidget());
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 8, 0, 0);
    bodyColumn->setSpacing(4);
    auto* scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* container = new QWidget;
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!text.isEmpty()) {
        auto* label = new UlvoWordWrapLabel(text, container, false);
        label->SetLineHeight(20);
        column->addWidget(label);
    }
    if (!details.isEmpty()) {
        column->addSpacing(4);
        auto* label = new UlvoWordWrapLabel(details, container, false);
        label->setObjectName(QStringLiteral("RadioOptionDetails"));
        label->SetLineHeight(20);
        column->addWidget(label);
    }
    column->addStretch(1);
    scroll->setWidget(container);
    bodyColumn->addWidget(scroll, 1);
    bodyColumn->addSpacing(4);
    m_pGroup = new QButtonGroup(this);
    for (int i = 0; i < options.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        auto* radio = new UlvoRadioButton(options.at(i).first, body);
        m_pGroup->addButton(radio, i);
        row->addWidget(radio);
        if (!options.at(i).second.isEmpty()) {
            auto* info = new UlvoInfoIcon(body);
            info->setToolTip(options.at(i).second);
            row->addWidget(info);
        }
        row->addStretch(1);
        bodyColumn->addLayout(row);
        if (i == 0)
            radio->setChecked(true);
    }
    AddContentWidget(body);
    GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    GetBottomBar()->AddRight(BOTTOM_BAR_OK);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_CANCEL), &QAbstractButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked, this, &QWidget::close);
    connect(GetButton(BOTTOM_BAR_OK), &QAbstractButton::clicked, this, &UlvoRadioOptionWindow::SlotOk);
}

void UlvoRadioOptionWindow::SlotOk()
{
    emit SigOptionChosen(m_pGroup->checkedId());
}
