#include "media/src/LibAVI.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <cstring>

namespace {
constexpr uint64_t kMaxChunkRead = 100000000;
// Lists nested deeper than this are not entered: a crafted file could otherwise recurse
// without end.
constexpr int kMaxListDepth = 32;

uint64_t Even(uint64_t x)
{
    return x + (x & 1);
}

uint16_t Le16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint64_t Le64(const uint8_t* p)
{
    return uint64_t(Le32(p)) | (uint64_t(Le32(p + 4)) << 32);
}

QByteArray FourCCText(uint32_t f)
{
    char t[5] = {char(f), char(f >> 8), char(f >> 16), char(f >> 24), 0};
    return QByteArray(t, 4);
}

int Depth(const AviChunk* chunk)
{
    int depth = 0;
    for (const AviChunk* c = chunk; c && c->father; c = c->father)
        ++depth;
    return depth;
}

int ReadChunkHeader(StreamBase* stream, AviChunk* chunk)
{
    AviChunk* father = chunk->father;
    *chunk = AviChunk();
    chunk->father = father;
    const uint8_t* p = nullptr;
    if (stream->Peek(&p, 8) < 8)
        return AVI_FAILURE;
    chunk->fourcc = Le32(p);
    chunk->size = Le32(p + 4);
    chunk->pos = uint64_t(stream->GetPos());
    return 0;
}

// Reads the whole chunk (header included) for a payload reader.
bool ReadPayload(StreamBase* stream, const AviChunk* chunk, QByteArray* buffer)
{
    const uint64_t amount = Even(chunk->size) + 8;
    if (amount > kMaxChunkRead) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Big chunk ignored");
        return false;
    }
    // A chunk that claims more than the file still holds is refused at once; reading it would
    // only fail after allocating and clearing its whole claimed size.
    const int64_t fileSize = stream->GetSize();
    if (fileSize > 0 && stream->GetPos() + int64_t(amount) > fileSize) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "chunk reaches past the end of the file");
        return false;
    }
    buffer->resize(int(amount));
    const int got = stream->Read(reinterpret_cast<uint8_t*>(buffer->data()), int(amount));
    if (got < int(amount))
        return false;
    // Fields come from the payload, as far as the chunk's own size reaches.
    *buffer = buffer->mid(8, int(chunk->size));
    return true;
}

void AppendChild(AviChunk* father, AviChunk* child)
{
    child->father = father;
    if (father->last)
        father->last->next = child;
    else
        father->first = child;
    father->last = child;
}

int ReadList(StreamBase* stream, AviChunk* chunk)
{
    if (chunk->size > 0 && chunk->size < 8) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "empty list chunk");
        return AVI_FAILURE;
    }
    const uint8_t* p = nullptr;
    if (stream->Peek(&p, 12) < 12) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "cannot peek while reading list chunk");
        return AVI_FAILURE;
    }
    chunk->type = Le32(p + 8);
    if (chunk->fourcc == AviFourCC("ON2 ") && chunk->type == AviFourCC("ON2f")) {
        chunk->fourcc = AviFourCC("RIFF");
        chunk->type = AviFourCC("AVI ");
    }
    if (chunk->fourcc == AviFourCC("LIST") && chunk->type == AviFourCC("movi")) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "skipping movi chunk");
        return AVI_ChunkSkip(stream, chunk);
    }
    if (Depth(chunk) >= kMaxListDepth) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "list nested too deep, skipped");
        return AVI_ChunkSkip(stream, chunk);
    }
    if (stream->Read(nullptr, 12) < 12) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "cannot enter chunk");
        return AVI_FAILURE;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "<list '%s'>", FourCCText(chunk->type).constData());
    for (;;) {
        AviChunk* child = new AviChunk();
        AppendChild(chunk, child);
        if (_AVI_ChunkRead(stream, child, chunk) != 0)
            break;
        if (chunk->size != 0 && uint64_t(stream->GetPos()) > chunk->pos + Even(chunk->size))
            break;
        if (child->fourcc == AviFourCC("LIST") && child->type == AviFourCC("movi") && child->size == 0)
            break;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "</list '%s'>", FourCCText(chunk->type).constData());
    return 0;
}

int ReadAvih(StreamBase* stream, AviChunk* chunk)
{
    QByteArray b;
    if (!ReadPayload(stream, chunk, &b) || b.size() < 56)
        return AVI_FAILURE;
    for (int i = 0; i < 14; ++i)
        chunk->avih[i] = Le32(reinterpret_cast<const uint8_t*>(b.constData()) + 4 * i);
    return 0;
}

