/*
 * Words the refusal by control number: 1001 gives "Invalid value for control 1001."
 */
#include "document/CDialogExchange.h"

std::string CDialogExchange::WrongKindMessage(int controlId) {
    return "Invalid value for control " + std::to_string(controlId) + ".";
}
