#include "ProgramTestSupport.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QTextDocumentFragment>

const char kProgramDemoPassword[] = "pw";

void FlushDeletes()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString ShownBoxTexts()
{
    QStringList texts;
    for (UlvoMsgWidget* box : UlvoTestMsgBoxes::ShownBoxes())
        texts << QTextDocumentFragment::fromHtml(box->GetTextLabel()->text()).toPlainText();
    return texts.isEmpty() ? QStringLiteral("no box") : texts.join(QStringLiteral(" | "));
}
