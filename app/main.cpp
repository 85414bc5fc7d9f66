#include <csignal>

#include "app/CGuardedApplication.h"
#include "app/CPreviewScheme.h"
#include "app/CQVApp.h"

int main(int argc, char** argv) {
    // Past a file-size limit a save then fails with EFBIG and says so, instead of the
    // signal ending the designer with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    CPreviewScheme::Register();
    CGuardedApplication app(argc, argv);
    CQVApp designer;
    return designer.Run(app);
}
