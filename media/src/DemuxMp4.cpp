#include "media/src/DemuxMp4.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/LibMp4.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/Stream.h"
#include <QCryptographicHash>
#include <algorithm>
#include <cstring>

namespace {
const char* CategoryName(int category)
{
    switch (category) {
    case VIDEO_ES:
        return "video";
    case AUDIO_ES:
        return "audio";
    case SPU_ES:
        return "subtitle";
    default:
        return "unknown";
    }
}
} // namespace

DemuxMp4::DemuxMp4(GlobalInfoBase* registry) : DemuxBase(QStringLiteral("DemuxMp4"), registry)
{
    RegisterModule();
}

DemuxMp4::~DemuxMp4()
{
    Close();
    UnregModule();
}

int64_t DemuxMp4::GetTimeMs()
{
    return m_MovieTimescale ? Mp4MulDiv(int64_t(m_Time), 1000, int64_t(m_MovieTimescale)) : 0;
}

bool DemuxMp4::IsMovieStart(uint32_t type)
{
    for (const char* t : {"ftyp", "moov", "foov", "moof", "mdat", "udta", "free", "skip", "wide", "pnot"}) {
        uint32_t v = 0;
        std::memcpy(&v, t, 4);
        if (v == type)
            return true;
    }
    return false;
}

int DemuxMp4::Open(StreamBase* stream)
{
    if (!m_pClock) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "No Clock Object specified");
        return MediaStatus::DEMUX_NO_THREAD;
    }
    if (!stream) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "pStream is NULL");
        return MediaStatus::DEMUX_NO_THREAD;
    }
    if (!stream->HasCapability(0x1)) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "MP4 plugin discarded (unseekable)");
        return MediaStatus::DEMUX_NO_MODULE;
    }
    const uint8_t* p = nullptr;
    if (stream->Peek(&p, 8) < 8)
        return MediaStatus::DEMUX_NO_MODULE;
    uint32_t first = 0;
    std::memcpy(&first, p + 4, 4);
    if (!IsMovieStart(first))
        return MediaStatus::DEMUX_NO_MODULE;
    m_pStream = stream;
    m_pRoot = MP4_ReadRoot(stream);
    if (!m_pRoot) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "MP4 plugin discarded (not a valid file)");
        return MediaStatus::DEMUX_NO_MODULE;
    }
    MP4_DumpTree(m_pRoot);
    auto fail = [this](const char* text) {
        if (text)
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "%s", text);
        FreeAll();
        Decline();
        return int(MediaStatus::DEMUX_NO_MODULE);
    };
    if (Mp4Box* ftyp = MP4_FindBox(m_pRoot, "/ftyp")) {
        const Mp4Ftyp* f = ftyp->Data<Mp4Ftyp>();
        if (f && f->majorBrand == Mp4Type("isom"))
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "ISO Media file (isom) version %d.",
                     int(f->minorVersion));
        else
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "unrecognized major brand (%s).",
                     Mp4TypeText(f ? f->majorBrand : 0).constData());
    } else {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "file type box missing (assuming ISO Media file)");
    }
    if (!MP4_FindBox(m_pRoot, "/moov")) {
        Mp4Box* foov = MP4_FindBox(m_pRoot, "/foov");
        if (!foov)
            return fail("MP4 plugin discarded (no moov box)");
        foov->type = Mp4Type("moov");
    }
    Mp4Box* mvhdBox = MP4_FindBox(m_pRoot, "/moov/mvhd");
    const Mp4Mvhd* mvhd = mvhdBox ? mvhdBox->Data<Mp4Mvhd>() : nullptr;
    if (!mvhd)
        return fail("cannot find /moov/mvhd");
    m_MovieTimescale = mvhd->timescale;
    if (m_MovieTimescale == 0)
        return fail("bad timescale");
    m_MovieDuration = mvhd->duration;
    const int count = MP4_CountBoxes(m_pRoot, "/moov/trak");
    if (count == 0)
        return fail("cannot find any /moov/trak");
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "found %d track%c", count, count > 1 ? 's' : ' ');
    m_Tracks.assign(size_t(count), Mp4Track());
    bool anyEnabled = false;
    for (int i = 0; i < count; ++i) {
        Mp4Box* trak = MP4_FindBox(m_pRoot, "/moov/trak[%d]", i);
        Mp4Box* tkhd = trak ? MP4_FindBox(trak, "tkhd") : nullptr;
        const Mp4Tkhd* h = tkhd ? tkhd->Data<Mp4Tkhd>() : nullptr;
        if (h && (h->flags & 0x1))
            anyEnabled = true;
        Mp4Box* chap = trak ? MP4_FindBox(trak, "tref/chap") : nullptr;
        const Mp4TrefGeneric* refs = chap ? chap->Data<Mp4TrefGeneric>() : nullptr;
        if (!m_pChapter && refs && !refs->trackIds.empty())
            m_pChapter = chap;
    }
    for (int i = 0; i < count; ++i) {
        Mp4Track& t = m_Tracks[size_t(i)];
        Mp4Box* trak = MP4_FindBox(m_pRoot, "/moov/trak[%d]", i);
        MP4_TrackCreate(&t, trak, !anyEnabled);
        if (t.format.category == VIDEO_ES && !(t.flags & Mp4Track::USABLE)) {
            // Tree and tracks stay for Close.
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot play the video track[Id 0x%x]", t.trackId);
            Decline();
            return MediaStatus::DEMUX_NO_MODULE;
        }
        if (!(t.flags & Mp4Track::USABLE))
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "ignoring track[Id 0x%x]", t.trackId);
        else if (!(t.flags & Mp4Track::CHAPTER))
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "adding track[Id 0x%x] %s (%s)", t.trackId,
                     CategoryName(t.format.category), (t.flags & Mp4Track::ENABLED) ? "enable" : "disable");
    }
    bool playable = false;
    for (const Mp4Track& t : m_Tracks)
        playable = playable || ((t.flags & Mp4Track::USABLE) && t.es);
    if (!playable) {
        // Nothing of it can be shown or heard: a failure, not a file played to its end.
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "MP4 plugin discarded (no track can be played)");
        Decline();
        return MediaStatus::DEMUX_NO_MODULE;
    }
    m_Length = TrackEndTimeMs(m_Tracks, VIDEO_ES, m_MovieDuration, m_MovieTimescale);
    SetModReady();
    return MediaStatus::DEMUX_OK;
}

