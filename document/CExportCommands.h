/*
 * The reference member ties each object to one document for life.
 */
#pragma once

class CQVDoc;
class CCommandTable;

class CExportCommands {
public:
    explicit CExportCommands(CQVDoc& doc);
    void Register(CCommandTable& table);

private:
    CQVDoc& m_doc;
};
