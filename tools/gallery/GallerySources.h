#pragma once

class UlvoWindow;

// A window of source list panels on a central-management host, filled from the source
// tree fixture replies: the mode menu open on its server list, one recording server
// chosen with a search, the add/delete list of layouts, and a search that finds nothing.
UlvoWindow* BuildSourceGallery();