int DemuxMp4::MP4_TrackCreate(Mp4Track* t, Mp4Box* trak, bool forceEnable)
{
    t->movieTimescale = m_MovieTimescale;
    t->registry = m_pRegistry;
    Mp4Box* tkhdBox = trak ? MP4_FindBox(trak, "tkhd") : nullptr;
    const Mp4Tkhd* tkhd = tkhdBox ? tkhdBox->Data<Mp4Tkhd>() : nullptr;
    if (!tkhd)
        return MediaStatus::DEMUX_MISSING_INDEX;
    t->flags = 0;
    t->format.Init(UNKNOWN_ES);
    if (tkhd->flags & 0x1)
        t->flags |= Mp4Track::ENABLED;
    t->trackId = tkhd->trackId;
    t->displayWidth = tkhd->width / 65536;
    t->displayHeight = tkhd->height / 65536;
    if (MP4_FindBox(trak, "tref"))
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "unhandled box: tref --> FIXME");
    Mp4Box* mdhdBox = MP4_FindBox(trak, "mdia/mdhd");
    Mp4Box* hdlrBox = MP4_FindBox(trak, "mdia/hdlr");
    const Mp4Mdhd* mdhd = mdhdBox ? mdhdBox->Data<Mp4Mdhd>() : nullptr;
    const Mp4Hdlr* hdlr = hdlrBox ? hdlrBox->Data<Mp4Hdlr>() : nullptr;
    if (!mdhd || !hdlr)
        return MediaStatus::DEMUX_MISSING_INDEX;
    // The kind of track is known before its timing is checked: a video track without a
    // timescale is a video track that cannot be played, and fails the file.
    if (hdlr->handlerType == Mp4Type("vide")) {
        if (!MP4_FindBox(trak, "mdia/minf/vmhd"))
            return MediaStatus::DEMUX_MISSING_INDEX;
        t->format.Init(VIDEO_ES);
    } else if (hdlr->handlerType == Mp4Type("soun")) {
        if (!MP4_FindBox(trak, "mdia/minf/smhd"))
            return MediaStatus::DEMUX_MISSING_INDEX;
        t->format.Init(AUDIO_ES);
    } else {
        return MediaStatus::DEMUX_NO_MODULE;
    }
    if (mdhd->timescale == 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "track[Id 0x%x] has no timescale", t->trackId);
        return MediaStatus::DEMUX_MISSING_INDEX;
    }
    t->timescale = mdhd->timescale;
    t->editIndex = 0;
    t->editStart = 0;
    t->elst = MP4_FindBox(trak, "edts/elst");
    if (const Mp4Elst* e = t->elst ? t->elst->Data<Mp4Elst>() : nullptr) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "elst box found");
        for (size_t i = 0; i < e->segmentDuration.v.size(); ++i) {
            const int64_t media = e->mediaTime.v[i];
            ULVO_LOG(
                DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG,
                "   - [%d] duration=%lld ms media time=%lld ms) rate=%d.%d", int(i),
                static_cast<long long>(Mp4MulDiv(int64_t(e->segmentDuration.v[i]), 1000, int64_t(m_MovieTimescale))),
                static_cast<long long>(media < 0 ? -1 : Mp4MulDiv(media, 1000, int64_t(t->timescale))),
                int(e->rateInteger.v[i]), int(e->rateFraction.v[i]));
        }
    } else {
        t->elst = nullptr;
    }
    t->stbl = MP4_FindBox(trak, "mdia/minf/stbl");
    t->stsd = MP4_FindBox(trak, "mdia/minf/stbl/stsd");
    if (!t->stbl || !t->stsd || TrackCreateChunksIndex(t) != MediaStatus::DEMUX_OK ||
        TrackCreateSamplesIndex(t) != MediaStatus::DEMUX_OK)
        return MediaStatus::DEMUX_MISSING_INDEX;
    t->chunk = 0;
    t->sample = 0;
    if (m_pChapter) {
        const Mp4TrefGeneric* refs = m_pChapter->Data<Mp4TrefGeneric>();
        if (refs && std::find(refs->trackIds.begin(), refs->trackIds.end(), t->trackId) != refs->trackIds.end()) {
            t->flags |= Mp4Track::CHAPTER;
            t->flags &= ~uint32_t(Mp4Track::ENABLED);
        }
    }
    if (forceEnable) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_WARN,
                 "Enabling track[Id 0x%x] (buggy file without enabled track)", t->trackId);
        t->flags |= Mp4Track::ENABLED;
    }
    const int rc = TrackCreateES(t, 0, (t->flags & Mp4Track::CHAPTER) ? nullptr : &t->es);
    if (rc == MediaStatus::DEMUX_OK) {
        t->flags |= Mp4Track::USABLE;
        return rc;
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "cannot create es for track[Id 0x%x]", t->trackId);
    return MediaStatus::DEMUX_ERROR;
}

