/*
 * Translates between an FHOSTRecord and a datagram made of a fixed magic followed by items of one
 * id byte, one length byte and the value. One table, kFields, ties each id to a place in the
 * record, and reading, writing and setting fields all go through it. To send, a caller fills the
 * record and lists the ids in an FHOSTPktDesc (PacketSetField does both, PacketAddIds only lists),
 * then calls PacketWrite, which emits the items in list order. PacketRead goes the other way and
 * stores what it finds into the caller's record.
 */
#include "dupfromtq/src/findhost.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// PacketWrite puts these bytes first, and PacketRead rejects a packet that does not begin with
// them.
const unsigned char kFHOSTMagic[FHOST_MAGIC_SIZE] = {0x12, 0x34, 0x56, 0x78, 'U', 'L', 'V', 'O'};

// Expands to two arguments, so each format string used with it must begin with "%s:%d".
#define FHOST_HERE FHOSTFileName(__FILE__), __LINE__

namespace {

// Addresses are read and written exactly as integers are: four raw bytes, with no change of byte
// order.
enum FieldKind { KIND_TEXT, KIND_INT32, KIND_ADDRESS, KIND_CONTINUATION };

// Where an id's value lives in FHOSTRecord, as a byte offset and size. The bits in required are
// gathered into a mask while reading, from which PacketRead decides whether the packet holds
// enough.
struct FieldDesc
{
    int id;
    FieldKind kind;
    size_t offset;
    size_t size;
    unsigned required;
};

// Takes offset and size from the member itself, so the table follows a change of the record's
// layout. Two ids may share a member, as 0x1a and 0x2a do with longText.
#define FIELD(id, kind, member, required)                                                                              \
    {                                                                                                                  \
        id, kind, offsetof(FHOSTRecord, member), sizeof(FHOSTRecord::member), required                                 \
    }

// Sorted by id: looked up by binary search.
const FieldDesc kFields[] = {
    FIELD(0x01, KIND_INT32, packetType, 1), FIELD(0x10, KIND_INT32, pkt10, 0),    FIELD(0x11, KIND_TEXT, name, 0),
    FIELD(0x12, KIND_ADDRESS, ip, 0),       FIELD(0x13, KIND_ADDRESS, pkt13, 0),  FIELD(0x14, KIND_ADDRESS, pkt14, 0),
    FIELD(0x15, KIND_ADDRESS, pkt15, 0),    FIELD(0x16, KIND_ADDRESS, pkt16, 0),  FIELD(0x18, KIND_INT32, pkt18, 0),
    FIELD(0x19, KIND_TEXT, hostKey, 0),     FIELD(0x1a, KIND_TEXT, longText, 0),  FIELD(0x1e, KIND_ADDRESS, pkt1E, 0),
    FIELD(0x1f, KIND_INT32, pkt1F, 0),      FIELD(0x2a, KIND_TEXT, longText, 0),  FIELD(0x48, KIND_INT32, pkt48, 0),
    FIELD(0x4a, KIND_TEXT, pkt4A, 0),       FIELD(0x60, KIND_INT32, pkt60, 0),    FIELD(0x70, KIND_TEXT, pkt70, 0),
    {0x72, KIND_CONTINUATION, 0, 0, 0},     FIELD(0x75, KIND_INT32, port, 0),     FIELD(0x76, KIND_INT32, pkt76, 0),
    FIELD(0x78, KIND_TEXT, model, 0),       FIELD(0x7c, KIND_TEXT, clientMac, 0), FIELD(0x7f, KIND_TEXT, version, 0),
    FIELD(0x80, KIND_INT32, pkt80, 0),      FIELD(0x81, KIND_INT32, pkt81, 0),    FIELD(0x82, KIND_INT32, pkt82, 0),
    FIELD(0x83, KIND_INT32, pkt83, 0),      FIELD(0x84, KIND_INT32, pkt84, 0),    FIELD(0x85, KIND_INT32, pkt85, 0),
    FIELD(0xa0, KIND_INT32, pktA0, 0),      FIELD(0xa1, KIND_TEXT, pktA1, 0),     FIELD(0xa2, KIND_TEXT, pktA2, 0),
    FIELD(0xa3, KIND_INT32, pktA3, 0),      FIELD(0xa4, KIND_INT32, pktA4, 2),    FIELD(0xa6, KIND_INT32, pktA6, 0),
};
#undef FIELD

// The long text takes chunks only up to this length, whatever its slot could hold.
const int kLongTextChunkRoom = 1536;

const FieldDesc* FindField(int id)
{
    const FieldDesc* end = kFields + sizeof(kFields) / sizeof(kFields[0]);
    // lower_bound stops at the first id not below the key, so a gap has to be told from a hit:
    // 0x17 lands on 0x18 and gives nullptr.
    const FieldDesc* found =
        std::lower_bound(kFields, end, id, [](const FieldDesc& field, int key) { return field.id < key; });
    return found != end && found->id == id ? found : nullptr;
}

char* FieldOf(FHOSTRecord* record, const FieldDesc& field)
{
    return reinterpret_cast<char*>(record) + field.offset;
}

// rest: the item from its length byte on, restSize bytes of it within the packet.
// The bytes consumed (length byte and value), or 0 when the value was not taken.
int ReadText(const unsigned char* rest, int restSize, char* destination, int capacity)
{
    const int length = rest[0];
    if (length > restSize - 1)
        return 0;
    // An empty value is taken, but leaves the destination as it was rather than clearing it.
    if (length == 0)
        return 1;
    // Equality is refused as well, because the terminator needs a byte: a 16 byte slot takes at
    // most 15 characters.
    if (length >= capacity)
        return 0;
    int copied = 0;
    while (copied < length && rest[1 + copied] != 0) {
        destination[copied] = char(rest[1 + copied]);
        ++copied;
    }
    // Copying stops at a zero byte, yet the whole value is consumed: length 5 holding "ab", a zero
    // and "cd" stores "ab" and returns 6.
    destination[copied] = '\0';
    return length + 1;
}

// Follows ReadText's convention for the return value: 5 for a four byte value, 1 for an empty one,
// which leaves the field unchanged, and 0 for other lengths or a value running past the packet.
int ReadInt32(const unsigned char* rest, int restSize, char* destination)
{
    const int length = rest[0];
    if (length > restSize - 1)
        return 0;
    if (length == 0)
        return 1;
    if (length != 4)
        return 0;
    std::memcpy(destination, rest + 1, 4);
    return 5;
}

bool AppendItem(unsigned char* work, int& used, int id, const void* value, int length)
{
    // The length must fit its single byte, and id, length and value must all fit in the work
    // buffer. The test comes before the first write, so a refused item leaves work and used
    // unchanged.
    if (length > 255 || used + 2 + length > FHOST_PACKET_MAX)
        return false;
    work[used++] = static_cast<unsigned char>(id);
    work[used++] = static_cast<unsigned char>(length);
    if (length > 0)
        std::memcpy(work + used, value, size_t(length));
    used += length;
    return true;
}

// Splits the text into items of at most 255 bytes: 600 characters become 255, 255 and 90, the
// first under FHOST_ID_LONG_TEXT and the others under FHOST_ID_LONG_TEXT_MORE. The loop runs at
// least once, so an empty text still yields one item of length 0.
bool WriteLongText(FHOSTCtx* ctx, unsigned char* work, int& used, const FHOSTRecord* record)
{
    const char* text = record->longText;
    const int total = int(strnlen(text, sizeof(record->longText)));
    int offset = 0;
    do {
        const int chunk = std::min(total - offset, 255);
        const int id = offset == 0 ? FHOST_ID_LONG_TEXT : FHOST_ID_LONG_TEXT_MORE;
        if (!AppendItem(work, used, id, text + offset, chunk)) {
            FHOSTLog(ctx, 1, "%s:%d fail to write!\n", FHOST_HERE);
            return false;
        }
        offset += chunk;
    } while (offset < total);
    return true;
}

bool ListsId(const FHOSTPktDesc* desc, int id)
{
    for (int i = 0; i < desc->idCount; ++i) {
        if (desc->ids[i] == id)
            return true;
    }
    return false;
}

bool AddId(FHOSTCtx* ctx, FHOSTPktDesc* desc, int id)
{
    if (desc->idCount < 0 || desc->idCount >= FHOST_MAX_IDS) {
        FHOSTLog(ctx, 1, "%s:%d id list is full, dropping [0x%X]\n", FHOST_HERE, unsigned(id));
        return false;
    }
    desc->ids[desc->idCount++] = id;
    return true;
}

}

