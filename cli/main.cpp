#include <csignal>

#include "cli/CQvrnTool.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with EFBIG, reported like any failed write,
    // instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    return CQvrnTool::Main(argc, argv);
}
