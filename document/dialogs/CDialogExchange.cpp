/*
 * Looks up a control by its key and reads its value as a flag, number or text, with a missing
 * control or an unsuitable kind giving an empty result instead of an error.
 */
#include "document/dialogs/CDialogExchange.h"

#include "platform/CTranslation.h"

std::string CDialogExchange::WrongKindMessage(int controlId) {
    return CTranslation::Fill(QV_TR("Core", "Неверное значение для элемента %1."), {std::to_string(controlId)});
}

std::optional<bool> CDialogExchange::Flag(const CControlValues& shown, int controlId) {
    auto it = shown.find(Key(controlId));
    if (it == shown.end()) return std::nullopt;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    if (const long long* n = std::get_if<long long>(&it->second)) return *n != 0;
    // Text is not parsed, so even "1" counts as no flag.
    return std::nullopt;
}

// Unlike CDataExchange::ReadInteger, this does not read digits out of a text.
std::optional<long long> CDialogExchange::Number(const CControlValues& shown, int controlId) {
    auto it = shown.find(Key(controlId));
    if (it == shown.end()) return std::nullopt;
    if (const long long* n = std::get_if<long long>(&it->second)) return *n;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return std::nullopt;
}

std::string CDialogExchange::TextOf(const CControlValues& shown, int controlId) {
    auto it = shown.find(Key(controlId));
    if (it == shown.end()) return {};
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    if (const long long* n = std::get_if<long long>(&it->second)) return std::to_string(*n);
    // A flag has no text form here and reads as empty.
    return {};
}