int DemuxMp4::DemuxData(Mp4Track* t)
{
    // A sample that cannot be read whole ends its track, and the file ends with an error:
    // a sample read only in part decodes to garbage.
    auto disable = [this, t](const char* why) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "track[0x%x] will be disabled (%s)", t->trackId, why);
        t->flags &= ~uint32_t(Mp4Track::USABLE);
        m_Damaged = true;
        return int(MediaStatus::DEMUX_NO_MODULE);
    };
    const uint32_t bytes = MP4_TrackSampleBytes(*t);
    const int64_t size = m_pStream->GetSize();
    if (bytes == 0)
        return MediaStatus::DEMUX_OK; // an empty sample carries nothing to decode
    if (bytes >= uint32_t(INT32_MAX) || (size > 0 && int64_t(t->nextPos) + int64_t(bytes) > size))
        return disable("sample beyond the end of the file");
    if (m_pStream->Seek(int64_t(t->nextPos)) != MediaStatus::ACCESS_OK)
        return disable("cannot seek to the sample");
    Block* block = m_pStream->ReadBlock(int(bytes));
    if (!block || block->m_Length < int(bytes)) {
        delete block;
        return disable("cannot read the sample");
    }
    if (ULVO_LOG_ON(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG3)) {
        const QByteArray md5 = QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char*>(block->m_pData), block->m_Length),
            QCryptographicHash::Md5);
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG3, "Demux after Read, Block content: %d %s",
                 block->m_Length, md5.toBase64().constData());
    }
    block->m_Dts = MP4_TrackDts(*t) + 1;
    const int64_t offset = MP4_TrackPtsOffset(*t);
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG3, "Demuxing data: MediaDTS(%lld), Delta(%lld)",
             static_cast<long long>(block->m_Dts), static_cast<long long>(offset));
    // The presentation time counts from the decoding time before it was raised to 0:
    // pictures decoded ahead of an edit's start keep their display order.
    block->m_Pts = offset == -1 ? block->m_Dts : std::max<int64_t>(0, MP4_TrackDtsSigned(*t) + offset) + 1;
    block->m_Time = block->m_Pts / 1000;
    if (block->m_Time > m_Length) {
        delete block;
        return MediaStatus::DEMUX_OK;
    }
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG3, "Demux block before correct: %lld, %lld",
             static_cast<long long>(block->m_Pts), static_cast<long long>(block->m_Time));
    const int entry = t->format.category == VIDEO_ES ? Clock::VIDEO : Clock::AUDIO;
    m_pClock->CorrectTimeFile(block, entry);
    if (GetDemuxFlags() & DMX_SEEK) {
        block->m_Session -= 1;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG3, "Set Time: SessionID(%d)", block->m_Session);
    }
    const bool video = t->format.category == VIDEO_ES;
    if (video)
        block->m_FrameNo = m_LastVideoFrameNo + 1;
    m_FpsCounter.AddFrame(static_cast<uint64_t>(GetCurrentMSecs()));
    block->m_FrameRate = m_FpsCounter.GetFPS();
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG3, "Demux block: %lld", static_cast<long long>(block->m_Time));
    const int32_t frameNo = block->m_FrameNo;
    if (t->es->SendData(block) != 0) {
        delete block;
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "track[0x%x] sent data failed", t->trackId);
        return MediaStatus::DEMUX_ERROR;
    }
    if (video)
        m_LastVideoFrameNo = frameNo;
    return MediaStatus::DEMUX_OK;
}

