/*
 * Raises a whole-frame alarm when the sharpness or brightness of a downscaled frame falls well
 * below its recent peak. For each frame Measure appends the sharpness, Compare checks it against
 * the N entries before it, and the detector then either drops the oldest entry or pads a list that
 * is still filling. That order matters, since Compare counts on the new value already being at the
 * back.
 */
#include "media/common_lib/src/ImgProcess/PictureWatch.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#include <memory>

namespace {
double ByLevel(int sensitivity, double low, double medium, double high)
{
    switch (sensitivity) {
    case 0:
        return low;
    case 1:
        return medium;
    case 2:
        return high;
    // For an unknown level the factor is 0, and as no measurement is negative, none can fall below
    // it and raise an alarm.
    default:
        return 0;
    }
}
} // namespace

PictureWatch::PictureWatch()
{
    m_nMaxWorkWidth = 40;
    m_nMaxWorkHeight = 30;
}

bool PictureWatch::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    Detection::Init(frameWidth, frameHeight, sensitivity, param);
    Reset();
    SetParam(param);
    return true;
}

void PictureWatch::SetParam(int value)
{
    m_nParam = value;
    // Integer division: a step of 1 gives 6, 2 gives 3, 4 gives 1, and anything from 7 up gives 0.
    m_nHistoryLength = value > 0 ? 60 / (value * 10) : 60;
}

double PictureWatch::LargestOlder(const std::deque<double>& list, int historyLength)
{
    if (historyLength <= 0)
        return list.empty() ? 0.0 : std::max(0.0, list.front());
    double largest = 0;
    // Stops after N entries, which leaves out the newest value at index N.
    for (int i = 0; i < historyLength && i < static_cast<int>(list.size()); ++i)
        largest = std::max(largest, list[static_cast<size_t>(i)]);
    return largest;
}

void PictureWatch::Pad(std::deque<double>& list, double value, int historyLength)
{
    const int n = static_cast<int>(list.size());
    if (n >= historyLength)
        return;
    // Repeats early values so that comparing starts sooner. With N = 60 each frame adds itself and
    // up to 12 copies, giving 13, 26, 39, 52 and 60 entries, so the sixth frame is already
    // compared. Below N = 5 no copies are made.
    const int copies = std::min(historyLength - n, historyLength / 5);
    for (int i = 0; i < copies; ++i)
        list.push_back(value);
}

// Changes nothing in the list; the caller pops or pads afterwards, depending on compared. N + 1
// entries are needed because the new value is one of them.
bool PictureWatch::Compare(std::deque<double>& list, double value, double factor, int historyLength, bool* compared)
{
    *compared = static_cast<int>(list.size()) > historyLength;
    if (!*compared)
        return false;
    return value < factor * LargestOlder(list, historyLength);
}

bool PictureWatch::Measure(VideoPic* frame, DetectResult* result, double* sharpness, double* brightness)
{
    ClearResult(result);
    UpdateFrameSize(frame);
    std::unique_ptr<VideoPic> work(Downscale(frame));
    if (!work)
        return false;
    *sharpness = MeanEdgeResponse(work.get());
    if (brightness)
        *brightness = MeanIntensity(work.get());
    // Appended only after a successful measurement, so a frame without a working picture leaves
    // the history untouched.
    m_listSharpness.push_back(*sharpness);
    return true;
}

double CamOcclusion::SharpnessFactor(int sensitivity)
{
    // A higher level alarms on a smaller drop: against a peak of 10, a sharpness of 7 passes at
    // level 0 (limit 6.5) but alarms at level 1 (limit 7.5).
    return ByLevel(sensitivity, 0.65, 0.75, 0.85);
}

double CamOcclusion::BrightnessFactor(int sensitivity)
{
    return ByLevel(sensitivity, 0.4, 0.5, 0.6);
}

bool CamOcclusion::Reset()
{
    m_listSharpness.clear();
    m_listBrightness.clear();
    return true;
}

bool CamOcclusion::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result)
        return false;
    double sharpness = 0;
    double brightness = 0;
    if (!Measure(frame, result, &sharpness, &brightness))
        return true;
    // Both lists must grow, pad and shrink together, because compared is worked out from the
    // sharpness list alone and also decides whether brightness is checked.
    m_listBrightness.push_back(brightness);
    bool compared = false;
    const bool blurred =
        Compare(m_listSharpness, sharpness, SharpnessFactor(m_nSensitivity), m_nHistoryLength, &compared);
    if (compared) {
        const bool dark =
            brightness < BrightnessFactor(m_nSensitivity) * LargestOlder(m_listBrightness, m_nHistoryLength);
        if (blurred || dark)
            result->m_listAlarmRects.append(QRect(0, 0, m_nFrameWidth, m_nFrameHeight));
        // Low values enter the history too, so a lasting change becomes the new normal: with N =
        // 6, a steady drop alarms for six frames, until the last old peak has left.
        m_listSharpness.pop_front();
        m_listBrightness.pop_front();
    } else {
        Pad(m_listSharpness, sharpness, m_nHistoryLength);
        Pad(m_listBrightness, brightness, m_nHistoryLength);
    }
    return true;
}

double FocusLost::SharpnessFactor(int sensitivity)
{
    return ByLevel(sensitivity, 0.6, 0.75, 0.9);
}

bool FocusLost::Reset()
{
    m_listSharpness.clear();
    return true;
}

bool FocusLost::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result)
        return false;
    double sharpness = 0;
    if (!Measure(frame, result, &sharpness, nullptr))
        return true;
    bool compared = false;
    if (Compare(m_listSharpness, sharpness, SharpnessFactor(m_nSensitivity), m_nHistoryLength, &compared))
        result->m_listAlarmRects.append(QRect(0, 0, m_nFrameWidth, m_nFrameHeight));
    // Dropping one entry returns the list to N, ready for the next frame's value.
    if (compared)
        m_listSharpness.pop_front();
    else
        Pad(m_listSharpness, sharpness, m_nHistoryLength);
    return true;
}
