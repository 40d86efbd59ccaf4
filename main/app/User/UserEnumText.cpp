#include "main/app/User/UserEnumText.h"

#include "lib/GlobalStore/SliceReading.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Json/JsonReader.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/WebApiReply.h"
#include "main/app/User/Tables/PrivilegeTables.h"
#include "main/app/User/UserEnumReply.h"
#include "main/app/User/UserRecords.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QByteArray>
#include <QStandardItem>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {
// The threads that read a reply's profiles, each taking its share in turn.
constexpr std::size_t kMostReadingThreads = 8;
// The entries read at a time, and between two looks at whether the client ends.
constexpr std::size_t kEntriesPerSlice = 256;

const std::vector<std::string>& SectionKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const QString& key : PrivObjListKeys())
            names.push_back(key.toStdString());
        return names;
    }();
    return keys;
}

// A text of the reply that does not parse: the reply then fails as the parse of the whole
// text would have.
struct Unparsable
{
};

void Parse(const SplitReplyText::Span& span, Json::Value& value)
{
    Json::Reader reader;
    if (!reader.parse(span.first, span.second, value, false))
        throw Unparsable();
}

void StopIfEnding()
{
    if (IsReplyReadingStopped())
        throw std::runtime_error("reading stopped: the client is ending");
}

// Keeps the most entries any section past its bound listed, for the refusal's log line.
void NoteOversized(std::atomic<Json::ArrayIndex>& most, Json::ArrayIndex entries)
{
    Json::ArrayIndex seen = most.load();
    while (seen < entries && !most.compare_exchange_weak(seen, entries)) {
    }
}

// One profile of the reply: its members but the sections' entries, parsed, and each section's
// entries as they are read into their places.
struct ProfileRead
{
    Json::Value rest;
    SplitReplyText split;
    bool builtIn = false;
    // By section key, in SectionKeys' order.
    std::vector<QVariantList> sections;
    // A profile whose text is not of the plain shape is read whole into its row here.
    QStandardItem* whole = nullptr;
};

// One entry of a section to read, and its place.
struct EntryRead
{
    const SplitReplyText::Span* text;
    QVariant* place;
    bool granted;
    // Entries of one section follow each other in its text, with blanks and commas between.
    std::size_t section;
};

// Reads the entries [from, to), each into its place. A run of entries of one section is parsed
// as one array: a parse of its own for each of a site's cameras cost more than the entry.
void ReadEntries(const std::vector<EntryRead>& entries, std::size_t from, std::size_t to)
{
    std::string run;
    for (std::size_t first = from; first < to;) {
        StopIfEnding();
        std::size_t last = first + 1;
        while (last < to && last - first < kEntriesPerSlice && entries[last].section == entries[first].section)
            ++last;
        run.assign(1, '[');
        run.append(entries[first].text->first, entries[last - 1].text->second);
        run.push_back(']');
        Json::Value parsed;
        Parse({run.data(), run.data() + run.size()}, parsed);
        if (parsed.type() != Json::arrayValue || parsed.size() != last - first)
            throw Unparsable();
        std::size_t i = first;
        for (Json::Value& entry : parsed) {
            if (entries[i].granted)
                GrantModule(entry);
            *entries[i].place = ToQVariant(entry);
            ++i;
        }
        first = last;
    }
}

// Cuts a profile's sections out of its text and parses the rest; the entries past a section's
// bound are counted in oversized and left unread.
void SplitProfile(const SplitReplyText::Span& text, ProfileRead& profile, std::atomic<Json::ArrayIndex>& oversized)
{
    if (!SplitObjectLists(text.first, text.second, SectionKeys(), profile.split)) {
        Json::Value whole;
        Parse(text, whole);
        if (const Json::ArrayIndex entries = LongestSectionPastBound(whole))
            NoteOversized(oversized, entries);
        else
            profile.whole = TakeProfileRow(whole);
        return;
    }
    const std::string& rest = profile.split.rest;
    Parse({rest.data(), rest.data() + rest.size()}, profile.rest);
    profile.builtIn = IsBuiltInProfile(profile.rest);
    // As the built-in profiles' modules are granted in a parsed tree, whose "authIOList" then
    // exists whatever the text held.
    if (profile.builtIn)
        static_cast<void>(profile.rest["authIOList"]);
    profile.sections.resize(SectionKeys().size());
    for (std::size_t k = 0; k < SectionKeys().size(); ++k) {
        const std::size_t entries = profile.split.elements[k].size();
        profile.sections[k].reserve(int(std::min(entries, std::size_t(kMaxPrivilegeEntries))));
        if (entries > std::size_t(kMaxPrivilegeEntries))
            NoteOversized(oversized, Json::ArrayIndex(entries));
        else
            for (std::size_t e = 0; e < entries; ++e)
                profile.sections[k].append(QVariant());
    }
}

