#pragma once
#include <functional>
#include <memory>
#include <string>

class CMenuDef;
class IUserInterface;
class CProfile;

// What a document needs from the program around it: the user interface for its
// dialogs and messages, the profile, and the folders beside the program.
struct CDocEnvironment {
    IUserInterface* ui = nullptr;
    CProfile* profile = nullptr;
    std::string stylesDir;    // decoration pictures and rulers.gif, ends with '/'
    std::string examplesDir;  // sample projects, ends with '/'
    // When set, each document is given a user interface of its own, made for its menu
    // (the designer's shows the texts of that menu in its code page); else all share ui.
    std::function<std::unique_ptr<IUserInterface>(const CMenuDef& menu)> documentUi = {};
};
