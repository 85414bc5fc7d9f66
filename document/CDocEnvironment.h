#pragma once
#include <string>

class IUserInterface;
class CProfile;

// What a document needs from the program around it: the user interface for its
// dialogs and messages, the profile, and the folders beside the program.
struct CDocEnvironment {
    IUserInterface* ui = nullptr;
    CProfile* profile = nullptr;
    std::string stylesDir;    // decoration pictures and rulers.gif, ends with '/'
    std::string examplesDir;  // sample projects, ends with '/'
};
