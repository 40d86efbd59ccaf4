#include "CameraTestSupport.h"

#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Command/CamEditCmdExecutor.h"
#include "tests/lib/Network/NetworkTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>

namespace CameraTest {

UlvoTestServer& Server()
{
    static UlvoTestServer server;
    return server;
}

bool Start()
{
    static bool started = false;
    if (!started)
        started = Server().Start();
    if (started)
        NetworkTestSupport::LoginTo(Server());
    return started;
}

bool Reset(const QJsonObject& model)
{
    if (!Start() || !Server().Reset())
        return false;
    NetworkTestSupport::LoginTo(Server());
    return !Server().Control(QStringLiteral("camera-model"), model).isNull();
}

QString SourcePath(const QString& relative)
{
    return QString::fromLocal8Bit(qgetenv("ULVO_SOURCE_DIR")) + QLatin1Char('/') + relative;
}

Json::Value Parse(const QByteArray& text)
{
    Json::Value value;
    ::Parse(text.toStdString(), value, false);
    return value;
}

QByteArray Compact(const Json::Value& value)
{
    return QByteArray::fromStdString(JsonToString(value, true));
}

QString CapText(const QString& name)
{
    QFile file(SourcePath(QStringLiteral("tests/server/camcap/%1.json").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

Json::Value Cap(const QString& name)
{
    return Parse(CapText(name).toUtf8());
}

Json::Value CapReply(const Json::Value& cap)
{
    Json::Value reply(Json::objectValue);
    reply["result"] = 0;
    reply["camCap"].append(cap);
    return reply;
}

QJsonArray Requests(const QString& api, const QString& method)
{
    return Server().Requests(api, method);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void Settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace CameraTest

FakeCameraEdit::~FakeCameraEdit()
{
    qDeleteAll(m_widgets);
}

QWidget* FakeCameraEdit::GetEditor(int editorIndex, const QVariantList& arguments)
{
    const int stmNo = arguments.isEmpty() ? 0 : arguments.first().toInt();
    return m_widgets.value({editorIndex, stmNo}, nullptr);
}

void FakeCameraEdit::SetEditorVisible(int index, bool visible, const QVariantList& options)
{
    visibility.append({index, visible});
    if (QWidget* widget = GetEditor(index, options))
        widget->setVisible(visible);
}

CamEditCmdExecutor* FakeCameraEdit::GetCmdExecutor()
{
    if (!m_executor)
        m_executor = new CamEditCmdExecutor(this);
    return m_executor;
}

QComboBox* FakeCameraEdit::Combo(int index, const QList<QPair<QString, QString>>& items, int current, int stmNo)
{
    Remove(index, stmNo);
    auto* combo = new QComboBox(&m_host);
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
    combo->setCurrentIndex(current);
    m_widgets.insert({index, stmNo}, combo);
    return combo;
}

QComboBox* FakeCameraEdit::Combo(int index, const QStringList& texts, int current, int stmNo)
{
    QList<QPair<QString, QString>> items;
    for (const QString& text : texts)
        items.append({text, text});
    return Combo(index, items, current, stmNo);
}

QLineEdit* FakeCameraEdit::Line(int index, const QString& text, int stmNo)
{
    Remove(index, stmNo);
    auto* line = new QLineEdit(text, &m_host);
    m_widgets.insert({index, stmNo}, line);
    return line;
}

void FakeCameraEdit::Remove(int index, int stmNo)
{
    delete m_widgets.take({index, stmNo});
}
