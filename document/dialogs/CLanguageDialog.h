/*
 * Keeps the two choices for generated pages as list indexes, with public tables and counts giving
 * the texts to choose from. The initial zeros stand for the default character set and no DOCTYPE.
 */
#pragma once
#include "platform/CTranslation.h"
#include <cstdint>

#include "document/dialogs/CDataExchangeModel.h"

// "Язык Меню": the character set and the DOCTYPE of the generated pages.
class CLanguageDialog : public CDataExchangeModel {
public:
    int TemplateId() const override;
    std::string Caption() const override { return QV_TR("Core", "Язык Меню"); }

    static constexpr int kCharsetCount = 8;
    static const char* const kCharsets[kCharsetCount];
    static constexpr int kDocTypeCount = 2;
    static const char* const kDocTypes[kDocTypeCount];

    int32_t m_nCharset = 0;
    int32_t m_nDocType = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