void DemuxMp4::MP4_UpdateSeekpoint()
{
    if (!(GetDemuxFlags() & DMX_SEEK)) {
        m_Time += std::max<uint64_t>(1, m_MovieTimescale / 10);
        return;
    }
    const int64_t target = GetSeekTarget();
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Detect Time Changed from %10lld -> %10lld",
             static_cast<long long>(m_MovieTimescale ? m_Time / m_MovieTimescale : 0),
             static_cast<long long>(target / 1000));
    for (Mp4Track& t : m_Tracks) {
        if (!t.es)
            continue;
        t.es->GetQueue()->Flush();
        if (t.es->GetDecoder())
            t.es->GetDecoder()->FlushBuffer();
    }
    for (Mp4Track& t : m_Tracks) {
        if (t.es && t.es->GetDecoder())
            t.es->GetDecoder()->SetSeekTarget(target);
    }
    ClearDemuxFlags(DMX_SEEK);
    for (Mp4Track& t : m_Tracks) {
        uint32_t chunk = 0, sample = 0;
        if (TrackTimeToSampleChunk(&t, target * 1000, &chunk, &sample) == MediaStatus::DEMUX_OK) {
            t.chunk = chunk;
            t.sample = sample;
            t.endSent = false;
        }
    }
    m_Time = uint64_t(Mp4MulDiv(target, int64_t(m_MovieTimescale), 1000));
    m_pClock->NextSession();
}

