/*
 * Passes the command line on and returns the tool's exit status.
 */
#include "cli/CQvrnTool.h"

int main(int argc, char** argv) { return CQvrnTool::Main(argc, argv); }
