// The users app over a 3,000-user "Enum" reply: the reply read into the models (as the
// controller does), then sorted by name and filtered to one status entry by the category
// model, beside a plain QStandardItemModel filled from the same JSON and a plain
// QSortFilterProxyModel sorting and filtering it; and a 3,000-camera section of the
// privilege form: its content set, one header toggle and one keystroke of the filter,
// beside plain loops over the same objects. Printed: microseconds per run, the plain
// figure and their ratio. Nothing is asserted. The header toggle is a click on the
// header's box as the operator makes it: the header sets the column's cells, the form
// applies its rules and refilters, the header works its boxes out again. The form's table
// shows its rows, so the keystroke and the header toggle are also measured beside the
// plain loop with a plain proxy and table view attached (the same work plus a view's
// upkeep); the figures without a view stay for comparison with earlier runs. The last two
// lines give the header toggle's plain loop the locks the form's result has as well. A
// reload of a 10,000-user list is timed for its GUI thread's share (the models replaced),
// beside a plain model cleared and filled with as many plain rows.
#include "BenchTiming.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "lib/Json/JsonQtModel.h"
#include "main/app/User/Privilege/PrivilegeEditForm.h"
#include "main/app/User/List/UserCategorySortProxyModel.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/UserRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <thread>

namespace {
constexpr int kUsers = 3000;
constexpr int kCameras = 3000;

Json::Value Reply(int users = kUsers)
{
    Json::Value data(Json::objectValue);
    for (int n = 0; n < users; ++n) {
        Json::Value u(Json::objectValue);
        u["id"] = n + 1;
        u["uid"] = 1024 + n;
        u["user"] = "user" + std::to_string((n * 7919) % users);
        u["fullname"] = "Person " + std::to_string(n);
        u["status"] = n % 4 + 1;
        u["privilege"] = n % 3 ? 2 : 1;
        u["privProfileId"] = n % 5 + 1;
        u["authType"] = n % 7 ? 1 : 2;
        data["Account"].append(u);
    }
    data["ProfList"] = Json::Value(Json::arrayValue);
    data["catogInfo"]["managerCnt"] = users / 3;
    return data;
}

void Print(const char* what, double ours, double plain)
{
    std::printf("%-42s ours %10.1f us   plain %10.1f us   ratio %.2f\n", what, ours / 1000, plain / 1000,
                plain > 0 ? ours / plain : 0.0);
    std::fflush(stdout);
}

class PlainStatusFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const int status = sourceModel()->index(row, 0, parent).data(Qt::UserRole + 2).toInt();
        return status == 1 || status == 4;
    }
};

QVariantList Cameras()
{
    QVariantList list;
    list << QVariantMap{{"type", 2}, {"objId", 0}, {"groupId", 0}, {"liveview", false}};
    for (int n = 0; n < kCameras; ++n)
        list << QVariantMap{{"type", 0},
                            {"objId", n + 1},
                            {"groupId", n % 4},
                            {"name", QStringLiteral("Camera %1").arg(n)},
                            {"status", 1},
                            {"liveview", n % 2 == 0},
                            {"playback", n % 3 == 0},
                            {"lens", false},
                            {"audio", false},
                            {"digitalOut", false}};
    return list;
}

