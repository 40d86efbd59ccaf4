/*
 * Builds the picture, title and tooltip of a shortcut from its JSON record. The constructor
 * chooses between the app's own icon and an item picture, and between the record's title and the
 * app's name. Item pictures come inline or from the login server and are decoded later, so an icon
 * can be on screen before its picture arrives. The record is read through type checks, which turn
 * a missing or mistyped field into an empty text or a fallback.
 */
#include "main/desktop/TaskBar/ShortcutIcon.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/TaskBar/Module/TwoLineLabel.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/UlvoServerImage.h"

#include <QNetworkReply>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString StringOf(const Json::Value& v)
{
    return v.type() == Json::stringValue ? QString::fromStdString(v.asString()) : QString();
}

// Only a JSON boolean counts; a number 1 or a text "true" gives the fallback.
bool BoolOf(const Json::Value& v, bool fallback)
{
    return v.type() == Json::booleanValue ? v.asBool() : fallback;
}
} // namespace

ShortcutIcon::ShortcutIcon(QWidget* parent, int appType, const Json::Value& record, int width, int height,
                           bool forceAppIcon)
    : AppIconBase(parent, appType, record, true, true), m_nWidth(width), m_nHeight(height)
{
    m_strPictureStyle = ScalePath(
        QStringLiteral("AppIconImage{border-image:url(:/%1/images/%x/AppIcon/%1_l.png); background: transparent;}"));
    setFixedSize(width, height);
    setStyleSheet(ButtonStyleSheet());
    m_pLayout->setSpacing(4);
    m_pLayout->setContentsMargins(0, 16, 0, 0);
    m_pImage->setFixedSize(64, 64);
    m_pTitle->SetFixedSize(width, 32);
    m_pTitle->SetStyleSheet(m_strNormalStyle);
    // An item picture is loaded only if the field is present and false. A missing, true or
    // mistyped value means the app icon, and so does forceAppIcon, which the group pop-up sets for
    // its members.
    const Json::Value& inModule = ShortcutRecordMember(ShortcutRecordMember(m_record, "param"), "blIconPathInModule");
    if (forceAppIcon || inModule.type() == Json::nullValue || BoolOf(inModule, true))
        SetAppIcon();
    else
        LoadItemIcon();
    if (HasTitle())
        ApplyTitle();
    Retranslate();
}

// Tells shortcuts with a title of their own from plain app shortcuts; badges and ApplyStringId
// depend on it.
bool ShortcutIcon::HasTitle() const
{
    return !StringOf(ShortcutRecordMember(m_record, "title")).isEmpty();
}

QString ShortcutIcon::GetIconPathTemplate() const
{
    return QStringLiteral(":/%1/images/%x/AppIcon/%1_l.png");
}

Json::Value ShortcutIcon::GetLaunchParams() const
{
    return ShortcutRecordMember(m_record, "launchParams");
}

// Gives the whole record as text, while GetLaunchParams returns just its "launchParams" member.
QString ShortcutIcon::GetLaunchParamText() const
{
    return QString::fromStdString(JsonToString(m_record, true));
}

void ShortcutIcon::ApplyTitle()
{
    QString title = StringOf(ShortcutRecordMember(m_record, "title"));
    const Json::Value& param = ShortcutRecordMember(m_record, "param");
    if (BoolOf(ShortcutRecordMember(param, "blCategItem"), false)) {
        const Json::Value& categ = ShortcutRecordMember(param, "categInfo");
        // The dash is looked for in the template, before anything is filled in. "{0}" alone
        // becomes the entry's text; "{0}-{1}" becomes the general word for a category followed by
        // the type's text.
        if (!title.contains(QLatin1Char('-'))) {
            title.replace(QStringLiteral("{0}"),
                          GetTextBySecKey(StringOf(ShortcutRecordMember(categ, "entryValLocalStr"))));
        } else {
            title.replace(QStringLiteral("{0}"), GetTextByKey(QStringLiteral("tq_common_category")));
            title.replace(QStringLiteral("{1}"),
                          GetTextBySecKey(StringOf(ShortcutRecordMember(categ, "typeLocalStr"))));
        }
    }
    m_pTitle->SetText(title);
    QString tip = GetTextBySecKey(StringOf(ShortcutRecordMember(m_record, "desc")));
    if (ShortcutRecordMember(param, "itemId").type() != Json::nullValue ||
        ShortcutRecordMember(param, "categInfo").type() != Json::nullValue)
        tip += QStringLiteral("-") + title;
    setToolTip(tip);
}

// A title from the record outlasts a change of the app text; only the style is set again for such
// an icon.
void ShortcutIcon::ApplyStringId(int textId)
{
    m_pTitle->SetStyleSheet(m_strNormalStyle);
    if (HasTitle())
        return;
    AppIconBase::ApplyStringId(textId);
    setToolTip(GetTitle());
}

