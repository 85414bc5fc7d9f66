/*
 * Creates the application object before the designer and returns Run's result.
 */
#include "app/CGuardedApplication.h"
#include "app/CQVApp.h"

int main(int argc, char** argv) {
    CGuardedApplication app(argc, argv);
    CQVApp designer;
    return designer.Run(app);
}