// The profile's row: its record with every section's entries in place.
QStandardItem* TakeRow(ProfileRead& profile)
{
    if (profile.whole)
        return std::exchange(profile.whole, nullptr);
    QVariantMap record = ToQVariant(profile.rest).toMap();
    for (std::size_t k = 0; k < SectionKeys().size(); ++k) {
        const QString key = QString::fromStdString(SectionKeys()[k]);
        if (record.contains(key) && !profile.split.elements[k].empty())
            record.insert(key, std::move(profile.sections[k]));
    }
    auto* item = new QStandardItem;
    item->setData(record, kRecordRole);
    return item;
}
} // namespace

bool ReadEnumReplyText(ReplyTextReading& text, QList<QStandardItem*>& profileRows)
{
    SplitReplyText split;
    if (!SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {"ProfList"}, split))
        return false;
    Json::Value root;
    if (ParseWebApiBody(QByteArray::fromRawData(split.rest.data(), int(split.rest.size())), root) != 0 ||
        JudgeWebApiReply(root) != 0)
        return false;
    if (!root["data"].isObject() || root["data"]["ProfList"].type() != Json::arrayValue)
        return false;
    text.Ok = true;
    text.Data.swap(root["data"]);
    ReplyReading reading{text.Ok, text.Data, text.Request, text.Custom};
    const std::vector<SplitReplyText::Span>& texts = split.elements[0];
    if (texts.size() > std::size_t(kMaxProfiles)) {
        RefuseLongReplyRows(reading, Json::ArrayIndex(texts.size()), kMaxProfiles, "privilege profile list");
        return true;
    }
    // A profile of a big site lists 100,000 cameras: the profiles are cut into their entries,
    // and the entries of all of them read side by side, each into its own place.
    std::vector<ProfileRead> profiles(texts.size());
    std::atomic<Json::ArrayIndex> oversized{0};
    bool parsed = true;
    std::vector<QStandardItem*> rows;
    try {
        ReadInSlices(
            texts.size(),
            [&](std::size_t from, std::size_t to) {
                for (std::size_t i = from; i < to; ++i) {
                    StopIfEnding();
                    SplitProfile(texts[i], profiles[i], oversized);
                }
            },
            1, std::min(texts.size(), kMostReadingThreads));
        if (oversized == 0) {
            std::vector<EntryRead> entries;
            std::size_t section = 0;
            for (ProfileRead& profile : profiles) {
                for (std::size_t k = 0; !profile.whole && k < SectionKeys().size(); ++k) {
                    const bool granted = profile.builtIn && SectionKeys()[k] == "authIOList";
                    QVariantList& places = profile.sections[k];
                    const std::vector<SplitReplyText::Span>& elements = profile.split.elements[k];
                    for (std::size_t e = 0; e < elements.size(); ++e)
                        entries.push_back({&elements[e], &places[int(e)], granted, section});
                    ++section;
                }
            }
            ReadInSlices(
                entries.size(), [&entries](std::size_t from, std::size_t to) { ReadEntries(entries, from, to); },
                kEntriesPerSlice, kMostReadingThreads);
            rows.reserve(profiles.size());
            for (ProfileRead& profile : profiles)
                rows.push_back(TakeRow(profile));
        }
    } catch (const Unparsable&) {
        parsed = false;
    } catch (const std::runtime_error&) {
        // The client ends: nobody takes the reply.
        text.Ok = false;
    }
    for (ProfileRead& profile : profiles)
        delete profile.whole;
    if (!parsed) {
        // As the parse of the whole reply would have ended.
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        text.Ok = false;
        text.Data = Json::Value();
        return true;
    }
    if (oversized > 0) {
        RefuseLongReplyRows(reading, oversized, kMaxPrivilegeEntries, "privilege entries");
        return true;
    }
    if (!text.Ok) {
        for (QStandardItem* row : rows)
            delete row;
        return true;
    }
    profileRows.reserve(int(rows.size()));
    for (QStandardItem* row : rows)
        profileRows.append(row);
    return true;
}
