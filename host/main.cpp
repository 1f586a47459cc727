// The desktop host: hands the command-line arguments to the app library.
#include "ui/shell/app_entry.hpp"

int main(int argc, char** argv) { return tallyriseAppMain(argc, argv); }