int DemuxMp4::Demux()
{
    if (!m_pStream)
        return MediaStatus::DEMUX_ERROR;
    MP4_UpdateSeekpoint();
    const int64_t target = Mp4MulDiv(int64_t(m_Time), 1000000, int64_t(m_MovieTimescale));
    const uint32_t flags = GetDemuxFlags();
    const bool noAudio = flags & (DMX_STEP | DMX_TRICK);
    bool tookPart = false;
    for (;;) {
        Mp4Track* picked = nullptr;
        int64_t pickedDts = 0;
        tookPart = false;
        for (Mp4Track& t : m_Tracks) {
            if (!(t.flags & Mp4Track::USABLE) || !t.es || t.sample >= t.sampleCount)
                continue;
            if (noAudio && t.format.category == AUDIO_ES)
                continue;
            tookPart = true;
            t.nextPos = MP4_TrackSamplePos(t);
            const int64_t dts = MP4_TrackDts(t);
            if (dts < target && (!picked || dts < pickedDts)) {
                picked = &t;
                pickedDts = dts;
            }
        }
        if (!picked)
            break;
        const int rc = DemuxData(picked);
        if (rc == MediaStatus::DEMUX_ERROR)
            return rc;
        if (rc != MediaStatus::DEMUX_OK || MP4_TrackNextSample(picked) != MediaStatus::DEMUX_OK) {
            // A track that cannot go on is at its end.
            picked->sample = std::max(picked->sample, picked->sampleCount);
            continue;
        }
        if (MP4_TrackDts(*picked) >= target)
            break;
        // A seek asked for meanwhile: every further sample of the old place would wait for
        // room in the full queue (a picture's time each) only to be dropped by the decoder.
        if (GetDemuxFlags() & DMX_SEEK)
            break;
    }
    SendEndMarkers();
    m_SentAll = !tookPart;
    int result = MediaStatus::DEMUX_OK;
    if ((!tookPart || m_pStream->IsEnd()) && LastPictureShown(m_LastVideoFrameNo)) {
        if (m_Damaged || SourceFailed()) {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR,
                     "Quit Demux thread: the file could not be read whole");
            result = MediaStatus::DEMUX_ERROR;
        } else {
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_ERROR, "Quit Demux thread due to EOF Detected");
            result = MediaStatus::DEMUX_EOF;
        }
    }
    auto* video = m_pRegistry ? dynamic_cast<DecoderBase*>(m_pRegistry->GetModule(MOD_DECODER_VIDEO)) : nullptr;
    if (!video || !video->IsStepPending())
        ClearDemuxFlags(DMX_STEP | DMX_STEP2);
    return result;
}

void DemuxMp4::SendEndMarkers()
{
    for (Mp4Track& t : m_Tracks) {
        if (t.endSent || !t.es || t.format.category != VIDEO_ES || m_LastVideoFrameNo == 0)
            continue;
        if (t.sample < t.sampleCount && (t.flags & Mp4Track::USABLE))
            continue;
        // The end is reported once the last picture the decoder still holds was shown.
        if (SendEndMarker(t.es, &m_LastVideoFrameNo))
            t.endSent = true;
    }
}

void DemuxMp4::Decline()
{
    // The next demuxer tried reads the same stream from its start, not aborted.
    m_pStream->Seek(0);
    m_pStream = nullptr;
}

void DemuxMp4::FreeAll()
{
    for (Mp4Track& t : m_Tracks) {
        delete t.es;
        t.es = nullptr;
    }
    m_Tracks.clear();
    MP4_BoxFree(m_pRoot);
    m_pRoot = nullptr;
    m_pChapter = nullptr;
}

int DemuxMp4::ThreadStop()
{
    for (Mp4Track& t : m_Tracks) {
        if (t.es)
            t.es->GetQueue()->Abort(BlockFifo::CLOSING);
    }
    return DemuxBase::ThreadStop();
}

void DemuxMp4::ReleaseWaitingPut()
{
    for (Mp4Track& t : m_Tracks) {
        if (t.es)
            t.es->GetQueue()->ReleaseWaitingPut();
    }
}

int DemuxMp4::StopDownstream()
{
    for (Mp4Track& t : m_Tracks)
        InterruptStreams({t.es});
    return MediaStatus::THREAD_OK;
}

int DemuxMp4::Close()
{
    if (m_pStream)
        m_pStream->Abort();
    ThreadStop();
    ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "freeing all memory");
    FreeAll();
    ClearReady();
    return MediaStatus::DEMUX_OK;
}
