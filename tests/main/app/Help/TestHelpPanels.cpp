/*
 * Exercises the contents tree of the help, its search panel and the rules for page backgrounds,
 * model names and outside links. Trees come from the small SampleTree fixture or from the bundled
 * helptoc.conf, which ParseHelpToc turns into the list that HelpIndexPanel::SetTree takes. Search
 * answers start as JSON text, pass through Hits and reach HelpSearchPanel::ShowResults. The tests
 * then read back items, sizes, signals and, in one case, drawn pixels. Panels are built inside the
 * tests, so no panel state passes from one to the next. InitHelpResources has to run before the
 * bundled file is opened.
 */
#include "lib/Json/JsonReader.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Help/HelpIndexPanel.h"
#include "main/app/Help/HelpPageRules.h"
#include "main/app/Help/HelpSearchPanel.h"
#include "main/app/Help/Search/HelpToc.h"
#include "main/app/Help/Search/HelpPageInfo.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeLine>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <QtTest>

namespace {
// Builds one contents entry in the map form that SetTree reads. An entry carries either the leaf
// flag or a list of children, never both.
QVariantMap Node(const QString& id, const QString& text, const QString& topic, const QVariantList& children = {})
{
    QVariantMap node{{"id", id}, {"text", text}, {"topic", topic}};
    if (children.isEmpty())
        node.insert("leaf", true);
    else
        node.insert("children", children);
    return node;
}

// Section a_s0 holds the camera branch, with deep.html below it, and b_twin; section a_s1 holds
// a_twin. Both twins lead to shared.html, and the smaller id comes later in the tree. Taking the
// first match and taking the smallest id therefore give different answers, which
// focusTopicTakesSmallestId relies on.
QVariantList SampleTree()
{
    const QVariantMap deep = Node("ULVO.TQ.App.Camera.Instance:deep.html", "helptoc:deep", "deep.html");
    const QVariantMap camera = Node("ULVO.TQ.App.Camera.Instance", "helptoc:ip_camera", "camera.html", {deep});
    const QVariantMap twin = Node("b_twin", "helptoc:twin", "shared.html");
    const QVariantMap first = Node("a_twin", "helptoc:twin_first", "shared.html");
    return {Node("a_s0", "common:displayname", "", {camera, twin}), Node("a_s1", "helptoc:addons", "", {first})};
}

Json::Value Hits(const char* text)
{
    Json::Value value;
    Json::Reader reader;
    // A fixture that does not parse ends the whole run through qFatal, so no test goes on with a
    // half-filled value.
    if (!reader.parse(text, value, false))
        qFatal("bad fixture %s", text);
    return value;
}
} // namespace

class TestHelpPanels : public QObject
{
    Q_OBJECT
private slots:
    void treeExpandsSectionsAndSelectsNothing();
    void selectItemOpensAncestors();
    void focusTopicTakesSmallestId();
    void clicksOnSectionsAndPages();
    void titlesTranslatedOnlyOffline();
    void appEntriesNamedAsTheMenuNamesThem();
    void siblingEntriesReadApart();
    void openedPageIsMarked();
    void contentsIcons();
    void dragWidthBounds_data();
    void dragWidthBounds();
    void collapseAndExpandWidths();
    void searchPanelStates_data();
    void searchPanelStates();
    void searchRowsAndClick();
    void searchHitsNameTheirApp_data();
    void searchHitsNameTheirApp();
    void onlineSearchWithoutConnectionKeepsSearching();
    void styledBackground_data();
    void styledBackground();
    void modelNameIsQuoted();
    void externalLinks_data();
    void externalLinks();
};

void TestHelpPanels::treeExpandsSectionsAndSelectsNothing()
{
    HelpIndexPanel panel(nullptr);
    panel.SetTree(SampleTree(), false);
    HelpIndexTreeWidget* tree = panel.GetTree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(tree->topLevelItem(0)->isExpanded() && tree->topLevelItem(1)->isExpanded());
    QVERIFY(tree->selectedItems().isEmpty());
    // Lookup by id finds sections as well as pages and returns the entry's original map, with the
    // text key still untranslated. An unknown id gives an empty map.
    QCOMPARE(panel.GetItemData("a_s1").value("text").toString(), QStringLiteral("helptoc:addons"));
    QVERIFY(panel.GetItemData("nope").isEmpty());
    // The panel's width is governed by its maximum width, which the drag and collapse tests read
    // too.
    QCOMPARE(panel.maximumWidth(), int(HelpIndexPanel::START_WIDTH));
}

