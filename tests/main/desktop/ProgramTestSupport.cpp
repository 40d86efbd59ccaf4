/*
 * Helps tests drive windows and report what they see: it seals a password with an external script,
 * runs pending deletions, reads the texts of open message boxes and clicks a form's first input
 * field. ClickFirstField() builds on FirstField(); the other helpers stand alone. No state is kept
 * between calls.
 */
#include "ProgramTestSupport.h"
#include "UlvoTestPaths.h"

#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QtTest>
#include <algorithm>

const char kProgramDemoPassword[] = "pw";

// The password goes through standard input, so it does not appear among the process arguments.
// Closing the channel tells the script that the input is complete. A failed start, a timeout after
// 30 seconds or a nonzero exit code gives an empty string.
QString SealedPassword(const QProcessEnvironment& environment, const char* password)
{
    QProcess seal;
    seal.setProcessEnvironment(environment);
    seal.start(QStringLiteral("/usr/bin/python3"),
               {UlvoTestPaths::SourceDir() + QStringLiteral("/scripts/protect-password.py")});
    seal.write(password);
    seal.closeWriteChannel();
    if (!seal.waitForFinished(30000) || seal.exitCode() != 0)
        return QString();
    return QString::fromLatin1(seal.readAllStandardOutput().trimmed());
}

// Deleting one object can schedule further deletions, hence several rounds. Deferred deletes are
// sent explicitly because processEvents() alone may leave them pending.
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

// Picks the topmost usable field, and the leftmost among those at the same height; null if there
// is none. Password fields drop out through their echo mode.
QLineEdit* FirstField(QWidget* window)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        bool inList = false;
        for (QWidget* w = edit; w && w != window; w = w->parentWidget())
            inList = inList || qobject_cast<QAbstractItemView*>(w);
        // A list's search field filters the list; it is none of the form's fields.
        if (!inList && !qobject_cast<UlvoFilterTextBar*>(edit) && edit->isVisible() && edit->isEnabled() &&
            !edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal)
            fields << edit;
    }
    std::sort(fields.begin(), fields.end(), [](QLineEdit* a, QLineEdit* b) {
        const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return fields.isEmpty() ? nullptr : fields.first();
}

// A null result means that the fallback was clicked instead.
QLineEdit* ClickFirstField(QWidget* area, QWidget* fallback)
{
    QLineEdit* field = FirstField(area);
    if (!field) {
        QTest::mouseClick(fallback, Qt::LeftButton, {}, QPoint(4, 4));
        return nullptr;
    }
    // The pointer goes there too: a form that asks where it is sees the click on the field.
    const QPoint at(8, field->height() / 2);
    QCursor::setPos(field->mapToGlobal(at));
    QTest::mouseClick(field, Qt::LeftButton, {}, at);
    return field;
}