// Returns a pointer into path, not a copy: "src/findhost.cpp" gives "findhost.cpp", and a path
// without a slash comes back whole.
const char* FHOSTFileName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Returns the sink's own result, 0 when no sink is set for the level, and -1 for bad arguments or
// when the lock callback answers -1.
int FHOSTLog(FHOSTCtx* ctx, int level, const char* format, ...)
{
    if (!ctx || !format || (level != 1 && level != 2))
        return -1;
    const std::function<int(const char*)>& sink = level == 1 ? ctx->level1 : ctx->level2;
    if (!sink)
        return 0;
    if (ctx->lock && ctx->lock(1) == -1)
        return -1;
    // Longer messages are cut to this size. The sink runs with the lock held, so it must return
    // before the lock is released below.
    char message[FHOST_PACKET_MAX];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    const int result = sink(message);
    if (ctx->lock)
        ctx->lock(0);
    return result;
}

// Returns the number of bytes after the magic, or 0 when the packet is rejected. Fields are stored
// as they are met and the record is not cleared first, so absent fields keep their earlier values
// and a rejected packet may have changed some.
int PacketRead(FHOSTCtx* ctx, const unsigned char* packet, int length, FHOSTRecord* record)
{
    if (!packet || !record || length <= FHOST_MAGIC_SIZE || std::memcmp(packet, kFHOSTMagic, FHOST_MAGIC_SIZE) != 0)
        return 0;
    unsigned mask = 0;
    int items = 0;
    int position = FHOST_MAGIC_SIZE;
    while (position < length) {
        const int id = packet[position];
        const unsigned char* rest = packet + position + 1;
        const int restSize = length - position - 1;
        if (restSize < 1) {
            // An id as the datagram's last byte has no length byte to read.
            FHOSTLog(ctx, 2, "%s:%d truncated item: [0x%02X] at offset (%d)\n", FHOST_HERE, unsigned(id),
                     position - FHOST_MAGIC_SIZE);
            return 0;
        }
        const FieldDesc* field = FindField(id);
        int consumed = 0;
        if (!field) {
            FHOSTLog(ctx, 2, "%s:%d unknown id: [0x%02X] at offset (%d)\n", FHOST_HERE, unsigned(id),
                     position - FHOST_MAGIC_SIZE);
            // Steps over the value of an unknown id when it fits in the packet, otherwise over the
            // length byte alone.
            const int valueLength = rest[0];
            consumed = valueLength <= restSize - 1 ? 1 + valueLength : 1;
        } else if (field->kind == KIND_CONTINUATION) {
            // Appends behind the text gathered so far, so continuation items have to follow the
            // chunk they extend.
            const size_t used = strnlen(record->longText, sizeof(record->longText) - 1);
            consumed = ReadText(rest, restSize, record->longText + used, kLongTextChunkRoom - int(used));
        } else if (field->kind == KIND_TEXT) {
            consumed = ReadText(rest, restSize, FieldOf(record, *field), int(field->size));
            mask |= field->required;
        } else {
            consumed = ReadInt32(rest, restSize, FieldOf(record, *field));
            mask |= field->required;
        }
        // The 1 is the id byte. It moves the position on even when nothing was consumed, so the
        // loop always ends; in that case the length byte is read next as an id.
        position += 1 + consumed;
        if (++items > FHOST_MAX_ITEMS) {
            FHOSTLog(ctx, 2, "%s:%d Maybe some virus try to hack me\n", FHOST_HERE);
            return 0;
        }
    }
    if (!(mask & 1) || !(mask & 2)) {
        FHOSTLog(ctx, 2, "%s:%d Basic is not satifsfied\n", FHOST_HERE);
        return 0;
    }
    if (record->packetType == 3 && (mask & 0x1f) != 0x1f) {
        FHOSTLog(ctx, 1, "%s:%d not enough fields for netsetting 0x%X\n", FHOST_HERE, mask);
        return 0;
    }
    return position - FHOST_MAGIC_SIZE;
}