void TestHelpPanels::selectItemOpensAncestors()
{
    HelpIndexPanel panel(nullptr);
    panel.SetTree(SampleTree(), false);
    HelpIndexTreeWidget* tree = panel.GetTree();
    QTreeWidgetItem* camera = tree->topLevelItem(0)->child(0);
    // Closed by hand, so that the selection below has an ancestor to open whatever state SetTree
    // left it in.
    camera->setExpanded(false);
    panel.SelectItem("ULVO.TQ.App.Camera.Instance:deep.html");
    QVERIFY(camera->isExpanded());
    QCOMPARE(tree->selectedItems().size(), 1);
    QCOMPARE(tree->selectedItems().first(), camera->child(0));
    // An unknown id clears the selection, so the page selected before does not stay marked.
    panel.SelectItem("unknown");
    QVERIFY(tree->selectedItems().isEmpty());
}

void TestHelpPanels::focusTopicTakesSmallestId()
{
    HelpIndexPanel panel(nullptr);
    panel.SetTree(SampleTree(), false);
    HelpIndexTreeWidget* tree = panel.GetTree();
    panel.FocusTopic("shared.html");
    QCOMPARE(tree->selectedItems().size(), 1);
    // NODE_ROLE holds the entry's whole map, which lets the test read the id back from the tree
    // item.
    QCOMPARE(tree->selectedItems().first()->data(0, HelpIndexTreeWidget::NODE_ROLE).toMap().value("id").toString(),
             QStringLiteral("a_twin"));
    // Unlike SelectItem with an unknown id, an empty or unmatched topic leaves the current
    // selection alone.
    panel.FocusTopic(QString());
    QCOMPARE(tree->selectedItems().size(), 1);
    panel.FocusTopic("missing.html");
    QCOMPARE(tree->selectedItems().size(), 1);
}

void TestHelpPanels::clicksOnSectionsAndPages()
{
    HelpIndexPanel panel(nullptr);
    panel.SetTree(SampleTree(), false);
    QSignalSpy clicked(&panel, &HelpIndexPanel::SigItemClicked);
    HelpIndexTreeWidget* tree = panel.GetTree();
    // The section has an empty topic, so there is no page to open and the click sends no signal.
    tree->SlotItemClick(tree->topLevelItem(0), 0);
    QCOMPARE(clicked.count(), 0);
    QTreeWidgetItem* camera = tree->topLevelItem(0)->child(0);
    // Closed first, to show that one click on a page with children both reports the page and opens
    // its branch.
    camera->setExpanded(false);
    tree->SlotItemClick(camera, 0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toMap().value("topic").toString(), QStringLiteral("camera.html"));
    QVERIFY(camera->isExpanded());
}

void TestHelpPanels::titlesTranslatedOnlyOffline()
{
    HelpIndexPanel panel(nullptr);
    const QVariantList tree{Node("a_s0", "x:y", "", {Node("p", "helptoc:compatibility", "c.html")})};
    // With true the text key is shown as it stands, with false it is translated. The second
    // SetTree must replace the first tree, because the same position is read again afterwards.
    panel.SetTree(tree, true);
    QCOMPARE(panel.GetTree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("helptoc:compatibility"));
    panel.SetTree(tree, false);
    // Looks only for the colon of an untranslated key, so the test does not depend on the wording
    // or the language.
    QVERIFY(!panel.GetTree()->topLevelItem(0)->child(0)->text(0).contains(':'));
}

