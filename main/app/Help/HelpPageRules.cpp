/*
 * Decides, without a browser, when a page counts as styled, how the model class is added and which
 * links may leave the help window.
 */
#include "main/app/Help/HelpPageRules.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

bool IsStyledHelpBackground(const QString& computedColour)
{
    static const QRegularExpression rgb(QStringLiteral("rgb\\((\\d+),\\s*(\\d+),\\s*(\\d+)\\)"));
    const QRegularExpressionMatch match = rgb.match(computedColour);
    // Other notations, such as "rgba(0, 0, 0, 0)", do not match and count as not yet styled.
    if (!match.hasMatch())
        return false;
    const QColor colour(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), 255);
    return colour == QColor(QStringLiteral("#EEEEEE"));
}

QString ModelClassScript(const QString& modelName)
{
    // The model "X200" becomes the class "model-x200".
    const QString className = QStringLiteral("model-") + modelName.toLower();
    // A one-element JSON array is a valid script literal for any text; its element is the class.
    const QByteArray quoted = QJsonDocument(QJsonArray{className}).toJson(QJsonDocument::Compact);
    return QStringLiteral("document.body.className += ' ' + %1[0];").arg(QString::fromUtf8(quoted));
}

bool IsExternalHelpLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // A file link fails on its scheme, even if it names a host.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
