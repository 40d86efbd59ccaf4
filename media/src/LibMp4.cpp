#include "media/src/LibMp4.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {
// Containers nested deeper than this are kept without children: the walk recurses once
// per level, and a crafted file could otherwise nest without end.
constexpr int kMaxDepth = 32;
constexpr int kMaxDumpDepth = 101;

uint32_t Be32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint64_t Be64(const uint8_t* p)
{
    return (uint64_t(Be32(p)) << 32) | Be32(p + 4);
}

int Mp4Depth(const Mp4Box* box)
{
    int depth = 0;
    for (const Mp4Box* b = box; b && b->father; b = b->father)
        ++depth;
    return depth;
}

bool HasChildOfType(const Mp4Box* box, uint32_t type)
{
    for (const Mp4Box* c = box->first; c; c = c->next) {
        if (c->type == type)
            return true;
    }
    return false;
}

void Mp4AppendChild(Mp4Box* father, Mp4Box* child)
{
    child->father = father;
    child->next = nullptr;
    if (father->last)
        father->last->next = child;
    else
        father->first = child;
    father->last = child;
}

// One step of a path: "trak[2]", "..", "." or "[1]".
Mp4Box* Step(Mp4Box* box, const QByteArray& token)
{
    QByteArray name = token;
    int index = 0;
    const int bracket = token.indexOf('[');
    if (bracket >= 0) {
        name = token.left(bracket);
        const int close = token.indexOf(']', bracket);
        bool ok = false;
        index = token.mid(bracket + 1, (close < 0 ? token.size() : close) - bracket - 1).toInt(&ok);
        if (!ok || index < 0)
            return nullptr;
    }
    if (name == ".")
        return box;
    if (name == "..")
        return box->father;
    if (name.isEmpty()) {
        Mp4Box* c = box->first;
        for (int i = 0; c && i < index; ++i)
            c = c->next;
        return c;
    }
    if (name.size() != 4)
        return nullptr;
    uint32_t type = 0;
    std::memcpy(&type, name.constData(), 4);
    int rank = 0;
    for (Mp4Box* c = box->first; c; c = c->next) {
        if (c->type == type && rank++ == index)
            return c;
    }
    return nullptr;
}

Mp4Box* FindPath(Mp4Box* box, const QByteArray& path)
{
    if (!box || path.isEmpty())
        return nullptr;
    if (path.startsWith('/')) {
        while (box && box->type != Mp4Type("root"))
            box = box->father;
    }
    for (const QByteArray& token : path.split('/')) {
        if (!box)
            return nullptr;
        if (token.isEmpty())
            continue;
        box = Step(box, token);
    }
    return box;
}

QByteArray FormatPath(const char* format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof(text), format, args);
    return QByteArray(text);
}

void DumpStructure(const Mp4Box* box, int depth)
{
    if (depth > kMaxDumpDepth)
        return;
    if (depth == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "dumping root Box \"%s\"",
                 Mp4TypeText(box->type).constData());
    } else {
        QByteArray line(depth * 5, ' ');
        for (int i = 0; i < depth; ++i)
            line[i * 5] = '|';
        line += "+ " + Mp4TypeText(box->type) + " size " + QByteArray::number(int32_t(box->size));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "%s", line.left(511).constData());
    }
    for (const Mp4Box* c = box->first; c; c = c->next)
        DumpStructure(c, depth + 1);
}
} // namespace

int Mp4Box::HeaderSize() const
{
    return 8 + (shortSize == 1 ? 8 : 0) + (type == Mp4Type("uuid") ? 16 : 0);
}

QByteArray Mp4TypeText(uint32_t type)
{
    const char t[4] = {char(type), char(type >> 8), char(type >> 16), char(type >> 24)};
    if (uint8_t(t[0]) == 0xA9)
        return QByteArray("c") + QByteArray(t + 1, 3);
    return QByteArray(t, 4);
}

QByteArray Mp4DateText(uint64_t seconds)
{
    const uint64_t t = seconds + 60046012800ull;
    char text[64];
    std::snprintf(text, sizeof(text), "%dd-%2.2dh:%2.2dm:%2.2ds", int(t / 86400), int(t / 3600 % 24), int(t / 60 % 60),
                  int(t % 60));
    return QByteArray(text);
}

bool MP4_ReadBoxCommon(StreamBase* stream, Mp4Box* box)
{
    const uint8_t* p = nullptr;
    const int got = stream->Peek(&p, 32);
    if (got < 8)
        return false;
    box->pos = uint64_t(stream->GetPos());
    box->shortSize = Be32(p);
    std::memcpy(&box->type, p + 4, 4);
    int at = 8;
    if (box->shortSize == 1) {
        box->size = got >= 16 ? Be64(p + 8) : 0;
        at = 16;
    } else {
        box->size = box->shortSize;
    }
    if (box->type == Mp4Type("uuid") && got >= at + 16)
        std::memcpy(box->extendedType, p + at, 16);
    if (box->size != 0)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "found Box: %s size %lld",
                 Mp4TypeText(box->type).constData(), static_cast<long long>(box->size));
    return true;
}

