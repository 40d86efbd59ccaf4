#pragma once
#include <QByteArray>
#include <QList>

// The command sets the full camera editor queues, as data: each entry names a command class
// and the data source handed to its constructor (-1 for a command that takes none). The
// editor creates the commands from them, so the sets can be read and checked apart from the
// widgets they fill.
struct CamEditCmdSpec
{
    QByteArray name;
    int source = -1;
    bool operator==(const CamEditCmdSpec& other) const { return name == other.name && source == other.source; }
};
using CamEditCmdList = QList<CamEditCmdSpec>;

// What decides the set of a capability arrival.
struct ApplyCapFlags
{
    int mode = 2; // editor mode: 1 add, 2 edit, 3 batch add
    int capSource = 0;
    bool postSaveReload = false;
    bool firmwareChosen = false;
    bool keepPort = false;
    bool keepUserValues = false;
    bool forceCapRefetch = false;
    bool userDefinedSource = false;        // the user-defined capability source is current
    bool onvifOrUserDefinedVendor = false; // the vendor combo holds the ONVIF or "User" entry
};

namespace CamEditCmdLists {
CamEditCmdList ApplyCapInfo(const ApplyCapFlags& flags);
CamEditCmdList ApplySelectionInfo();
CamEditCmdList ApplyVendorInfo(bool editMode, int capSource);

// The pages of the full editor, in the order their initialisers are listed.
enum PAGE {
    PAGE_DEVICE,
    PAGE_VIDEO,
    PAGE_DEV_ADV,
    PAGE_RECORD,
    PAGE_STREAM_PROFILE,
    PAGE_SCHEDULE,
    PAGE_REC_ADV,
    PAGE_LIVEVIEW,
    PAGE_LIVEVIEW_ADV,
    PAGE_INTERCOM,
    PAGE_OPTIMIZATION,
    PAGE_OPTIMIZATION_ADV,
    PAGE_COUNT
};
// The set that fills one page once its widgets exist. `userDefinedAdd`: a camera is being
// added with the user-defined source current (the video page then keeps its format).
CamEditCmdList InitPage(int page, bool editMode, bool userDefinedAdd, int capSource, int ruleSource);
// The log line of a page's initialiser (with the two sources as %d).
const char* InitPageLog(int page);
} // namespace CamEditCmdLists
