/*
 * Feeds the blocks of one elementary stream through a packetizer chosen by category, owning that
 * packetizer and the buffered state it works on; with no packetizer, blocks pass through whole.
 */
#include "media/src/Mpeg4Stream.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include "media/src/PacketizeMpeg4Audio.h"
#include "media/src/PacketizeMpeg4Video.h"

Mpeg4Stream::Mpeg4Stream(int cat) : category(cat)
{
    format.Init(cat);
}

Mpeg4Stream::~Mpeg4Stream()
{
    ResetPacketizer();
}

int Mpeg4Stream::InitPacketizer()
{
    ResetPacketizer();
    if (category == VIDEO_ES)
        packetizer = new PacketizeMpeg4Video();
    else if (category == AUDIO_ES)
        packetizer = new PacketizeMpeg4Audio();
    if (!packetizer)
        return -1;
    return packetizer->Open(this);
}

void Mpeg4Stream::ResetPacketizer()
{
    if (packetizer) {
        // Close is handed the stream, so it runs while the buffered state still exists. The block
        // chains are released below before their state is reset, since resetting first would lose
        // the pointers.
        packetizer->Close(this);
        delete packetizer;
        packetizer = nullptr;
    }
    ByteStreamEmpty(&splitter.stream);
    splitter = UnitSplitterState();
    ChainRelease(mpeg4.pending);
    mpeg4 = Mpeg4VisualState();
    ByteStreamEmpty(&audioStream);
    ChainRelease(aac.held);
    aac.held = nullptr;
}

Block* Mpeg4Stream::Packetize(Block** block)
{
    if (!packetizer) {
        // Nothing to cut: the block goes on as it came.
        Block* out = block ? *block : nullptr;
        if (block)
            *block = nullptr;
        return out;
    }
    return packetizer->Packetize(this, block);
}