int ReadStrh(StreamBase* stream, AviChunk* chunk)
{
    QByteArray b;
    if (!ReadPayload(stream, chunk, &b) || b.size() < 48)
        return AVI_FAILURE;
    for (int i = 0; i < 12; ++i)
        chunk->strh[i] = Le32(reinterpret_cast<const uint8_t*>(b.constData()) + 4 * i);
    return 0;
}

int ReadStrf(StreamBase* stream, AviChunk* chunk)
{
    QByteArray b;
    if (!ReadPayload(stream, chunk, &b))
        return AVI_FAILURE;
    AviChunk* strh = chunk->father ? AVI_FindChunk(chunk->father, AviFourCC("strh"), 0) : nullptr;
    if (!strh) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "malformed avi file");
        return AVI_FAILURE;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData());
    const uint32_t type = strh->strh[STRH_TYPE];
    if (type == AviFourCC("vids")) {
        if (b.size() < 40)
            return AVI_FAILURE;
        chunk->category = 1;
        chunk->format = b;
        if (Le32(p) > chunk->size) {
            const uint32_t size = uint32_t(chunk->size);
            std::memcpy(chunk->format.data(), &size, 4);
        }
        strh->strh[STRH_SAMPLE_SIZE] = 0;
    } else if (type == AviFourCC("auds")) {
        if (b.size() < 16)
            return AVI_FAILURE;
        chunk->category = 2;
        QByteArray header = b.left(16);
        uint16_t extra = 0;
        if (Le16(p) != 1 && chunk->size > 18) {
            if (b.size() < 18)
                return AVI_FAILURE;
            extra = Le16(p + 16);
            if (extra > chunk->size - 18)
                extra = uint16_t(chunk->size - 18);
        }
        if (Le16(p) == 0xFFFE)
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Extended header found");
        header.append(char(extra & 0xFF)).append(char(extra >> 8));
        header.append(b.mid(18, extra));
        chunk->format = header;
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "unknown stream type");
    }
    return 0;
}

int ReadStrd(StreamBase* stream, AviChunk* chunk)
{
    return ReadPayload(stream, chunk, &chunk->data) ? 0 : AVI_FAILURE;
}

int ReadIdx1(StreamBase* stream, AviChunk* chunk)
{
    QByteArray b;
    if (!ReadPayload(stream, chunk, &b))
        return AVI_FAILURE;
    const int entries = b.size() / 16;
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData());
    chunk->idx1.resize(size_t(entries));
    for (int i = 0; i < entries; ++i) {
        chunk->idx1[size_t(i)] = {Le32(p + 16 * i), Le32(p + 16 * i + 4), Le32(p + 16 * i + 8), Le32(p + 16 * i + 12)};
    }
    return 0;
}

int ReadIndx(StreamBase* stream, AviChunk* chunk)
{
    QByteArray b;
    if (!ReadPayload(stream, chunk, &b) || b.size() < 12)
        return AVI_FAILURE;
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData());
    chunk->longsPerEntry = Le16(p);
    chunk->indexSubType = p[2];
    chunk->indexType = p[3];
    chunk->entriesInUse = Le32(p + 4);
    chunk->chunkId = Le32(p + 8);
    if (b.size() < 24)
        return AVI_FAILURE;
    int entrySize = 0;
    if (chunk->indexType == 1 && (chunk->indexSubType == 0 || chunk->indexSubType == 1)) {
        chunk->baseOffset = Le64(p + 12);
        entrySize = chunk->indexSubType == 0 ? 8 : 12;
    } else if (chunk->indexType == 0) {
        chunk->baseOffset = 0;
        entrySize = 16;
    } else {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "unknow type/subtype index");
        return 0;
    }
    const uint32_t room = uint32_t((b.size() - 24) / entrySize);
    if (chunk->entriesInUse > room)
        chunk->entriesInUse = room;
    chunk->indx.resize(chunk->entriesInUse);
    for (uint32_t i = 0; i < chunk->entriesInUse; ++i) {
        const uint8_t* e = p + 24 + size_t(i) * size_t(entrySize);
        AviIndxEntry& entry = chunk->indx[i];
        if (chunk->indexType == 0) {
            entry.offset = Le64(e);
            entry.size = Le32(e + 8);
            entry.durationOrSecond = Le32(e + 12);
        } else {
            entry.offset = Le32(e);
            entry.size = Le32(e + 4);
            if (entrySize == 12)
                entry.durationOrSecond = Le32(e + 8);
        }
    }
    return 0;
}

