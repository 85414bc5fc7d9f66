/*
 * Works on one document, given at construction and not owned.
 */
#pragma once

class CQVDoc;
class CCommandTable;

class CStyleCommands {
public:
    explicit CStyleCommands(CQVDoc& doc);
    void Register(CCommandTable& table);

private:
    CQVDoc& m_doc;
};
