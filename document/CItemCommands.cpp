/*
 * Binds to its document by reference, so the document must outlive it.
 */
#include "document/CItemCommands.h"

#include "document/CQVDoc.h"

CItemCommands::CItemCommands(CQVDoc& doc) : m_doc(doc) {}

void CItemCommands::Register(CCommandTable& table) { (void)table; (void)m_doc; }
