/*
 * Keeps a reference to the document, which must outlive this object.
 */
#include "document/CMenuOptionCommands.h"

#include "document/CQVDoc.h"

CMenuOptionCommands::CMenuOptionCommands(CQVDoc& doc) : m_doc(doc) {}

void CMenuOptionCommands::Register(CCommandTable& table) { (void)table; (void)m_doc; }
