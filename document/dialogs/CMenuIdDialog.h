#pragma once
#include "platform/CTranslation.h"
#include <optional>
#include <string>

#include "document/dialogs/CDataExchangeModel.h"

// "ID (номер) Меню": the suffix that keeps the identifiers of several menus on one
// page apart. Empty is taken; anything but ASCII letters, digits and "_" is refused,
// as the ID ends every function, variable and element name of the script. IDs read
// from project files never pass through here and are kept as they are.
class CMenuIdDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "ID (номер) Меню"); }
    std::optional<std::string> SetControls(const CControlValues& values) override;

    // Whether id may end a script identifier.
    static bool IsValidId(const std::string& id);

    static const char* const kNote;
    static const char* const kBadIdMessage;

    std::string m_strMenuId;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