// Accepts only a path on the login server and returns an empty QUrl for anything else. A text
// starting with two slashes has no scheme and so counts as relative, yet it names a host, which is
// why host and prefix are tested too. The final comparison makes sure that resolving has changed
// neither host nor port.
QUrl ShortcutIcon::ItemIconUrl(const QString& icon)
{
    const QUrl relative(icon, QUrl::StrictMode);
    if (icon.isEmpty() || !relative.isValid() || !relative.isRelative() || !relative.host().isEmpty() ||
        icon.startsWith(QLatin1String("//")))
        return QUrl();
    QUrl base;
    base.setScheme(GetServerScheme(0));
    base.setHost(GetLoginHost());
    base.setPort(GetLoginPort());
    base.setPath(QStringLiteral("/"));
    const QUrl url = base.resolved(relative);
    return url.host() == base.host() && url.port() == base.port() ? url : QUrl();
}

void ShortcutIcon::LoadItemIcon()
{
    // The item picture is lower than the app icon, so margin and spacing grow to keep the title at
    // nearly the same height: 24 + 50 + 11 = 85 against 16 + 64 + 4 = 84.
    m_pLayout->setSpacing(11);
    m_pLayout->setContentsMargins(0, 24, 0, 0);
    m_pImage->setFixedSize(66, 50);
    const Json::Value& param = ShortcutRecordMember(m_record, "param");
    // A missing "blHasPriv" counts as permitted; only an explicit false leads to the error icon.
    if (!BoolOf(ShortcutRecordMember(param, "blHasPriv"), true)) {
        ShowErrorIcon();
        return;
    }
    QString icon = StringOf(ShortcutRecordMember(m_record, "icon"));
    if (icon.contains(QLatin1String("data:image"))) {
        icon.remove(QStringLiteral("data:image/jpeg;base64,"));
        DecodeItemImage(QByteArray::fromBase64(icon.toLatin1()));
        return;
    }
    const QUrl url = ItemIconUrl(icon);
    if (url.isEmpty()) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Shortcut icon is no path on the server, not loaded");
        ShowErrorIcon();
        return;
    }
    SendGet(MakeNetworkRequest(url, QString(), true), DestructiblePtr(),
            MakeSimpleCallback(this, &ShortcutIcon::LoadIconCallback));
}

// A failed request is logged and leaves the picture as it is. Received bytes go to the decoder,
// and a null image from there ends in the error icon.
void ShortcutIcon::LoadIconCallback(QNetworkReply* reply, DestructiblePtr)
{
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Load icon request error: %s",
                 qUtf8Printable(reply->errorString()));
        return;
    }
    DecodeItemImage(reply->readAll());
}

// The size in device pixels: 64 x 48 at a ratio of 1, 96 x 72 at 1.5.
QSize ShortcutIcon::ItemImageSize()
{
    const double r = GetDevicePixelRatio();
    return QSize(qRound(64 * r), qRound(48 * r));
}

void ShortcutIcon::DecodeItemImage(const QByteArray& bytes)
{
    // An e-map's picture may be a plan of thousands of pixels a side: decoded on a pool
    // thread at the icon's size, never on the GUI thread at its own.
    DecodeServerImageLater(this, ServerImageUse::Icon, bytes, ItemImageSize(),
                           [this](const QImage& image) { SetItemImage(image); });
}

void ShortcutIcon::SetItemImage(const QImage& image)
{
    if (image.isNull()) {
        ShowErrorIcon();
        return;
    }
    // The size is worked out again because the pixel ratio may have changed since decoding began.
    // An image made at 64 x 48 is then stretched to the new size.
    const QSize size = ItemImageSize();
    m_pImage->SetImage(image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                       false);
    m_pImage->update();
}

// Picks the error picture by looking for a known path inside the record's "SZ_1X" text. If none
// matches, a null image is set.
void ShortcutIcon::ShowErrorIcon()
{
    static const std::pair<const char*, const char*> kErrors[] = {
        {"/emap/icon_shortcut_emap_error.png", ":/Emap/images/%x/Default/icon_shortcut_emap_error.png"},
        {"/camera/icon_shortcut_camera_error.png", ":/Camera/images/%x/Default/icon_thumb_camera_error.png"},
        {"/user/icon_shortcut_user_error.png", ":/User/images/%x/Default/icon_shortcut_user_error.png"},
    };
    const QString key = StringOf(
        ShortcutRecordMember(ShortcutRecordMember(ShortcutRecordMember(m_record, "param"), "iconError"), "SZ_1X"));
    QImage image;
    for (const auto& entry : kErrors)
        if (key.contains(QLatin1String(entry.first)))
            image = QImage(ScalePath(QString::fromLatin1(entry.second)));
    m_pImage->SetImage(image, false);
    m_pImage->update();
}
