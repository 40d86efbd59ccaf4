/*
 * Fills a static table with the handle images on the first call and returns a reference to one of
 * its entries.
 */
#include "media/common_lib/src/ImgProcess/Analytics/HandleImageTable.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include <QMutex>
#include <map>

const HandleImages& HandleImageTable(int key)
{
    static QMutex mutex;
    static std::map<int, HandleImages> table;
    static const HandleImages none;
    QMutexLocker lock(&mutex);
    if (table.empty()) {
        HandleImages& handle = table[0];
        handle.size = QSize(16, 16);
        handle.normal = ScalePath(QStringLiteral(":/Camera/images/%x/LiveviewAnalytics/analytics_thumb_normal.png"));
        handle.hover = ScalePath(QStringLiteral(":/Camera/images/%x/LiveviewAnalytics/analytics_thumb_hover.png"));
        handle.pressed = ScalePath(QStringLiteral(":/Camera/images/%x/LiveviewAnalytics/analytics_thumb_pressed.png"));
    }
    const auto it = table.find(key);
    // The reference stays valid after the lock is gone, as the table is not changed again; an
    // unknown key shares one empty entry.
    return it == table.end() ? none : it->second;
}
