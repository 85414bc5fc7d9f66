#pragma once
#include <string>

#include "document/CExchangeDialog.h"

// "ID (номер) Меню": the suffix that keeps the identifiers of several menus on one
// page apart. Taken as typed, even when empty.
class CMenuIdDialog : public CExchangeDialog {
public:
    int TemplateId() const override;
    std::string Caption() const override { return "ID (номер) Меню"; }

    static const char* const kNote;

    std::string m_strMenuId;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
