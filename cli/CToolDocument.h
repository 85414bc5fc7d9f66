#pragma once
#include <memory>
#include <string>

#include "document/CQVDoc.h"
#include "platform/CProfile.h"

class IUserInterface;

// A document as qvrn uses it: the user's profile read but never written, the styles
// folder of the program (or the one given with --styles), and no preview.
class CToolDocument {
public:
    CToolDocument(IUserInterface& ui, const std::string& stylesDir = {});

    CQVDoc& Doc() { return *m_doc; }

    // OUT with the designer's extension rule: ext (".js") is added when it has none.
    static std::string WithExtension(const std::string& path, const std::string& ext);

private:
    CProfile m_profile;
    std::unique_ptr<CQVDoc> m_doc;
};
