#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/UlvoJson.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QStringList>

namespace {
// Every member is a JSON string; anything else reads as the empty text.
QString MemberText(const Json::Value& root, const char* name)
{
    const Json::Value& member = root[name];
    if (!member.isString())
        return QString();
    std::string text;
    JsonTryConvert(DebugLogger::ULVO_PLAYER, name, [&] { text = member.asString(); });
    return QString::fromStdString(text);
}

// Numbers are single precision; an empty or unreadable number counts as 0. The C
// locale reads the decimal point whatever the user's locale is.
double ReadNumber(const QString& text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? static_cast<double>(value) : 0.0;
}
} // namespace

void FisheyeParameter::ParseLensParam(const QString& text)
{
    m_bValid = false;
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty() || !utf8.contains('{') || utf8 == "{}")
        return;
    Json::Value root;
    Json::Reader reader;
    if (!reader.parse(utf8.constData(), utf8.constData() + utf8.size(), root, false) || root.empty())
        return;

    m_dRadiusFactor = 0;
    const QString radius = MemberText(root, "radius_factor");
    if (radius.contains(',')) {
        const QStringList parts = radius.split(',', Qt::KeepEmptyParts);
        for (int i = 0; i < 4; ++i)
            m_RadiusPoints[i] = i < parts.size() ? ReadNumber(parts[i]) : 0.0;
    } else {
        m_dRadiusFactor = ReadNumber(radius);
    }
    m_dRadiusFactorPanorama = ReadNumber(MemberText(root, "radius_factor_panorama"));
    m_dRegionLimit = ReadNumber(MemberText(root, "region_limit"));
    m_dRegionLimitPanorama = ReadNumber(MemberText(root, "region_limit_panorama"));
    m_dTransformXyRatio = ReadNumber(MemberText(root, "transform_xyratio"));
    m_dTransformOffsetX = ReadNumber(MemberText(root, "transform_offset_x"));
    m_dTransformOffsetY = ReadNumber(MemberText(root, "transform_offset_y"));
    m_dWallMountFov = ReadNumber(MemberText(root, "wall_mount_phi_fov"));
    m_dWallMountLimitFactorX = ReadNumber(MemberText(root, "wall_mount_limit_factor_x"));
    m_dWallMountLimitFactorY = ReadNumber(MemberText(root, "wall_mount_limit_factor_y"));
    m_dWallMountThetaFactor = ReadNumber(MemberText(root, "wall_mount_theta_factor"));
    m_dLimitXMin = ReadNumber(MemberText(root, "limit_x_min"));
    m_dLimitYMin = ReadNumber(MemberText(root, "limit_y_min"));
    m_strLimitShape = MemberText(root, "limit_shape").toStdString();
    m_strLensText = utf8.toStdString();
    m_bValid = true;
}

bool IsSameLens(const FisheyeParameter& a, const FisheyeParameter& b)
{
    return a.m_strLensText == b.m_strLensText;
}

bool AdoptLens(FisheyeParameter& own, const FisheyeParameter& lens)
{
    if (IsSameLens(own, lens) && own.IsValid() == lens.IsValid())
        return false;
    own = lens;
    return true;
}
