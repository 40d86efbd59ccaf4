// The filter camera list with 3,000 cameras (fill, sort by name, the dirty test, revert)
// beside a plain QStandardItemModel behind a QSortFilterProxyModel doing the same, and the
// camera tree combo box (3,000 AddDevice, then FindData of every tenth camera) beside plain
// QComboBox::addItem and findData, in the same run. Prints items per second (best of
// several rounds) and the ratio, our time over plain.
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/Field/FilterCamList.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRounds = 3;
constexpr int kCameras = 3000;

double BestSeconds(const std::function<void()>& run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

void Report(const char* what, int items, double ours, double plain)
{
    std::printf("%-44s %12.0f items/s   plain Qt %12.0f items/s   ratio %.2f\n", what, items / ours, items / plain,
                ours / plain);
}

QString Name(int i)
{
    // Names out of id order, so sorting moves rows.
    return QStringLiteral("Camera %1").arg((i * 7919) % kCameras, 4, 10, QLatin1Char('0'));
}

void PlainFill(QStandardItemModel& model)
{
    for (int i = 0; i < kCameras; ++i) {
        auto* check = new QStandardItem;
        check->setData(true, Qt::DisplayRole);
        check->setData(i + 1, 257);
        check->setData(i % 7, 258);
        auto* name = new QStandardItem(Name(i));
        name->setData(Name(i), Qt::ToolTipRole);
        model.appendRow({check, name});
    }
}

// The plain dirty test: every row against a saved copy at the same index.
bool PlainDirty(const QStandardItemModel& model, const QVector<int>& saved)
{
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.index(r, 0).data(257).toInt() != saved[r])
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitGuiResources();
    std::printf("ratio = our time / plain Qt time (below 1 is faster)\n");
    long long sink = 0;

    std::vector<FilterCamList::CamRow> rows;
    for (int i = 0; i < kCameras; ++i)
        rows.push_back(FilterCamList::CamRow{i + 1, i % 7, Name(i), true});
    const double fillOurs = BestSeconds([&] {
        FilterCamList list(nullptr, FilterCamList::ModeCamera);
        list.SetCameras(rows);
        list.sortByColumn(1, Qt::AscendingOrder);
        sink += list.model()->rowCount();
    });
    const double fillPlain = BestSeconds([&] {
        QStandardItemModel model(0, 2);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.setDynamicSortFilter(false);
        PlainFill(model);
        proxy.sort(1, Qt::AscendingOrder);
        sink += proxy.rowCount();
    });
    Report("camera list fill and sort (3,000)", kCameras, fillOurs, fillPlain);

    FilterCamList list(nullptr, FilterCamList::ModeCamera);
    list.SetCameras(rows);
    list.Commit();
    QStandardItemModel model(0, 2);
    PlainFill(model);
    QVector<int> saved;
    for (int r = 0; r < model.rowCount(); ++r)
        saved << model.index(r, 0).data(257).toInt();
    const double dirtyOurs = BestSeconds([&] { sink += list.IsDirty() ? 1 : 0; });
    const double dirtyPlain = BestSeconds([&] { sink += PlainDirty(model, saved) ? 1 : 0; });
    Report("camera list dirty test (3,000)", kCameras, dirtyOurs, dirtyPlain);

    const double revertOurs = BestSeconds([&] {
        list.Revert();
        sink += list.model()->rowCount();
    });
    const double revertPlain = BestSeconds([&] {
        model.removeRows(0, model.rowCount());
        PlainFill(model);
        sink += model.rowCount();
    });
    Report("camera list revert (3,000)", kCameras, revertOurs, revertPlain);

    QList<UlvoDevInfo> devices;
    for (int i = 0; i < kCameras; ++i) {
        UlvoDevInfo dev;
        dev.camIdOnRecServer = i + 1;
        dev.ownerHbId = i % 7;
        dev.name = Name(i);
        devices << dev;
    }
    const double comboOurs = BestSeconds([&] {
        QWidget host;
        CamTreeComboBox box(&host, &host);
        box.SetTreeStyle(true, true);
        for (const UlvoDevInfo& dev : qAsConst(devices))
            box.AddDevice(dev, true, true);
        for (int i = 0; i < kCameras; i += 10)
            sink += box.FindData(QVariant::fromValue(devices[i]));
    });
    const double comboPlain = BestSeconds([&] {
        QComboBox box;
        for (int i = 0; i < kCameras; ++i)
            box.addItem(QStringLiteral("     ") + Name(i), i + 1);
        for (int i = 0; i < kCameras; i += 10)
            sink += box.findData(i + 1);
    });
    Report("camera tree AddDevice 3,000 + FindData 300", kCameras, comboOurs, comboPlain);
    return sink == -1 ? 1 : 0;
}
