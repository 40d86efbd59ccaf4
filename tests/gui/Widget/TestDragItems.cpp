/*
 * Checks what the user sees during a drag: a label and an icon that move with the cursor, a mask
 * over the drop target, and the test that a drop carries existing local files or folders. Each
 * test builds its own widgets on the stack and compares their state after the setter calls, so the
 * order of those calls is part of what is tested. CreateDragItemTests hands the set to its caller
 * as a plain QObject.
 */
#include "gui/Widget/UlvoDragItems.h"
#include "lib/Text/TextLookup.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestDragItems : public QObject
{
    Q_OBJECT
private slots:
    // The label's texts come from the text table and the translation.
    void initTestCase() { InitGuiTest(); }
    void labelText();
    void iconBadges();
    void followsTheCursor();
    void externalFileDrop_data();
    void externalFileDrop();
    void targetMask();
};

void TestDragItems::labelText()
{
    QWidget main;
    UlvoDragLabel label(&main);
    QVERIFY(label.isHidden());
    label.SetItemCount(3);
    label.SetAccepted(true);
    const QString expected = GetText(2379).replace(QStringLiteral("{0}"), QStringLiteral("3"));
    // Guards the comparison below: a text without {0} would pass through replace unchanged and
    // could match a label that shows no count.
    QVERIFY(GetText(2379).contains(QStringLiteral("{0}")));
    QCOMPARE(label.GetText()->text(), expected);
    QVERIFY(!label.GetStateIcon()->pixmap(Qt::ReturnByValue).isNull());
    const QImage tick = label.GetStateIcon()->pixmap(Qt::ReturnByValue).toImage();
    label.SetAccepted(false);
    QVERIFY(label.GetStateIcon()->pixmap(Qt::ReturnByValue).toImage() != tick);
}

void TestDragItems::iconBadges()
{
    QWidget main;
    UlvoDragIcon icon(&main);
    QPixmap app(48, 48);
    app.fill(Qt::darkBlue);
    icon.SetPixmap(app);
    icon.SetAccepted(false);
    QCOMPARE(icon.GetBadge(), int(UlvoDragIcon::BADGE_FORBIDDEN));
    // The badge overhangs the icon's lower right corner: 12 px right, 4 px down.
    const QImage composed = icon.GetIconLabel()->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(composed.size(), QSize(48 + 82, 48 + 82));
    QVERIFY(qAlpha(composed.pixel(48 + 12 - 18, 48 + 4 - 18)) > 0); // badge centre
    // Pixel (78, 10) lies right of the 48 px icon and of the badge, whose right edge is at 48 + 12
    // = 60, so the canvas there must stay transparent.
    QCOMPARE(qAlpha(composed.pixel(48 + 30, 10)), 0);
    icon.SetAccepted(true);
    QCOMPARE(icon.GetBadge(), int(UlvoDragIcon::BADGE_NONE));
    // A desktop target sets the badge itself; a later refusal keeps it.
    icon.SetBadgeFixed(true);
    icon.SetBadge(UlvoDragIcon::BADGE_ADD);
    icon.SetAccepted(false);
    QCOMPARE(icon.GetBadge(), int(UlvoDragIcon::BADGE_ADD));
    icon.SetBadge(7); // no such badge: the icon alone on the canvas
    QCOMPARE(icon.GetIconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(48 + 82, 48 + 82));
}

void TestDragItems::followsTheCursor()
{
    QWidget main;
    UlvoDragIcon icon(&main);
    UlvoDragLabel label(&main);
    icon.MoveToCursor(QPoint(100, 50));
    label.MoveToCursor(QPoint(7, 9));
    // Both items sit 16 px right of and 20 px below the cursor: (100, 50) gives (116, 70) and (7,
    // 9) gives (23, 29).
    QCOMPARE(icon.pos(), QPoint(116, 70));
    QCOMPARE(label.pos(), QPoint(23, 29));
}

void TestDragItems::externalFileDrop_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("external");
    QTest::newRow("existing file") << "file" << true;
    QTest::newRow("existing folder") << "folder" << true;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("no urls") << "text" << false;
    QTest::newRow("remote url") << "remote" << false;
}

void TestDragItems::externalFileDrop()
{
    QFETCH(QString, kind);
    QFETCH(bool, external);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("clip.mp4"));
    // Creates an empty clip.mp4, since the "file" row needs a path that exists; the temporary
    // QFile closes it again at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    QMimeData mime;
    if (kind == QLatin1String("file"))
        mime.setUrls({QUrl::fromLocalFile(file)});
    else if (kind == QLatin1String("folder"))
        mime.setUrls({QUrl::fromLocalFile(dir.path())});
    else if (kind == QLatin1String("missing"))
        mime.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.mp4")))});
    else if (kind == QLatin1String("remote"))
        mime.setUrls({QUrl(QStringLiteral("http://127.0.0.1/clip.mp4"))});
    else
        mime.setText(file);
    // The event only points at mime and does not own it, so mime has to outlive the event.
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(IsExternalFileDrop(&drop), external);
    QVERIFY(!IsExternalFileDrop(nullptr));
}

void TestDragItems::targetMask()
{
    QWidget target;
    target.resize(300, 200);
    target.show();
    DragTargetMask mask(&target);
    QVERIFY(mask.isHidden());
    mask.SetHintText(QStringLiteral("Drop here"));
    QVERIFY(!mask.GetHint()->isHidden());
    mask.show();
    // The mask is placed in the target's own coordinates: (0, 0) with 300 x 200, wherever the
    // target's window is on the screen.
    QCOMPARE(mask.geometry(), target.rect());
    QCOMPARE(mask.GetHint()->geometry().center(), target.rect().center());
    mask.SetHintText(QString());
    QVERIFY(mask.GetHint()->isHidden());
    SetDragHighlightBorder(&mask, 2);
    QCOMPARE(mask.styleSheet(), QStringLiteral("QWidget {border: 2px solid #009FF7; }"));
}

QObject* CreateDragItemTests()
{
    // The object has no parent, so whoever calls this has to delete it.
    return new TestDragItems;
}

#include "TestDragItems.moc"