// A reload of a 10,000-user list (the domain-sync poll, a push, Refresh): the GUI thread's
// share only, the rows built beforehand as the network thread builds them. The model holds
// the previous reply's rows, a page of which the window has read whole, and the category
// model sorts it; the plain reference clears a plain model of as many plain rows and fills
// it with rows built beforehand too.
void ReloadOnGuiThread()
{
    constexpr int kReloadUsers = 10000;
    constexpr int kRounds = 7;
    constexpr int kShownRows = 50;
    const Json::Value reply = Reply(kReloadUsers);
    QStandardItemModel users, profiles;
    UserCategorySortProxyModel category(nullptr);
    category.setSourceModel(&users);
    category.SetSortKey(0);
    double ours = 1e300;
    for (int round = 0; round <= kRounds; ++round) {
        // Built on a thread of their own, as the network thread builds them, and with the
        // previous reload's freeing done, as a reload follows the previous one by seconds.
        QThreadPool::globalInstance()->waitForDone();
        QList<QStandardItem*> rows;
        std::thread([&rows, &reply] { rows = BuildUserRows(reply); }).join();
        QElapsedTimer timer;
        timer.start();
        ApplyEnumReply(reply, &users, &profiles, rows);
        (void)category.rowCount();
        if (round > 0)
            ours = std::min(ours, double(timer.nsecsElapsed()));
        for (int row = 0; row < kShownRows; ++row)
            (void)category.index(row, 0).data(kRecordRole);
    }
    QStandardItemModel plainModel;
    const Json::Value& accounts = reply["Account"];
    const auto plainRows = [&accounts] {
        QList<QStandardItem*> rows;
        for (const Json::Value& account : accounts) {
            auto* item = new QStandardItem(QString::fromStdString(account["user"].asString()));
            item->setData(account["id"].asInt(), Qt::UserRole + 1);
            rows.append(item);
        }
        return rows;
    };
    double plain = 1e300;
    for (int round = 0; round <= kRounds; ++round) {
        QList<QStandardItem*> rows;
        std::thread([&rows, &plainRows] { rows = plainRows(); }).join();
        QElapsedTimer timer;
        timer.start();
        plainModel.clear();
        plainModel.invisibleRootItem()->appendRows(rows);
        if (round > 0)
            plain = std::min(plain, double(timer.nsecsElapsed()));
    }
    Print("10,000-user reload, GUI thread", ours, plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Json::Value reply = Reply();

    QStandardItemModel users, profiles;
    UserCategorySortProxyModel category(nullptr);
    category.setSourceModel(&users);
    const double ours = BestNsPerCall(3, 3, [&] {
        ApplyEnumReply(reply, &users, &profiles);
        category.SetCategoryType(1);
        category.SetCategoryEntry(1);
        category.SetSortKey(0);
        (void)category.rowCount();
    });
    QStandardItemModel plainModel;
    PlainStatusFilter plainProxy;
    plainProxy.setSourceModel(&plainModel);
    const double plain = BestNsPerCall(3, 3, [&] {
        plainModel.clear();
        const Json::Value& accounts = reply["Account"];
        for (Json::ArrayIndex i = 0; i < accounts.size(); ++i) {
            auto* item = new QStandardItem(QString::fromStdString(accounts[i]["user"].asString()));
            item->setData(ToQVariant(accounts[i]), Qt::UserRole + 1);
            item->setData(accounts[i]["status"].asInt(), Qt::UserRole + 2);
            plainModel.appendRow(item);
        }
        plainProxy.invalidate();
        plainProxy.sort(0);
        (void)plainProxy.rowCount();
    });
    std::printf("rows: ours %d, plain %d\n", category.rowCount(), plainProxy.rowCount());
    std::fflush(stdout);
    Print("3,000-user reply loaded, sorted, filtered", ours, plain);

    ReloadOnGuiThread();

    const QVariantList cameras = Cameras();
    PrivilegeEditForm form(1, 0, nullptr);
    const double content = BestNsPerCall(3, 2, [&] { form.SetContent(cameras, 1, 2); });
    QStandardItemModel plainGrid;
    const double plainContent = BestNsPerCall(3, 2, [&] {
        plainGrid.clear();
        for (const QVariant& value : cameras) {
            const QVariantMap map = value.toMap();
            QList<QStandardItem*> row{new QStandardItem(map.value("name").toString())};
            for (const char* key : {"liveview", "playback", "lens", "audio", "digitalOut"}) {
                auto* cell = new QStandardItem;
                cell->setData(map.value(key).toBool(), Qt::DisplayRole);
                row << cell;
            }
            row.first()->setData(map, Qt::UserRole + 1);
            plainGrid.appendRow(row);
        }
    });
    Print("3,000-camera section set", content, plainContent);

    QStandardItemModel* model = form.GetItemModel();
    auto* box = qobject_cast<UlvoCheckBoxHeaderView*>(form.GetTable()->horizontalHeader());
    const auto ticked = [&] {
        int count = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            count += form.IsCellChecked(row, 1) ? 1 : 0;
        return count;
    };
    const int before = ticked();
    box->SlotToggleHeader(1);
    std::printf("Live View ticked: %d, after a header click %d\n", before, ticked());
    box->SlotToggleHeader(1);
    const double header = BestNsPerCall(3, 2, [&] { box->SlotToggleHeader(1); });
    bool on = true;
    // The plain header toggle: set the column, and clear the two columns that need it.
    const auto plainHeaderToggle = [&] {
        for (int row = 0; row < plainGrid.rowCount(); ++row) {
            plainGrid.setData(plainGrid.index(row, 1), on, Qt::DisplayRole);
            if (!on)
                for (int column : {3, 5})
                    plainGrid.setData(plainGrid.index(row, column), false, Qt::DisplayRole);
        }
        on = !on;
    };
    const double plainHeader = BestNsPerCall(3, 2, plainHeaderToggle);
    Print("header toggle of Live View", header, plainHeader);

    int key = 0;
    const QString keys[] = {QStringLiteral("1"), QStringLiteral("12")};
    const double keystroke = BestNsPerCall(3, 2, [&] { form.SlotUpdateFilterKeyword(keys[key++ % 2]); });
    QSortFilterProxyModel plainFilter;
    plainFilter.setSourceModel(&plainGrid);
    plainFilter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    key = 0;
    const double plainKeystroke = BestNsPerCall(3, 2, [&] {
        plainFilter.setFilterFixedString(keys[key++ % 2]);
        (void)plainFilter.rowCount();
    });
    Print("keystroke filter", keystroke, plainKeystroke);
    QTableView plainView;
    plainView.setModel(&plainFilter);
    const double viewKeystroke = BestNsPerCall(3, 2, [&] {
        plainFilter.setFilterFixedString(keys[key++ % 2]);
        (void)plainFilter.rowCount();
    });
    Print("keystroke filter (plain with a view)", keystroke, viewKeystroke);
    // The header toggle's plain loop under one proxy and its view, as the form's table is.
    plainFilter.setSourceModel(nullptr);
    QSortFilterProxyModel headerProxy;
    headerProxy.setSourceModel(&plainGrid);
    plainView.setModel(&headerProxy);
    const double viewHeader = BestNsPerCall(3, 2, plainHeaderToggle);
    Print("header toggle (plain with a view)", header, viewHeader);
    // The plain loops above leave the dependent columns unlocked, while the form must lock
    // lens, audio and digital output without Live View (audio stays with Playback) and
    // release them with it: the same ticks and locks written by a plain loop, without rules.
    on = true;
    const auto plainSameCells = [&] {
        for (int row = 0; row < plainGrid.rowCount(); ++row) {
            plainGrid.setData(plainGrid.index(row, 1), on, Qt::DisplayRole);
            for (int column : {3, 4, 5}) {
                const bool stays = column == 4 && plainGrid.index(row, 2).data(Qt::DisplayRole).toBool();
                if (!on && !stays)
                    plainGrid.setData(plainGrid.index(row, column), false, Qt::DisplayRole);
                plainGrid.setData(plainGrid.index(row, column), !on && !stays, ROLE_CHECK_DISABLED);
            }
        }
        on = !on;
    };
    const double viewSameCells = BestNsPerCall(3, 2, plainSameCells);
    Print("header toggle (plain, locks too, a view)", header, viewSameCells);
    plainView.setModel(nullptr);
    headerProxy.setSourceModel(nullptr);
    const double plainLocks = BestNsPerCall(3, 2, plainSameCells);
    Print("header toggle (plain, locks too)", header, plainLocks);
    return 0;
}
