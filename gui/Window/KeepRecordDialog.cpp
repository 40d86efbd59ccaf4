/*
 * Builds a message box with two radio buttons and turns its OK click into one bool. The
 * constructor stacks the label and buttons in a content widget, then wires the bottom bar. OK goes
 * through SlotMsgBtnOK and then closes, while Cancel and the header's close button only close, so
 * SigOkClicked is never emitted for them.
 */
#include "gui/Window/KeepRecordDialog.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int TextDeleteTitle = 3390; // tq_common_common_delete
}

KeepRecordDialog::KeepRecordDialog(const QString& text, const QString& firstChoice, const QString& secondChoice)
    : UlvoWindow(Json::Value())
{
    auto* content = new QWidget(GetContentWidget());
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    auto* label = new QLabel(content);
    label->setStyleSheet(QStringLiteral("QLabel{background: transparent; font-size: 12px; color: #36434D;}"));
    label->setWordWrap(true);
    label->setText(text);
    layout->addWidget(label);
    layout->addSpacing(6);
    // Both buttons share the content widget as parent, which makes them exclusive.
    m_pFirstChoice = new UlvoRadioButton(firstChoice, content);
    // One choice is checked from the start, so OK pressed straight away reports false.
    m_pFirstChoice->setChecked(true);
    layout->addWidget(m_pFirstChoice);
    m_pSecondChoice = new UlvoRadioButton(secondChoice, content);
    layout->addWidget(m_pSecondChoice);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->adjustSize();

    setMinimumSize(560, 200);
    SetTitle(GetText(TextDeleteTitle));
    AddContentWidget(content);

    GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    GetBottomBar()->AddRight(BOTTOM_BAR_OK);
    UlvoBaseButton* ok = GetBottomBar()->GetButton(BOTTOM_BAR_OK);
    UlvoBaseButton* cancel = GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL);
    // Must be connected before the close below: Qt runs slots in connection order, so the answer
    // is emitted while the dialog is still open.
    connect(ok, &QPushButton::clicked, this, &KeepRecordDialog::SlotMsgBtnOK);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Closing deletes the dialog, so it has to be created with new, and callers must not keep a
    // plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
}

void KeepRecordDialog::SlotMsgBtnOK()
{
    emit SigOkClicked(m_pSecondChoice->isChecked());
}