// The contents' entry of an app reads as the main menu and the task bar name that app ("IP
// Camera", "Home Mode", "Client Management"), and every entry shows its whole title under the
// pointer, where a long one is cut short in the panel.
void TestHelpPanels::appEntriesNamedAsTheMenuNamesThem()
{
    InitHelpResources();
    QFile file(QStringLiteral(":/Help/helptoc.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVariantList contents;
    QVERIFY(ParseHelpToc(file.readAll(), false, contents));
    HelpIndexPanel panel(nullptr);
    panel.SetTree(contents, false);
    // The anchors let through only an app's main page. ULVO.TQ.App.Camera.Instance matches and
    // captures Camera; the same id followed by :deep.html does not match, nor does
    // ULVO.TQ.App.Camera.PTZ.Application.
    static const QRegularExpression appPage(QStringLiteral("^ULVO\\.TQ\\.App\\.(\\w+)\\.Instance$"));
    // Differences are collected and checked once at the end. A failing QVERIFY inside the lambda
    // would leave only the lambda, and this way one run names every differing entry.
    QStringList differing;
    int apps = 0;
    // A std::function, because the lambda has to call itself by name to go down the tree.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        if (item->toolTip(0) != item->text(0))
            differing << QStringLiteral("%1 (tool tip: %2)").arg(item->text(0), item->toolTip(0));
        const QRegularExpressionMatch match =
            appPage.match(item->data(0, HelpIndexTreeWidget::NODE_ROLE).toMap().value(QStringLiteral("id")).toString());
        // The desktop's own entry (the options window's id) is the desktop, not an app of the menu.
        const int type = match.hasMatch() ? AppStringToType(match.captured(1).toStdString()) : 0;
        // An id that does not match the pattern has type 0 and is passed over.
        if (type > 0 && type != 28) {
            ++apps;
            if (item->text(0) != GetTaskbarIconTooltip(type))
                differing << QStringLiteral("%1 (menu: %2)").arg(item->text(0), GetTaskbarIconTooltip(type));
        }
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < panel.GetTree()->topLevelItemCount(); ++i)
        walk(panel.GetTree()->topLevelItem(i));
    // Without this the test could pass empty: if no id matched the pattern, no difference would be
    // found either.
    QVERIFY(apps > 20);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral(", "))));
}

// No two entries under one heading read the same, for either kind of server: a page met twice
// in a list looks like a repeat, and the reader cannot tell which of the two to open.
void TestHelpPanels::siblingEntriesReadApart()
{
    InitHelpResources();
    QFile file(QStringLiteral(":/Help/helptoc.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The same file text is parsed once for each kind of server, as the flag can change which
    // entries come out.
    for (bool nvr : {false, true}) {
        QVariantList contents;
        QVERIFY(ParseHelpToc(text, nvr, contents));
        HelpIndexPanel panel(nullptr);
        panel.SetTree(contents, false);
        QStringList repeated;
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            // A new set for each parent, so a title may return under another heading and only
            // siblings are compared.
            QSet<QString> seen;
            for (int i = 0; i < item->childCount(); ++i) {
                const QString title = item->child(i)->text(0);
                if (seen.contains(title))
                    repeated << QStringLiteral("%1 under %2").arg(title, item->text(0));
                seen.insert(title);
                walk(item->child(i));
            }
        };
        for (int i = 0; i < panel.GetTree()->topLevelItemCount(); ++i)
            walk(panel.GetTree()->topLevelItem(i));
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral(", "))));
    }
}

