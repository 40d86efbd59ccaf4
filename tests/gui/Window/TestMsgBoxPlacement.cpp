// Where a message box opens: over the window that asked for it, on the desktop when that
// window is one of the desktop's, inside the asking window when it is a top-level window of
// its own beside the main window (a dialog holding a wizard, a window shown alone).
#include "UlvoTestRunner.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {
enum AskedFrom { DesktopWindow, WindowInDialog, WindowAlone, PopUp };

QPoint GlobalCentre(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}
} // namespace

class TestMsgBoxPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitGuiTest(); }

    void boxOpensOverTheAskingWindow_data()
    {
        QTest::addColumn<int>("askedFrom");
        // Opened through the desktop, in the main window.
        QTest::addColumn<bool>("onDesktop");
        QTest::newRow("desktop app window") << int(DesktopWindow) << true;
        QTest::newRow("window in a separate top-level dialog") << int(WindowInDialog) << false;
        QTest::newRow("window shown as its own top-level window") << int(WindowAlone) << false;
        // A pop-up closes as the box takes the focus: its box goes to the desktop.
        QTest::newRow("pop-up over the desktop") << int(PopUp) << true;
    }

    void boxOpensOverTheAskingWindow()
    {
        QFETCH(int, askedFrom);
        QFETCH(bool, onDesktop);
        TestDesktopHost host(QSize(800, 600));
        QDialog dialog;
        dialog.setGeometry(60, 40, 700, 520);
        auto* dialogLayout = new QVBoxLayout(&dialog);
        dialogLayout->setContentsMargins(0, 0, 0, 0);
        QWidget popUp(nullptr, Qt::Popup);
        popUp.setGeometry(100, 100, 200, 120);

        auto* window = new UlvoWindow(Json::Value());
        QScopedPointer<UlvoWindow> owned(window);
        QWidget* asking = window->GetContentWidget();
        QWidget* expectedTop = host.m_pMain;
        switch (askedFrom) {
        case DesktopWindow:
            window->setGeometry(120, 80, 600, 420);
            window->show();
            break;
        case WindowInDialog:
            dialogLayout->addWidget(window);
            dialog.show();
            expectedTop = &dialog;
            break;
        case WindowAlone:
            window->setParent(nullptr);
            window->setGeometry(30, 20, 640, 480);
            window->show();
            expectedTop = window;
            break;
        case PopUp:
            window->show();
            popUp.show();
            asking = &popUp;
            break;
        }
        QVERIFY(QTest::qWaitForWindowExposed(expectedTop));

        QPointer<UlvoMsgWidget> box =
            ShowMsgBox(asking, QStringLiteral("Delete the rule?"), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->window(), expectedTop);
        QCOMPARE(UlvoTestMsgBoxes::ShownBox(), box.data());
        QCOMPARE(host.m_opened.contains(box.data()), onDesktop);
        if (askedFrom == PopUp)
            return;
        QCOMPARE(box->parentWidget(), onDesktop ? host.m_pArea : expectedTop);
        QCOMPARE(box->GetParentModalWin(), window);
        QVERIFY(window->IsModalMasked());
        // Centred over the window that asked, and above its modal mask: a press at the box's
        // centre reaches the box, not the mask.
        QVERIFY2((GlobalCentre(box) - GlobalCentre(window)).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("box centre %1,%2, window centre %3,%4")
                                .arg(GlobalCentre(box).x())
                                .arg(GlobalCentre(box).y())
                                .arg(GlobalCentre(window).x())
                                .arg(GlobalCentre(window).y())));
        QWidget* top = box->window();
        QWidget* hit = top->childAt(top->mapFromGlobal(GlobalCentre(box)));
        QVERIFY(hit && (hit == box || box->isAncestorOf(hit)));

        box->GetButton(MSG_BTN_NO)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(box.isNull());
        QVERIFY(!window->IsModalMasked());
    }

    // A box asked from a window that is not shown (being built, or closed meanwhile) still
    // reaches the user: on the desktop.
    void boxOfAHiddenTopLevelWindowGoesToTheDesktop()
    {
        TestDesktopHost host(QSize(800, 600));
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* window = new UlvoWindow(Json::Value());
        layout->addWidget(window);
        QPointer<UlvoMsgWidget> box = ShowMsgBox(window, QStringLiteral("Saved."), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->window(), host.m_pMain);
        QVERIFY(host.m_opened.contains(box.data()));
        delete box.data();
    }
};

QObject* CreateMsgBoxPlacementTests()
{
    return new TestMsgBoxPlacement;
}

#include "TestMsgBoxPlacement.moc"
