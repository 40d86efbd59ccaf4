#!/usr/bin/python3
"""Makes the demo site's clips (build/demo-media, as the demo server would on its first start).

The test command runs this first, beside the other tests, so that the end-to-end start of
the demo site (test_start_screens, which runs alone) finds its clips made. Without ffmpeg it
makes nothing and leaves the decision to that test, which then skips or fails as it must.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

if shutil.which("ffmpeg") is None:
    print("demo media: ffmpeg not found, no clips made")
    sys.exit(0)

from demo import DEFAULT_CACHE, clips  # noqa: E402

clips.prepare(os.environ.get("TARN_DEMO_CACHE", DEFAULT_CACHE), short=False, log=sys.stdout)