const char* TextName(uint32_t f)
{
    static const struct
    {
        const char* id;
        const char* name;
    } kNames[] = {{"IARL", "archive location"},
                  {"IART", "artist"},
                  {"ICMS", "commisioned"},
                  {"ICMT", "comments"},
                  {"ICOP", "copyright"},
                  {"ICRD", "creation date"},
                  {"ICRP", "cropped"},
                  {"IDIM", "dimensions"},
                  {"IDPI", "dots per inch"},
                  {"IENG", "engineer"},
                  {"IGNR", "genre"},
                  {"IKEY", "keywords"},
                  {"ILGT", "lightness"},
                  {"IMED", "medium"},
                  {"INAM", "name"},
                  {"IPLT", "palette setting"},
                  {"IPRD", "product"},
                  {"ISBJ", "subject"},
                  {"ISFT", "software"},
                  {"ISHP", "sharpness"},
                  {"ISRC", "source"},
                  {"ISRF", "source form"},
                  {"ITCH", "technician"},
                  {"ISMP", "time code"},
                  {"IDIT", "digitalization time"},
                  {"strn", "stream name"}};
    for (const auto& n : kNames) {
        if (f == AviFourCC(*reinterpret_cast<const char(*)[5]>(n.id)))
            return n.name;
    }
    return nullptr;
}

int ReadStrz(StreamBase* stream, AviChunk* chunk)
{
    QByteArray b;
    if (!ReadPayload(stream, chunk, &b))
        return AVI_FAILURE;
    const char* name = TextName(chunk->fourcc);
    chunk->key = QByteArray(name ? name : "???");
    chunk->value = b;
    return 0;
}

bool IsIndexId(uint32_t f)
{
    const char a = char(f), b = char(f >> 8), c = char(f >> 16), d = char(f >> 24);
    return (a == 'i' && b == 'x') || (c == 'i' && d == 'x');
}

enum Kind {
    KIND_NONE,
    KIND_LIST,
    KIND_AVIH,
    KIND_STRH,
    KIND_STRF,
    KIND_STRD,
    KIND_IDX1,
    KIND_INDX,
    KIND_SKIP,
    KIND_TEXT
};

Kind KindOf(uint32_t f)
{
    if (f == AviFourCC("RIFF") || f == AviFourCC("ON2 ") || f == AviFourCC("LIST"))
        return KIND_LIST;
    if (f == AviFourCC("avih") || f == AviFourCC("ON2h"))
        return KIND_AVIH;
    if (f == AviFourCC("strh"))
        return KIND_STRH;
    if (f == AviFourCC("strf"))
        return KIND_STRF;
    if (f == AviFourCC("strd"))
        return KIND_STRD;
    if (f == AviFourCC("idx1"))
        return KIND_IDX1;
    if (f == AviFourCC("indx"))
        return KIND_INDX;
    if (f == AviFourCC("JUNK"))
        return KIND_SKIP;
    if (TextName(f))
        return KIND_TEXT;
    return KIND_NONE;
}
} // namespace

int AVI_ChunkSkip(StreamBase* stream, AviChunk* chunk)
{
    AviChunk temp;
    if (!chunk) {
        if (ReadChunkHeader(stream, &temp) != 0)
            return AVI_FAILURE;
        chunk = &temp;
    }
    const uint64_t end = chunk->pos + Even(chunk->size) + 8;
    if (chunk->father) {
        const uint64_t fatherEnd = chunk->father->pos + Even(chunk->father->size) + 8;
        if (fatherEnd < end)
            return AVI_FAILURE;
    }
    return stream->Seek(int64_t(end)) == MediaStatus::ACCESS_OK ? 0 : AVI_FAILURE;
}

