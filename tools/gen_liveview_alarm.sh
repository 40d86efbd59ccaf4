#!/bin/sh
# Writes the live view's alarm sound, resources/Liveview/audio/tqalarm.wav: a 1 kHz tone of
# 4218 frames (about 0.53 s) of 16-bit PCM, 2 channels, 8000 Hz, the audio mixer's own
# format, as a plain RIFF WAVE file (no metadata chunks). Run once; the file is committed.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=1000:sample_rate=8000:duration=1" \
  -af "atrim=end_sample=4218,volume=0.5" -ac 2 -ar 8000 -c:a pcm_s16le \
  -fflags +bitexact -flags:a +bitexact -map_metadata -1 "$top/resources/Liveview/audio/tqalarm.wav"
