/*
 * Binds to its document by reference, so the document must outlive it.
 */
#include "document/CExportCommands.h"

#include "document/CQVDoc.h"

CExportCommands::CExportCommands(CQVDoc& doc) : m_doc(doc) {}

void CExportCommands::Register(CCommandTable& table) { (void)table; (void)m_doc; }
