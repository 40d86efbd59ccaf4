/*
 * Drives the test server's door site and reads back what the door windows sent and showed.
 * AddRoutes() comes first, as the routes decide which handler answers each call; after that the
 * request log feeds Requests(), LastParams() and LastSavedController(), and LastBox() finds the
 * message on screen. The server from StoreTest holds the state; these functions keep none of their
 * own.
 */
#include "DoorEditTestSupport.h"

#include "UlvoTestServer.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>

namespace DoorEditTest {

bool AddRoutes()
{
    const char* const door = "ULVO.Tarnwatch.AxisAcsCtrler";
    const char* const search = "ULVO.Tarnwatch.AxisAcsCtrler.Search";
    // Start, InfoGet and Stop go to one handler, and one refused route ends the setup with false.
    const char* routes[][3] = {{door, "Enum", "door_enum"},
                               {door, "CountByCategory", "door_count"},
                               {door, "TestConnect", "door_test_connect"},
                               {door, "GetStandAloneMode", "door_standalone"},
                               {door, "GetDoorData", "door_data"},
                               {door, "Save", "door_save"},
                               {search, "Start", "door_search"},
                               {search, "InfoGet", "door_search"},
                               {search, "Stop", "door_search"},
                               {"ULVO.Tarnwatch.System", "TimeGet", "sys_time_get"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", route[0]}, {"method", route[1]}, {"handler", route[2]}}))
            return false;
    return true;
}

QJsonArray Requests(const char* method, const char* api)
{
    return StoreTest::Server().Requests(QLatin1String(api), QLatin1String(method));
}

QJsonObject LastParams(const char* method, const char* api)
{
    const QJsonArray calls = Requests(method, api);
    // last() must not be called on an empty array, so no call yet gives an empty object.
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

QJsonObject LastSavedController()
{
    // arrayJson may be a real array or JSON text; both are read. A save of none or several
    // controllers gives an empty object.
    const QJsonValue text = LastParams("Save")["arrayJson"];
    const QJsonArray list = text.isArray() ? text.toArray() : QJsonDocument::fromJson(text.toString().toUtf8()).array();
    return list.size() == 1 ? list.first().toObject() : QJsonObject();
}

bool Fail(const char* method, int code, const QJsonObject& errinfo, int times)
{
    QJsonObject body{{"method", method}, {"code", code}, {"times", times}};
    if (!errinfo.isEmpty())
        body["errinfo"] = errinfo;
    return Control("door-fail", body);
}

bool Control(const char* name, const QJsonObject& body)
{
    return !StoreTest::Server().Control(QLatin1String(name), body).isNull();
}

UlvoMsgWidget* LastBox()
{
    UlvoMsgWidget* last = nullptr;
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (!box->isHidden())
                last = box;
    // Only when the first list has no open box are all widgets searched.
    if (!last)
        for (QWidget* w : QApplication::allWidgets())
            if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
                if (!box->isHidden())
                    last = box;
    return last;
}

QString LastBoxText()
{
    UlvoMsgWidget* box = LastBox();
    if (!box || !box->GetTextLabel())
        return QString();
    // The label may hold rich text; everything from a < to the next > is cut, so tests compare
    // plain words.
    return box->GetTextLabel()->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

void CloseBoxes()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->close();
}

} // namespace DoorEditTest
