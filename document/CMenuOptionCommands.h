/*
 * Bound to one document by reference, so it cannot be reseated.
 */
#pragma once

class CQVDoc;
class CCommandTable;

class CMenuOptionCommands {
public:
    explicit CMenuOptionCommands(CQVDoc& doc);
    void Register(CCommandTable& table);

private:
    CQVDoc& m_doc;
};
