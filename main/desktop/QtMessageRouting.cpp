#include "main/desktop/QtMessageRouting.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QMap>
#include <QString>
#include <cstdlib>

namespace {

struct QtMessageKind
{
    QString name;
    int level = 0;
};

const QMap<QtMsgType, QtMessageKind>& MessageKinds()
{
    static const QMap<QtMsgType, QtMessageKind> kinds = {
        {QtDebugMsg, {QStringLiteral("Debug"), DebugLogger::LOG_DEBUG}},
        {QtInfoMsg, {QStringLiteral("Info"), DebugLogger::LOG_INFO}},
        {QtWarningMsg, {QStringLiteral("Warning"), DebugLogger::LOG_WARN}},
        {QtCriticalMsg, {QStringLiteral("Critical"), DebugLogger::LOG_ERROR}},
        {QtFatalMsg, {QStringLiteral("Fatal"), DebugLogger::LOG_ALARM}},
    };
    return kinds;
}

}

const char* QtMessagePattern()
{
    return "[%{time h:mm:ss.zzz}][%{threadid}] %{if-category}%{category}: %{endif}%{message}";
}

void QtDebugMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QtMessageKind kind = MessageKinds().value(type);
    if (ULVO_LOG_ON(DebugLogger::QT, kind.level)) {
        // The text is passed as it is: Qt's messages may hold '%' of their own.
        const QString text = kind.name + QStringLiteral(": ") + message;
        if (context.line < 1 || !context.file || !context.function)
            DebugLogger::Instance()->Log(DebugLogger::QT, kind.level, __FILE__, __LINE__, __func__, text);
        else
            DebugLogger::Instance()->Log(DebugLogger::QT, kind.level, context.file, context.line, context.function,
                                         text);
    }
    if (type == QtFatalMsg) {
        // The writer thread would never get to a line queued just before the abort.
        DebugLogger::Instance()->FlushNow();
        std::abort();
    }
}
