/*
 * Stores the document by reference, so the document must live longer.
 */
#include "document/CStyleCommands.h"

#include "document/CQVDoc.h"

CStyleCommands::CStyleCommands(CQVDoc& doc) : m_doc(doc) {}

void CStyleCommands::Register(CCommandTable& table) { (void)table; (void)m_doc; }
