#include "main/desktop/Login/ResetPwdScript.h"

#include "lib/Text/TextLookup.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

struct StringOverride
{
    const char* Section;
    const char* Key;
    const char* ClientText;
};

// Ordered by section, then key.
const StringOverride kOverrides[] = {
    {"common", "msg_waiting", "tq_common_msg_waiting"},
    {"common", "submit", "tq_common_submit"},
    {"forgot_pass", "change_success_desc", "tq_client_change_pwd_success_desc"},
    {"forgot_pass", "change_success_title", "tq_client_change_pwd_success_title"},
    {"forgot_pass", "login_now", "tq_client_login_now"},
    {"login", "forget_pass_comfirm_password", "tq_common_confirm_pwd"},
    {"login", "forget_pass_comfirm_password_error", "tq_client_pwd_not_match"},
    {"login", "forget_pass_new_password", "tq_common_new_pwd"},
    {"passwd", "min_length_default", "tq_client_pwd_min_length"},
    {"passwd", "passwd_stronger", "tq_common_stronger_pwd"},
};

} // namespace

QString JsStringLiteral(const QString& text)
{
    // The one-element array's text is "[<string>]"; the brackets go.
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    json = json.mid(1, json.size() - 2);
    // JSON leaves "/" and the line separators as they are; a script block and older
    // JavaScript engines do not.
    json.replace(QLatin1Char('/'), QLatin1String("\\/"));
    json.replace(QChar(0x2028), QLatin1String("\\u2028"));
    json.replace(QChar(0x2029), QLatin1String("\\u2029"));
    return json;
}

QString BuildStringOverrideScript()
{
    QString script;
    for (const StringOverride& row : kOverrides) {
        script += QStringLiteral("ULVO_WebManager_Strings['%1']['%2'] = %3;")
                      .arg(QLatin1String(row.Section), QLatin1String(row.Key),
                           JsStringLiteral(GetTextByKey(QLatin1String(row.ClientText))));
    }
    return script;
}

QString BuildChangePasswordScript(const QString& account)
{
    return QStringLiteral("Ext.ComponentMgr.get('uxb-login').el.fadeOut({callback:function(){"
                          "Ext.ComponentMgr.get('uxb-login').destroy();"
                          "var n = new ULVO.UXB.ChangeUserPassPage({username:%1,passwd: '',path: '/'});"
                          "n.el.fadeIn({duration: 0.2})}, duration: 0.3})")
        .arg(JsStringLiteral(account));
}

bool HasLeftLoginPage(const QString& url)
{
    return !url.contains(QLatin1String("index.cgi"));
}
