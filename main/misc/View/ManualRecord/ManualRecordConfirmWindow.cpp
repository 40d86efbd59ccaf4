/*
 * Builds the question and its two radio buttons, and turns clicks on the bottom bar and the close
 * button into the signals its owner listens for. The constructor fills the content first and then
 * wires the buttons; SlotOk later reads the radio buttons to choose the signal. The window itself
 * neither stops nor keeps a recording: that is left to whoever receives the signal.
 */
#include "main/misc/View/ManualRecord/ManualRecordConfirmWindow.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QBoxLayout>

ManualRecordConfirmWindow::ManualRecordConfirmWindow(const int& severalCameras)
    : UlvoWindow(Json::Value()), m_SeveralCameras(severalCameras)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(600, 150);
    SetTitle(GetTextByKey(QStringLiteral("camera_manual_rec_executing")));
    InitContent();

    GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    GetBottomBar()->AddRight(BOTTOM_BAR_OK);
    UlvoBaseButton* ok = GetBottomBar()->GetButton(BOTTOM_BAR_OK);
    UlvoBaseButton* cancel = GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL);
    // Directly connected slots run in the order they were connected, so the answer goes out before
    // close() sets off the deletion.
    connect(ok, &QPushButton::clicked, this, &ManualRecordConfirmWindow::SlotOk);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(cancel, &QPushButton::clicked, this, &ManualRecordConfirmWindow::SigCancel);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &ManualRecordConfirmWindow::SigCancel);
    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &QWidget::close);
}

void ManualRecordConfirmWindow::InitContent()
{
    m_pLabel = new UlvoWordWrapLabel(GetContentWidget());
    m_pLabel->SetLineHeight(16);
    m_pLabel->SetText(GetTextByKey(m_SeveralCameras ? QStringLiteral("camera_liveview_manual_rec_executing_desc")
                                                    : QStringLiteral("camera_preview_manual_rec_executing_desc")));
    m_pStop = new UlvoRadioButton(GetTextByKey(QStringLiteral("camera_stop_manual_rec")), GetContentWidget());
    m_pKeep = new UlvoRadioButton(GetTextByKey(QStringLiteral("camera_keep_manual_rec")), GetContentWidget());
    for (UlvoRadioButton* button : {m_pStop, m_pKeep})
        button->setFixedHeight(28);
    // Preselected, so OK without any choice made means stop. This is set before the early return
    // below, so SlotOk has an answer in that case too.
    m_pStop->setChecked(true);

    auto* layout = qobject_cast<QBoxLayout*>(GetContentWidget()->layout());
    // The widgets already have the content widget as parent, so on failure they still exist and
    // are deleted with it, only without a place in the layout.
    if (!layout) {
        ULVO_LOG(DebugLogger::PREVIEW, DebugLogger::LOG_ERROR, "Cast content layout to box layout failed");
        return;
    }
    layout->setSpacing(4);
    layout->addSpacing(4);
    layout->addWidget(m_pLabel);
    layout->addSpacing(4);
    layout->addWidget(m_pStop);
    layout->addWidget(m_pKeep);
}

void ManualRecordConfirmWindow::SlotOk()
{
    // Anything but a checked stop button counts as keep.
    if (m_pStop->isChecked())
        emit SigStopManualRecording();
    else
        emit SigKeepManualRecording();
}
