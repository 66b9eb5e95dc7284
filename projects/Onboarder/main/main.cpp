/*
 * Hands the command line to ToolMain and returns its exit status.
 */
#include "setup.h"

int main(int argc, char **argv) { return onboarder::ToolMain(argc, argv); }
