/*
 * Supplies the decoder tests with sample data, server routes and helpers that read back requests
 * and message boxes. ServeDecoders registers the routes and stores the decoders, and has to run
 * before a window asks for its list. Params and Count then read what reached the server, while
 * CloseBoxes and WaitForBoxes collect what the user was told. FillController and FillModel take
 * the same records directly into a controller or a model, converted by ToJson, with no server
 * involved.
 */
#include "VdTestFixtures.h"

#include "UlvoTestServer.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/ViewdeckRows.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace VdTest {
// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be private to this source file.
const char* const kApi = "ULVO.Tarnwatch.Viewdeck";
const char* const kSearchApi = "ULVO.Tarnwatch.Viewdeck.Search";

namespace {
// Goes from Qt's JSON to the application's type by way of text. A QJsonDocument takes only an
// array or an object at its top, so the value travels in an array of one: 5 becomes "[5]" and is
// taken out again as 5. If the text does not come back as such an array, the result is a null
// value.
Json::Value ToJson(const QJsonValue& value)
{
    Json::Value out;
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    Json::Value wrapped = StoreTest::J(QString::fromUtf8(text));
    return wrapped.isArray() && wrapped.size() == 1 ? wrapped[0] : out;
}
} // namespace

// The order is part of the fixture: tests compare the row ids in sequence, expect decoder 3 to be
// selected first and find decoder 7 in row 2. A change of any status, model or address shifts the
// expected counts and filter results.
QJsonArray SiteDecoders()
{
    // The enable flag follows from the status: only 5 makes a decoder disabled, which is the case
    // for 13 alone.
    auto decoder = [](int id, const char* name, const char* ip, const char* model, const char* version, int status) {
        return QJsonObject{{"id", id},
                           {"name", name},
                           {"ip", ip},
                           {"platform", model},
                           {"version", version},
                           {"status", status},
                           {"enable", status != 5},
                           {"macAddr", QStringLiteral("00:11:32:00:00:%1").arg(id, 2, 10, QLatin1Char('0'))},
                           {"mask", "255.255.255.0"},
                           {"gateway", "10.0.0.1"},
                           {"maxch", 16},
                           {"capFlags", 3},
                           {"timezone", "Taipei"},
                           {"language", "enu"}};
    };
    QJsonObject gate = decoder(7, "Gate", "0.0.0.0", "RK410", "1.2.0-2100", 2);
    gate["dhcp"] = true;
    QJsonObject vault = decoder(11, "Vault", "10.0.0.35", "RK620", "1.2.0-3100", 0);
    // The lock is a flag beside the status, so this decoder keeps status 0 and still counts as
    // locked.
    vault["lock"] = true;
    return QJsonArray{decoder(3, "Lobby", "10.0.0.31", "RK410", "1.2.0-2100", 0),
                      decoder(5, "Control", "10.0.0.32", "RK620", "1.2.0-3100", 1),
                      gate,
                      decoder(9, "Old hall", "10.0.0.34", "RK410", "1.0.0-1000", 11),
                      vault,
                      decoder(13, "Annex", "10.0.0.36", "RK410", "1.2.0-2100", 5)};
}

// Only the first entry has all its network fields; the others leave out maxch, mask, gateway and
// dns. The hardware addresses have 01 as their fifth byte, where the site's decoders have 00, so
// no found decoder is one already on the site.
QJsonArray LanDecoders()
{
    return QJsonArray{QJsonObject{{"name", "Store"},
                                  {"ip", "10.0.0.51"},
                                  {"platform", "RK620"},
                                  {"version", "1.3.0-3120"},
                                  {"macAddr", "00:11:32:00:01:51"},
                                  {"maxch", 36},
                                  {"mask", "255.255.255.0"},
                                  {"gateway", "10.0.0.1"},
                                  {"dns", "10.0.0.2"}},
                      QJsonObject{{"name", "Dock"},
                                  {"ip", "10.0.0.52"},
                                  {"platform", "RK410"},
                                  {"version", "1.3.0-2210"},
                                  {"macAddr", "00:11:32:00:01:52"},
                                  {"lock", true}},
                      QJsonObject{{"name", "Basement"},
                                  {"ip", "10.0.0.53"},
                                  {"platform", "RK25"},
                                  {"version", "0.9.0-0800"},
                                  {"macAddr", "00:11:32:00:01:53"}}};
}