int _AVI_ChunkRead(StreamBase* stream, AviChunk* chunk, AviChunk* father)
{
    if (!chunk)
        return AVI_FAILURE;
    chunk->father = father;
    if (ReadChunkHeader(stream, chunk) != 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "cannot read one chunk");
        return AVI_FAILURE;
    }
    if (chunk->fourcc == 0) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "found null fourcc chunk (corrupted file?)");
        return AVI_FAILURE;
    }
    chunk->father = father;
    switch (KindOf(chunk->fourcc)) {
    case KIND_LIST:
        return ReadList(stream, chunk);
    case KIND_AVIH:
        return ReadAvih(stream, chunk);
    case KIND_STRH:
        return ReadStrh(stream, chunk);
    case KIND_STRF:
        return ReadStrf(stream, chunk);
    case KIND_STRD:
        return ReadStrd(stream, chunk);
    case KIND_IDX1:
        return ReadIdx1(stream, chunk);
    case KIND_INDX:
        return ReadIndx(stream, chunk);
    case KIND_SKIP:
        return AVI_ChunkSkip(stream, chunk);
    case KIND_TEXT:
        return ReadStrz(stream, chunk);
    default:
        break;
    }
    if (IsIndexId(chunk->fourcc)) {
        chunk->fourcc = AviFourCC("indx");
        return ReadIndx(stream, chunk);
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "unknown chunk (not loaded)");
    return AVI_ChunkSkip(stream, chunk);
}

int AVI_ReadRootChunks(StreamBase* stream, AviChunk* root)
{
    *root = AviChunk();
    root->fourcc = AviFourCC("LIST");
    root->type = AviFourCC("root");
    root->size = uint64_t(stream->GetSize());
    for (;;) {
        AviChunk* child = new AviChunk();
        AppendChild(root, child);
        if (_AVI_ChunkRead(stream, child, root) != 0)
            break;
        if (uint64_t(stream->GetPos()) >= root->pos + Even(root->size))
            break;
        if (child->fourcc == AviFourCC("idx1"))
            break;
    }
    AVI_ChunkDumpDebug_level(root, 0);
    return 0;
}

void _AVI_ChunkFree(StreamBase* stream, AviChunk* chunk)
{
    if (!chunk)
        return;
    AviChunk* child = chunk->first;
    while (child) {
        AviChunk* next = child->next;
        _AVI_ChunkFree(stream, child);
        delete child;
        child = next;
    }
    if (KindOf(chunk->fourcc) == KIND_NONE && chunk->fourcc != 0)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "unknown chunk (not unloaded)");
    chunk->format.clear();
    chunk->data.clear();
    chunk->idx1.clear();
    chunk->indx.clear();
    chunk->key.clear();
    chunk->value.clear();
    chunk->first = chunk->last = nullptr;
}

AviChunk* AVI_FindChunk(AviChunk* chunk, uint32_t fourcc, int n)
{
    if (!chunk)
        return nullptr;
    auto matches = [fourcc](const AviChunk* c) {
        return c->fourcc == fourcc || (c->fourcc == AviFourCC("LIST") && c->type == fourcc);
    };
    for (AviChunk* c = chunk->first; c; c = c->next) {
        if (matches(c) && n-- == 0)
            return c;
    }
    for (AviChunk* c = chunk->next; c; c = c->next) {
        if (matches(c) && n-- == 0)
            return c;
    }
    return nullptr;
}

int AVI_CountChunks(AviChunk* chunk, uint32_t fourcc)
{
    if (!chunk)
        return 0;
    int count = 0;
    for (AviChunk* c = chunk->first; c; c = c->next) {
        if (c->fourcc == fourcc || (c->fourcc == AviFourCC("LIST") && c->type == fourcc))
            ++count;
    }
    return count;
}

void AVI_ChunkDumpDebug_level(AviChunk* chunk, int depth)
{
    if (!chunk || depth > 100)
        return;
    if (DebugLogger::Instance()->GetLevel(DebugLogger::ULVO_PLAYER) >= DebugLogger::LOG_DEBUG) {
        QByteArray line(5 * depth, ' ');
        for (int i = 1; i < depth; ++i)
            line[5 * i] = '|';
        const bool list = chunk->fourcc == AviFourCC("RIFF") || chunk->fourcc == AviFourCC("ON2 ") ||
                          chunk->fourcc == AviFourCC("LIST");
        if (list)
            line += QByteArray(depth == 0 ? "* " : "+ ") + FourCCText(chunk->fourcc) + '-' + FourCCText(chunk->type);
        else
            line += "+ " + FourCCText(chunk->fourcc);
        line += " size:" + QByteArray::number(qulonglong(chunk->size)) +
                " pos:" + QByteArray::number(qulonglong(chunk->pos));
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "%s", line.constData());
    }
    for (AviChunk* c = chunk->first; c; c = c->next)
        AVI_ChunkDumpDebug_level(c, depth + 1);
}