// The entry of the page the help opened on is drawn marked.
void TestHelpPanels::openedPageIsMarked()
{
    InitHelpResources();
    QFile file(QStringLiteral(":/Help/helptoc.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVariantList contents;
    QVERIFY(ParseHelpToc(file.readAll(), false, contents));
    HelpIndexPanel panel(nullptr);
    // The row's position and colours are read below, so the panel gets a fixed size and is shown
    // before the tree is filled.
    panel.resize(260, 700);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetTree(contents, false);
    panel.SelectItem(QStringLiteral("ULVO.TQ.App.IOModule.Instance"));
    HelpIndexTreeWidget* tree = panel.GetTree();
    QCOMPARE(tree->selectedItems().size(), 1);
    // The rectangle is in viewport coordinates. The image is grabbed from the same viewport, so at
    // a device pixel ratio of 1 these points serve directly as pixel positions.
    const QRect row = tree->visualItemRect(tree->selectedItems().first());
    QVERIFY(row.isValid());
    const QImage shot = tree->viewport()->grab().toImage();
    // Sampled near the right edge, away from the icon and the start of the title, to meet the
    // row's background.
    QCOMPARE(shot.pixelColor(row.right() - 4, row.center().y()), QColor("#D5E5EE"));
    // The row above it is not marked.
    QCOMPARE(shot.pixelColor(row.right() - 4, row.top() - row.height() / 2), QColor(Qt::white));
}

void TestHelpPanels::contentsIcons()
{
    // With true even an app page that has an icon gets a null pixmap; the next line asks for the
    // same entry with false.
    QVERIFY(GetContentsItemIcon(Node("ULVO.TQ.App.Camera.Instance", "t", "c.html"), true).isNull());
    QVERIFY(!GetContentsItemIcon(Node("ULVO.TQ.App.Camera.Instance", "t", "c.html"), false).isNull());
    // Without an icon of its own a leaf shows the note and a branch the folder.
    const QPixmap note = GetContentsItemIcon(Node("", "t", "n.html"), false);
    // Both entries have an empty id, so only the presence of children can make their icons differ.
    const QPixmap folder = GetContentsItemIcon(Node("", "t", "f.html", {Node("c", "t", "c.html")}), false);
    QVERIFY(!note.isNull() && !folder.isNull());
    // Compared as images, since QPixmap has no comparison of content.
    QVERIFY(note.toImage() != folder.toImage());
}

void TestHelpPanels::dragWidthBounds_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("width");
    // The limits are 194 and 360: 100 is raised to 194, 500 is cut to 360 and 250 passes
    // unchanged.
    QTest::newRow("too narrow") << 100 << 194;
    QTest::newRow("inside") << 250 << 250;
    QTest::newRow("too wide") << 500 << 360;
    QTest::newRow("lower bound") << 194 << 194;
}

void TestHelpPanels::dragWidthBounds()
{
    QFETCH(int, dragged);
    QFETCH(int, width);
    HelpIndexPanel panel(nullptr);
    panel.SlotSetGeometry(QRect(0, 0, dragged, 400));
    QCOMPARE(panel.maximumWidth(), width);
}

void TestHelpPanels::collapseAndExpandWidths()
{
    QWidget host;
    // The host is the parent and deletes the panel, so a raw pointer is enough.
    auto* panel = new HelpIndexPanel(&host);
    panel->SlotSetGeometry(QRect(0, 0, 300, 400));
    panel->resize(300, 400);
    panel->SlotCollapsePanel(true);
    QVERIFY(panel->IsCollapsed());
    QTimeLine* line = panel->GetTimeLine();
    QVERIFY(line);
    QCOMPARE(line->duration(), 200);
    // The collapse runs over 200 ms. QTRY_COMPARE keeps the event loop going until the time line
    // stops, and only then is the width final.
    QTRY_COMPARE(line->state(), QTimeLine::NotRunning);
    QCOMPARE(panel->maximumWidth(), int(HelpIndexPanel::COLLAPSED_WIDTH));
    QVERIFY(panel->GetTree()->isHidden());
    // Collapsing a panel that is already collapsed must not start the time line again.
    panel->SlotCollapsePanel(true);
    QCOMPARE(line->state(), QTimeLine::NotRunning);
    panel->SlotCollapsePanel(false);
    // The tree is back as soon as the expansion starts, not when it ends. The final width is the
    // 300 from before the collapse, not START_WIDTH.
    QVERIFY(!panel->GetTree()->isHidden());
    QTRY_COMPARE(line->state(), QTimeLine::NotRunning);
    QCOMPARE(panel->maximumWidth(), 300);
    // A width above the widest is brought back to the widest.
    panel->setMaximumWidth(420);
    // The maximum was set directly, past the limits SlotSetGeometry applies, so the panel really
    // is too wide when it collapses.
    panel->resize(420, 400);
    panel->SlotCollapsePanel(true);
    QTRY_COMPARE(line->state(), QTimeLine::NotRunning);
    // The value 0.0 stands for the fully expanded end of the movement.
    panel->SlotSetWidth(0.0);
    QCOMPARE(panel->maximumWidth(), int(HelpIndexPanel::MAX_WIDTH));
}

void TestHelpPanels::searchPanelStates_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QByteArray>("result");
    // The state travels as an int, so the enum needs no metatype declaration for the data table.
    QTest::addColumn<int>("state");
    QTest::addColumn<QSize>("size");
    // The width stays 360 in every row. One hit makes the panel 402 high, and the rows without a
    // result leave it at 59.
    QTest::newRow("hits") << true
                          << QByteArray(R"({"items":[{"id":"a","owner":"ULVO.TQ.App.Camera.Instance","title":"t:a"}]})")
                          << int(HelpSearchPanel::STATE_RESULTS) << QSize(360, 402);
    QTest::newRow("no items") << true << QByteArray(R"({"items":[]})") << int(HelpSearchPanel::STATE_NO_RESULT)
                              << QSize(360, 59);
    // The success flag comes first: items in a failed answer are not shown.
    QTest::newRow("failure with items") << false << QByteArray(R"({"items":[{"id":"a"}]})")
                                        << int(HelpSearchPanel::STATE_NO_RESULT) << QSize(360, 59);
    // An array is valid JSON, so Hits accepts it, but it has no items member. The panel has to
    // treat it as no result.
    QTest::newRow("not an object") << true << QByteArray("[1]") << int(HelpSearchPanel::STATE_NO_RESULT)
                                   << QSize(360, 59);
}

