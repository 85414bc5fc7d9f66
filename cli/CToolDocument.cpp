/*
 * Builds the document environment for command-line use and creates the document in it.
 */
#include "cli/CToolDocument.h"

#include "platform/CPathParts.h"
#include "platform/CProgramFolder.h"

// The document is given a pointer to m_profile, so that member must stay declared before m_doc:
// members are destroyed in reverse order.
CToolDocument::CToolDocument(IUserInterface& ui, const std::string& stylesDir) : m_profile(CProfile::DefaultPath()) {
    m_profile.SetReadOnly(true);
    CDocEnvironment env;
    env.ui = &ui;
    env.profile = &m_profile;
    env.stylesDir = stylesDir.empty() ? CProgramFolder::StylesDir() : stylesDir;
    if (env.stylesDir.back() != '/') env.stylesDir += '/';
    env.examplesDir = CProgramFolder::ExamplesDir();
    m_doc = std::make_unique<CQVDoc>(env);
    m_doc->SetHasPreview(false);
}

std::string CToolDocument::WithExtension(const std::string& path, const std::string& ext) {
    return CPathParts::Split(path).Extension.empty() ? path + ext : path;
}
