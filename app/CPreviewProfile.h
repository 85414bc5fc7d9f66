#pragma once

class QWebEngineProfile;

// The browser profile of every preview: off the record, so that nothing of the pages
// the author tries lands on disk, and answering the browser test of Relative menus as
// the embedded browser of the Windows designer did, so that their submenus show.
class CPreviewProfile {
public:
    // Made on first use, owned by the application object.
    static QWebEngineProfile* Instance();

    // The script put into every local page before its own scripts run.
    static const char* BrowserNameScript();
};