Mp4Box* MP4_ReadBox(StreamBase* stream, Mp4Box* father)
{
    auto* box = new Mp4Box;
    box->father = father;
    if (!MP4_ReadBoxCommon(stream, box)) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "cannot read one box");
        delete box;
        return nullptr;
    }
    if (box->size == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "found an empty box (null size)");
        delete box;
        return nullptr;
    }
    if (!MP4_ReadTypedBox(stream, box)) {
        box->father = nullptr;
        MP4_BoxFree(box);
        return nullptr;
    }
    return box;
}

int MP4_NextBox(StreamBase* stream, Mp4Box* box)
{
    if (box->size == 0)
        return 2;
    const Mp4Box* father = box->father;
    if (father) {
        const uint64_t end = box->pos + box->size;
        const uint64_t fatherEnd = father->pos + father->size;
        if (end >= fatherEnd) {
            if (end > fatherEnd)
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "out of bound child");
            return 0;
        }
    }
    return stream->Seek(int64_t(box->pos + box->size)) == MediaStatus::ACCESS_OK ? 1 : 0;
}

bool MP4_ReadChildren(StreamBase* stream, Mp4Box* box)
{
    if (uint64_t(stream->GetPos()) + 8 > box->pos + box->size)
        return false;
    if (Mp4Depth(box) >= kMaxDepth) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "boxes nested too deep: %s kept without children",
                 Mp4TypeText(box->type).constData());
        return true;
    }
    const bool isRoot = box->type == Mp4Type("root");
    for (;;) {
        Mp4Box* child = MP4_ReadBox(stream, box);
        if (!child)
            break;
        Mp4AppendChild(box, child);
        if (isRoot && HasChildOfType(box, Mp4Type("mdat")) && HasChildOfType(box, Mp4Type("moov")))
            break;
        if (MP4_NextBox(stream, child) != 1)
            break;
    }
    return true;
}

bool MP4_ReadContainer(StreamBase* stream, Mp4Box* box)
{
    if (box->size <= uint64_t(box->HeaderSize()) + 8)
        return true;
    if (stream->Seek(int64_t(box->pos) + box->HeaderSize()) != MediaStatus::ACCESS_OK)
        return false;
    return MP4_ReadChildren(stream, box);
}

bool MP4_ReadBoxSkip(StreamBase* stream, Mp4Box* box)
{
    if (box->type == Mp4Type("free") && box->father && box->father->type == Mp4Type("root")) {
        const uint8_t* p = nullptr;
        const int got = stream->Peek(&p, 44);
        const int header = box->HeaderSize();
        if (got >= 20 + (header - 8) && got >= header + 8) {
            uint32_t childType = 0;
            std::memcpy(&childType, p + header + 4, 4);
            if (childType == Mp4Type("cmov") || childType == Mp4Type("mvhd")) {
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "detected moov hidden in a free box ...");
                box->type = Mp4Type("foov");
                return MP4_ReadContainer(stream, box);
            }
        }
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "skip box: \"%s\"", Mp4TypeText(box->type).constData());
    return true;
}

bool MP4_ReadBox_default(StreamBase* stream, Mp4Box* box)
{
    if (box->father && box->father->type == Mp4Type("stsd")) {
        Mp4Box* mdia = MP4_FindBox(box, "../../../..");
        Mp4Box* hdlr = mdia && mdia->type == Mp4Type("mdia") ? MP4_FindBox(mdia, "hdlr") : nullptr;
        const Mp4Hdlr* h = hdlr ? hdlr->Data<Mp4Hdlr>() : nullptr;
        if (h) {
            switch (h->handlerType) {
            case Mp4Type("vide"):
                return MP4_ReadBox_sample_vide(stream, box);
            case Mp4Type("soun"):
                return MP4_ReadBox_sample_soun(stream, box);
            case Mp4Type("tx3g"):
            case Mp4Type("sbtl"):
                return MP4_ReadBox_sample_tx3g(stream, box);
            case Mp4Type("text"):
                return MP4_ReadBox_sample_text(stream, box);
            default:
                ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN,
                         "unknown handler type in stsd (incompletely loaded)");
                return true;
            }
        }
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "unknown box type %s (incompletely loaded)",
             Mp4TypeText(box->type).constData());
    return true;
}

Mp4Box* MP4_ReadRoot(StreamBase* stream)
{
    auto* root = new Mp4Box;
    root->type = Mp4Type("root");
    root->shortSize = 1;
    root->size = uint64_t(std::max<int64_t>(0, stream->GetSize()));
    MP4_ReadChildren(stream, root);
    return root;
}

Mp4Box* MP4_FindBox(Mp4Box* box, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QByteArray path = FormatPath(format, args);
    va_end(args);
    return FindPath(box, path);
}

int MP4_CountBoxes(Mp4Box* box, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QByteArray path = FormatPath(format, args);
    va_end(args);
    const Mp4Box* found = FindPath(box, path);
    int count = 0;
    for (const Mp4Box* b = found; b; b = b->next) {
        if (b->type == found->type)
            ++count;
    }
    return count;
}

void MP4_BoxFree(Mp4Box* box)
{
    if (!box)
        return;
    Mp4Box* c = box->first;
    while (c) {
        Mp4Box* next = c->next;
        MP4_BoxFree(c);
        c = next;
    }
    delete box;
}

void MP4_DumpTree(const Mp4Box* box)
{
    if (box && ULVO_LOG_ON(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG))
        DumpStructure(box, 0);
}
