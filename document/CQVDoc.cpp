/*
 * Ties a document to its command classes: the constructor builds them on the document, then has
 * each enter its handlers in the one command table. The tree's own edits are handed straight to
 * the item commands.
 */
#include "document/CQVDoc.h"

#include "document/commands/CClipboardCommands.h"
#include "document/commands/CExportCommands.h"
#include "document/commands/CItemCommands.h"
#include "document/commands/CMenuOptionCommands.h"
#include "document/commands/CModernCommands.h"
#include "document/commands/CMoveCommands.h"
#include "document/commands/CStyleCommands.h"

// The move commands are given the clipboard commands, so those must exist first. The order of the
// members in the class decides this, not the order of this list.
CQVDoc::CQVDoc(CDocEnvironment env)
    : CDocumentCore(std::move(env)),
      m_itemCommands(std::make_unique<CItemCommands>(*this)),
      m_styleCommands(std::make_unique<CStyleCommands>(*this)),
      m_menuOptionCommands(std::make_unique<CMenuOptionCommands>(*this)),
      m_exportCommands(std::make_unique<CExportCommands>(*this)),
      m_clipboardCommands(std::make_unique<CClipboardCommands>(*this)),
      m_moveCommands(std::make_unique<CMoveCommands>(*this, *m_clipboardCommands)) {
    CCommandTable& table = Commands();
    m_itemCommands->Register(table);
    m_styleCommands->Register(table);
    m_menuOptionCommands->Register(table);
    m_exportCommands->Register(table);
    m_clipboardCommands->Register(table);
    m_moveCommands->Register(table);
    CModernCommands::Register(*this, table);
}

// Defined here because deleting through the unique_ptr members needs the complete command classes,
// which the header only declares.
CQVDoc::~CQVDoc() = default;

CMenuItem* CQVDoc::InsertNewItem(CMenuItem* after) { return m_itemCommands->InsertNewItem(after); }

bool CQVDoc::MoveItem(CMenuItem* item, CMenuItem* before) { return m_itemCommands->MoveDraggedItem(item, before); }

void CQVDoc::RenameItem(CMenuItem* item, const std::string& text, IDocumentView* sender) {
    m_itemCommands->RenameItem(item, text, sender);
}

CMenuItem* CQVDoc::CreateItemFromPlaceholder(CMenuItem* parent, const std::string& text, IDocumentView* sender) {
    return m_itemCommands->CreateItemFromPlaceholder(parent, text, sender);
}
