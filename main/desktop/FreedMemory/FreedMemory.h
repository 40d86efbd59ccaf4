#pragma once

// Hands the pages the C library's allocator keeps free back to the system. A session of
// many live cells runs over a hundred threads, and glibc gives busy threads arenas of
// their own (up to eight per core); what a logout frees stays in those arenas, resident,
// until something asks for it back. The same holds for what closed app windows free: the
// next windows reuse only part of it, and a desktop whose windows come and go grows its
// resident memory window by window. Runs on a pool thread: walking the arenas takes a
// while and must not hold the GUI. `after` names the occasion in the log. Without glibc it
// does nothing.
void ReleaseFreedMemory(const char* after);

// Serves blocks of 1 MB and more (decoded pictures, their conversions) from mappings of
// their own, which go back to the system when freed. glibc otherwise raises that limit to
// the largest block freed so far, after which pictures come from the arenas, and what the
// cells of a closed layout or a logged-out session leave there stays resident. Called once
// at the program's start; a limit given in MALLOC_MMAP_THRESHOLD_ or GLIBC_TUNABLES is left
// as it is. Returns whether it set the limit.
bool KeepLargeBlocksOutOfTheArenas();

// Frees small blocks into the allocator's ordinary bins as they are freed, instead of keeping
// them in glibc's fast lists until the next large request merges every one at once. A big
// site's windows free millions of small blocks (a device tree of 100,000 cameras, a reply's
// parsed rows), most of them on pool threads; the GUI thread's next large allocation then
// spent half a second merging the lot, at a moment nobody chose (closing the e-map editor).
// Called once at the program's start; a limit given in GLIBC_TUNABLES stands. Returns
// whether it set it.
bool FreeSmallBlocksAsTheyGo();