void TestHelpPanels::searchPanelStates()
{
    QFETCH(bool, success);
    QFETCH(QByteArray, result);
    QFETCH(int, state);
    QFETCH(QSize, size);
    QLineEdit anchor;
    QWidget parent;
    HelpSearchPanel panel(&anchor, &parent);
    panel.ShowResults(success, Hits(result.constData()));
    QCOMPARE(int(panel.GetState()), state);
    QCOMPARE(panel.size(), size);
}

void TestHelpPanels::searchRowsAndClick()
{
    QLineEdit anchor;
    QWidget parent;
    HelpSearchPanel panel(&anchor, &parent);
    // The tester listens to the model for the rest of the test and reports inconsistent row
    // changes as test failures, including those made by ClearResults.
    QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    panel.ShowResults(true, Hits(R"({"items":[{"id":"a","owner":"ULVO.TQ.App.Camera.Instance","title":"helptoc:camera"},
                                               {"id":"b","owner":"Nobody","title":"helptoc:other"}]})"));
    QStandardItemModel* model = panel.GetModel();
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(!model->item(0)->text().contains(':'));
    QVERIFY(!model->item(0)->data(Qt::DecorationRole).value<QPixmap>().isNull());
    // HIT_ROLE keeps the whole hit on its row, which is how a click can hand the hit on.
    QCOMPARE(model->item(1)->data(HelpSearchPanel::HIT_ROLE).toMap().value("id").toString(), QStringLiteral("b"));
    // Shown first, so that the panel can be hidden below only because the click hid it.
    panel.show();
    QSignalSpy clicked(&panel, &HelpSearchPanel::SigClicked);
    bool hiddenFirst = false;
    // Records the panel's state at the moment the signal arrives. A check after the call could not
    // tell whether the panel was hidden before or after the signal.
    connect(&panel, &HelpSearchPanel::SigClicked, this, [&] { hiddenFirst = panel.isHidden(); });
    panel.SlotItemClick(model->index(1, 0));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(hiddenFirst);
    QCOMPARE(clicked.at(0).at(0).toMap().value("id").toString(), QStringLiteral("b"));
    panel.ClearResults();
    QCOMPARE(model->rowCount(), 0);
}

void TestHelpPanels::searchHitsNameTheirApp_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("appType");
    QTest::newRow("an app's page") << "ULVO.TQ.App.Camera.Instance" << 5;
    // The id of a sub-application leads to its parent app: Camera.PTZ and Camera.AudioOutput give
    // 5, just like Camera.Instance.
    QTest::newRow("a per-camera app's page") << "ULVO.TQ.App.Camera.PTZ.Application" << 5;
    QTest::newRow("a page of the two-way audio app") << "ULVO.TQ.App.Camera.AudioOutput.Application" << 5;
    QTest::newRow("the e-map viewer's page") << "ULVO.TQ.App.EmapViewer.Instance" << 6;
    QTest::newRow("the snapshot editor's page") << "ULVO.TQ.App.SnapshotEditor.Application" << 7;
    QTest::newRow("the door app's page") << "ULVO.TQ.App.AxisAcsCtrler.Instance" << 17;
    // The 0 is this table's mark for no app, where the text for an unknown status is expected. It
    // covers an id of another form and one of the right form whose app name is not known.
    QTest::newRow("a page of no app") << "Backup" << 0;
    QTest::newRow("an app the client does not have") << "ULVO.TQ.App.Nobody.Instance" << 0;
}