// Returns the packet's whole size, magic included, or 0 on failure. *buffer must be null or come
// from malloc, since it may be reallocated here, and it remains the caller's to free.
int PacketWrite(FHOSTCtx* ctx, unsigned char** buffer, int* capacity, FHOSTPktDesc* desc)
{
    if (!buffer || !capacity || !desc || !desc->record)
        return 0;
    // The packet is built here first, so a failure part way leaves the caller's buffer untouched.
    unsigned char work[FHOST_PACKET_MAX] = {};
    std::memcpy(work, kFHOSTMagic, FHOST_MAGIC_SIZE);
    int used = FHOST_MAGIC_SIZE;
    const FHOSTRecord* record = desc->record;
    const int count = std::min(std::max(desc->idCount, 0), int(FHOST_MAX_IDS));
    for (int i = 0; i < count; ++i) {
        const int id = desc->ids[i];
        if (id == FHOST_ID_LONG_TEXT) {
            if (!WriteLongText(ctx, work, used, record))
                return 0;
            continue;
        }
        const FieldDesc* field = FindField(id);
        // A listed continuation id writes nothing by itself; WriteLongText produces those items as
        // the text's length demands.
        if (field && field->kind == KIND_CONTINUATION)
            continue;
        if (!field) {
            FHOSTLog(ctx, 1, "%s:%d unknown PKT-ID: [0x%X]\n", FHOST_HERE, unsigned(id));
            FHOSTLog(ctx, 1, "%s:%d fail to write [0x%X]!\n", FHOST_HERE, unsigned(id));
            return 0;
        }
        const char* value = reinterpret_cast<const char*>(record) + field->offset;
        // Text goes out without its terminator, and strnlen also copes with a slot filled to its
        // last byte.
        const int valueLength = field->kind == KIND_TEXT ? int(strnlen(value, field->size)) : 4;
        if (!AppendItem(work, used, id, value, valueLength)) {
            FHOSTLog(ctx, 1, "%s:%d fail to write [0x%X]!\n", FHOST_HERE, unsigned(id));
            return 0;
        }
    }
    if (used > *capacity || !*buffer) {
        // On failure realloc leaves the old block valid, so *buffer and *capacity are changed only
        // after success.
        void* grown = std::realloc(*buffer, size_t(used));
        if (!grown) {
            FHOSTLog(ctx, 1, "%s:%d Reallocate memory failed!\n", FHOST_HERE);
            return 0;
        }
        *buffer = static_cast<unsigned char*>(grown);
        *capacity = std::max(*capacity, used);
    }
    std::memcpy(*buffer, work, size_t(used));
    return used;
}

