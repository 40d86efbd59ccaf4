#pragma once

// The windows of the live view's own libraries that its tiles and alerts open: the alert
// management window of a live-view window, a tile's clip download window and the pop-up
// previews of cameras in alert. Installed with the main window, taken out with it. GUI thread.
void InstallLiveviewWindowOpeners();
void RemoveLiveviewWindowOpeners();