void TestHelpPanels::searchHitsNameTheirApp()
{
    QFETCH(QString, owner);
    QFETCH(int, appType);
    // The expected name is looked up at run time, so the test holds in whatever language is
    // loaded.
    QCOMPARE(AppNameOfHelpOwner(owner),
             appType > 0 ? GetTaskbarIconTooltip(appType) : TranslateTextKey("tq_common_status_unknown"));
}

void TestHelpPanels::onlineSearchWithoutConnectionKeepsSearching()
{
    QLineEdit anchor;
    QWidget parent;
    HelpSearchPanel panel(&anchor, &parent);
    // Without a connection no request is pending, so the id stays -1. The panel still shows the
    // searching state, at the same 59 height as an empty result.
    panel.SearchOnline("camera");
    QCOMPARE(panel.GetState(), HelpSearchPanel::STATE_SEARCHING);
    QCOMPARE(panel.size(), QSize(360, 59));
    QCOMPARE(panel.GetPendingRequest(), -1);
}

void TestHelpPanels::styledBackground_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("styled");
    // The grey counts as styled with or without blanks after the commas, so comparing with a
    // single spelling would not do. White, full transparency and a missing colour count as
    // unstyled.
    QTest::newRow("help grey") << "rgb(238, 238, 238)" << true;
    QTest::newRow("no blanks") << "rgb(238,238,238)" << true;
    QTest::newRow("white") << "rgb(255, 255, 255)" << false;
    QTest::newRow("transparent") << "rgba(0, 0, 0, 0)" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestHelpPanels::styledBackground()
{
    QFETCH(QString, colour);
    QFETCH(bool, styled);
    QCOMPARE(IsStyledHelpBackground(colour), styled);
}

void TestHelpPanels::modelNameIsQuoted()
{
    // The name is lowercased and written as the only element of a JSON array, which the script
    // reads back with [0]. The array form brings the quoting with it. An empty name still gives a
    // valid script, which adds the bare class model-.
    QCOMPARE(ModelClassScript("HB1019"), QStringLiteral("document.body.className += ' ' + [\"model-hb1019\"][0];"));
    QCOMPARE(ModelClassScript(""), QStringLiteral("document.body.className += ' ' + [\"model-\"][0];"));
    // A model name that tries to end the string and run code stays inside the string.
    const QString script = ModelClassScript("x'];alert(1);//\"");
    // The double quote of the input comes out with a backslash before it and so does not close the
    // string. The single quote and the bracket have no special meaning between double quotes and
    // stay as they are.
    QVERIFY(script.startsWith("document.body.className += ' ' + [\"model-x'];alert(1);//\\\"\"][0];"));
}

void TestHelpPanels::externalLinks_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("allowed");
    // Of the schemes in this table only http and https are let out; an empty address has no scheme
    // and is refused.
    QTest::newRow("https") << QUrl("https://www.example.test/page") << true;
    QTest::newRow("http") << QUrl("http://www.example.test/") << true;
    QTest::newRow("local file") << QUrl("file:///etc/passwd") << false;
    QTest::newRow("script") << QUrl("javascript:alert(1)") << false;
    QTest::newRow("other scheme") << QUrl("smb://host/share") << false;
    QTest::newRow("empty") << QUrl() << false;
}

void TestHelpPanels::externalLinks()
{
    QFETCH(QUrl, url);
    QFETCH(bool, allowed);
    QCOMPARE(IsExternalHelpLink(url), allowed);
}

// The caller takes ownership; main holds the object in a unique_ptr.
QObject* NewTestHelpPanels()
{
    return new TestHelpPanels;
}

#include "TestHelpPanels.moc"
