#pragma once

class BenchTestServer;
class UlvoSignalProbe;

// The desktop's own replies and pushes at a big site's size, families of bench_big_replies,
// each measured for the GUI thread's longest gap and the longest a SIGTERM waited for it, beside
// a plain parse (or a plain loop) of the same in the same run:
// - "taskqueue": a task-queue List reply of 10,000 and of 100,000 messages, polled twice with the
//   Messages column open (panels built, the second poll's gap);
// - "desktop": the desktop document with 1,000, 10,000 and 100,000 shortcuts, loaded as at login
//   (the icons shown; the largest is refused as it arrives and the defaults serve);
// - "desktopgroups": the desktop document of 100 groups of 199 shortcuts (20,000 in all, the
//   whole document's bound), and of 2,500 and of 10,000 groups of 200 (each list within its
//   bound, 502,500 and 2,010,000 shortcuts in all), loaded, then closed as at a logout (its last
//   save, whose answer the logout waits for) and its window manager deleted;
// - "doorbell": 10,000 door-bell calls at 1,000 a second at distinct intercoms of a 20,000-camera
//   site, beside one call (pop-ups, snapshot and sound requests the server saw).
// - "longtext": a task-queue message whose logKey is 63 MB, polled into the open Messages
//   column, beside a message panel made of the uncut text (what reading it whole cost);
// - "hugeicons": 32 e-map shortcut icons whose map is a PNG of 4,096 and of 16,384 pixels a side,
//   beside plain decodes of the same pictures at their size on the pool at once (the peak
//   memory of the decodes under way).
// Need a desktop host, a login record pointing at the server and `sigterms` on the SIGTERM road.
void RunTaskQueueMessages(BenchTestServer& server, UlvoSignalProbe& sigterms);
void RunLongTextMessage(BenchTestServer& server, UlvoSignalProbe& sigterms);
void RunHugeIcons(BenchTestServer& server, UlvoSignalProbe& sigterms);
void RunDesktopDocuments(BenchTestServer& server, UlvoSignalProbe& sigterms);
void RunGroupedDesktopDocuments(BenchTestServer& server, UlvoSignalProbe& sigterms);
void RunDoorBellStorm(BenchTestServer& server, UlvoSignalProbe& sigterms);
