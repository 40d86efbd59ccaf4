#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/CameraStatus/CamStatusDisplay.h"

#include <QColor>
#include <QList>
#include <QString>

struct AudioPatternData;
struct AudioPatternPlayInfo;

// Stateless helpers the camera code shares: checked readers of server replies, the way a
// camera's state reads in lists, classifications of vendors, models and codecs, and small
// conversions. GUI thread unless a function says otherwise (the readers and conversions
// are safe anywhere).

// Checked JSON readers. The out argument is written only on success, so callers preset
// their default. Codes: 0 read; -1 the container is null; then per reader:
//   by key (bool, int, string, array): -2 no such member (also for a container that is not
//       an object), -3 member of another kind;
//   GetJsonObject by key: -2 container not an object, -3 no such member, -4 not an object;
//   GetInt by index: -2 container not an array, -3 index out of range, -4 not an int;
//   GetJsonArray by index: -2 index out of range (also for a container that is not an
//       array), -3 not an array;
//   GetJsonObject by index: -2 container not an array, -3 index out of range, -4 not an object.
// Kinds are strict: int means the signed-integer kind only (5.0 and "5" are not ints);
// array and object also accept null. Every failure writes one CAMERA log line.
int GetBool(bool& out, const Json::Value& json, const QString& key);
int GetInt(int& out, const Json::Value& json, const QString& key);
int GetString(QString& out, const Json::Value& json, const QString& key);
int GetJsonArray(Json::Value& out, const Json::Value& json, const QString& key);
int GetJsonObject(Json::Value& out, const Json::Value& json, const QString& key);
int GetInt(int& out, const Json::Value& array, int index);
// The same readers with a UTF-8 key, for callers that name the key in code.
int GetBool(bool& out, const Json::Value& json, const char* key);
int GetInt(int& out, const Json::Value& json, const char* key);
int GetString(QString& out, const Json::Value& json, const char* key);
int GetJsonArray(Json::Value& out, const Json::Value& json, const char* key);
int GetJsonObject(Json::Value& out, const Json::Value& json, const char* key);
int GetJsonArray(Json::Value& out, const Json::Value& array, int index);
int GetJsonObject(Json::Value& out, const Json::Value& array, int index);

// The member itself, without a copy: null when the reader would fail (the same codes and
// log lines as GetJsonObject / GetJsonArray by key); code receives the reader's code.
const Json::Value& RefJsonObject(const Json::Value& json, const char* key, int* code = nullptr);
const Json::Value& RefJsonArray(const Json::Value& json, const char* key, int* code = nullptr);
// The same for an element of an array, as GetJsonArray by index reads it.
const Json::Value& RefJsonArray(const Json::Value& array, int index, int* code = nullptr);

// Vendors, models and codecs; all names compared exactly.
bool IsOnvifVendor(const QString& vendor, const QString& model = QString());
bool IsUserDefinedVendor(const QString& vendor, const QString& model = QString());
bool IsGenericModel(const QString& vendor, const QString& model);
bool IsVirtualCamera(const QString& model);
QString GetGenericModelName(const QString& vendor);
int GetVendorSortRank(const QString& vendor);
// "ONVIF", "User", "PSIA", then every other vendor without regard to letter case.
bool VendorLessThan(const QString& a, const QString& b);
bool IsH26xCodec(const QString& codec);
bool IsPlusCodec(const QString& codec);
QString StripPlusCodec(const QString& codec);
bool IsNonMjpegFormat(const QString& format);
// "PDCap" above 0 and "PDDepend" 0; a missing or non-int member counts as -1.
bool HasPirDetection(const Json::Value& cap);
bool IsEdgeRetrieveOnSchedule(const bool& enabled, const QString& mode);

// Device sources of the global store.
bool IsCameraInAllServers(int serverId, int cameraId);
bool HasServerSource(int serverId);

// Conversions.
// Compact one-line JSON text. Callers strip secrets first (CamJsonForLog below).
QString JsonToQString(const Json::Value& json);
// A camera JSON, request or capability as a log line may show it: the members
// "camPassWord", "camPass" and "defPass" left out at any depth, every other secret masked
// and the text cut to the log's body limit.
QString CamJsonForLog(const Json::Value& json);
QString JoinIntsToString(const QList<int>& values, const QString& separator);
QString JoinIntListsToString(const QList<QList<int>>& lists, const QString& separator);
QString BoolToString(bool value);
AudioPatternPlayInfo ToAudioPatternPlayInfo(const AudioPatternData& pattern);
int ProfileType2ObjectType(int profileType);
QString GetProfileObjectText(int profileType, int deviceType, int status);

// The cancel-button icon of a state: 0 normal, 1 hover, 2 pressed; the display-scale
// folder is put in. Any other state gives an empty path.
QString GetCancelIconPath(int state);