bool ServeDecoders(const QJsonArray& decoders, const QJsonArray& found, int settlePolls)
{
    UlvoTestServer& server = StoreTest::Server();
    // Each route names the API, the method and the server handler that answers it. Several methods
    // share a handler, as the five list commands share vd_command.
    const char* routes[][3] = {{kApi, "Enum", "vd_enum"},
                               {kApi, "Delete", "vd_command"},
                               {kApi, "Enable", "vd_command"},
                               {kApi, "Disable", "vd_command"},
                               {kApi, "Lock", "vd_command"},
                               {kApi, "Unlock", "vd_command"},
                               {kApi, "Add", "vd_save"},
                               {kApi, "Edit", "vd_save"},
                               {kSearchApi, "Start", "vd_search"},
                               {kSearchApi, "InfoGet", "vd_search"},
                               {kSearchApi, "Stop", "vd_search"},
                               {kSearchApi, "SearchIP", "vd_search_ip"},
                               {"ULVO.Tarnwatch.System", "TimeGet", "vd_time"}};
    for (const auto& route : routes)
        if (!server.AddFixture(QJsonObject{{"api", route[0]}, {"method", route[1]}, {"handler", route[2]}}))
            return false;
    // The decoders go in after the routes, and a null answer from the server means that storing
    // them failed. The settle_polls value sets how many list calls pass before a configuring
    // decoder turns normal.
    return !server
                .Control(QStringLiteral("viewdeck-store"),
                         QJsonObject{{"decoders", decoders}, {"found", found}, {"settle_polls", settlePolls}})
                .isNull();
}

// With these values decoder 9, an RK410 at 1.0.0-1000, falls below 1.0.0-2000, while the other
// site decoders, at 1.2.0-2100 and 1.2.0-3100, pass. The model RK25 gets no minimum.
void SetServerMinimums()
{
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("RK410MinVersion"), QStringLiteral("1.0.0-2000")},
                                       {QStringLiteral("RK620MinVersion"), QStringLiteral("1.0.0-3000")}});
}

// Calls the controller's own reply handlers with made-up successful replies, so the data passes
// through the same code as a real load. The time reply is a list of two results, first the zones
// and then the zone in use.
void FillController(ViewdeckController& controller, const QJsonArray& decoders)
{
    Json::Value reply(Json::objectValue);
    reply["VD"] = ToJson(decoders);
    controller.LoadVdListCallback(true, reply);
    controller.LoadTimezoneCallback(
        true,
        StoreTest::J(QStringLiteral(R"([{"data": {"zonedata": [{"display": "(GMT) Greenwich", "value": "Greenwich"},
            {"display": "(GMT+08:00) Taipei", "value": "Taipei"}]}}, {"data": {"timezone": "Greenwich"}}])")));
}

// Adds rows after those already in the model without clearing it. appendRow hands the item over to
// the model, which deletes it later.
void FillModel(QStandardItemModel& model, const QJsonArray& decoders)
{
    for (const QJsonValue& decoder : decoders) {
        auto* item = new QStandardItem;
        FillVdListItem(item, ToJson(decoder));
        model.appendRow(item);
    }
}

// A request without params still adds an entry, a null one, so index i belongs to the i-th request
// of that method.
QJsonArray Params(const char* api, const char* method)
{
    QJsonArray params;
    for (const QJsonValue& request : StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method)))
        params.append(request.toObject().value(QStringLiteral("params")));
    return params;
}

// Reads the log at the moment of the call and does not wait, so a check that nothing was sent
// needs a settling time before it.
int Count(const char* api, const char* method)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method)).size();
}

// Looks once and does not wait. Boxes that are not visible are passed over, so one closed earlier
// is not reported a second time.
QStringList CloseBoxes()
{
    QStringList texts;
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes()) {
        // The list holds other windows as well, for which the cast gives null.
        auto* box = qobject_cast<UlvoMsgWidget*>(widget);
        if (!box || !box->isVisible())
            continue;
        // The box wraps its text in a paragraph of its own.
        texts << box->GetTextLabel()->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        box->close();
    }
    return texts;
}
// Repeats CloseBoxes until one pass finds something. It stops at that pass, so a box that opens
// later stays open and is missing from the result.
QStringList WaitForBoxes(int timeoutMs)
{
    QStringList texts;
    StoreTest::WaitFor(
        [&texts] {
            texts << CloseBoxes();
            return !texts.isEmpty();
        },
        timeoutMs);
    return texts;
}
} // namespace VdTest