// The arguments must end with a 0, which stops the loop: ids 0x01, 0xa4, 0 append two entries.
// Values outside 1 to 255 are skipped, duplicates are kept, and the result counts what was
// appended.
int PacketAddIds(FHOSTCtx* ctx, FHOSTPktDesc* desc, int id, ...)
{
    if (!desc || id == 0)
        return 0;
    int appended = 0;
    if (id >= 1 && id <= 255 && AddId(ctx, desc, id))
        ++appended;
    va_list args;
    va_start(args, id);
    for (int next = va_arg(args, int); next != 0; next = va_arg(args, int)) {
        if (next >= 1 && next <= 255 && AddId(ctx, desc, next))
            ++appended;
    }
    va_end(args);
    return appended;
}

int PacketSetField(FHOSTCtx* ctx, FHOSTPktDesc* desc, int id, const void* value, size_t length)
{
    const FieldDesc* field = FindField(id);
    if (!field || field->kind == KIND_CONTINUATION) {
        FHOSTLog(ctx, 1, "%s:%d unknown PKT-ID: [0x%X]\n", FHOST_HERE, unsigned(id));
        return -1;
    }
    if (!desc || !desc->record)
        return -1;
    char* slot = FieldOf(desc->record, *field);
    // Input longer than the slot is cut, and the rest of the slot is zeroed so that no earlier
    // value shows through. A null value clears the field.
    const size_t copied = value ? std::min(length, field->size) : 0;
    if (copied > 0)
        std::memcpy(slot, value, copied);
    std::memset(slot + copied, 0, field->size - copied);
    // Setting a field again does not list its id twice. With a full list the result is -1, though
    // the record already holds the new value.
    if (!ListsId(desc, id) && !AddId(ctx, desc, id))
        return -1;
    return 0;
}
