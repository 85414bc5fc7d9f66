/*
 * Plays the user's part in a scripted run: message boxes and dialogs take their replies from the
 * front of one queue, and what is shown inside a step is appended to a JSON array. BeginStep fills
 * the queue and EndStep hands the array over, so a step's boxes and dialogs must come between the
 * two. A reply of the wrong kind stays at the front for whatever opens next. Dialog replies pass
 * through FromJson into control values before CDialogRetry tries them on the model.
 */
#include "cli/CScriptedUserInterface.h"

#include "platform/CDialogRetry.h"
#include "platform/CTranslation.h"

#include <cmath>
#include <ostream>

#include "model/CProjectJson.h"
#include "cli/CToolIo.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// The reply when the script gives none that fits. It is the declining button where there is one,
// so a missing answer never confirms a question; MB_YESNOCANCEL gives IDNO, not IDCANCEL.
int DefaultButton(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL: return IDNO;
        case MB_OKCANCEL: return IDCANCEL;
        default: return IDOK;
    }
}

bool BoxHasButton(unsigned type, int button) {
    switch (type & MB_TYPEMASK) {
        case MB_YESNO: return button == IDYES || button == IDNO;
        case MB_YESNOCANCEL: return button == IDYES || button == IDNO || button == IDCANCEL;
        case MB_OKCANCEL: return button == IDOK || button == IDCANCEL;
        default: return button == IDOK;
    }
}

// Names match in lower case only. 0 is no button's id, so BoxHasButton turns an unknown name down
// for every box type.
int ButtonByName(const std::string& name) {
    if (name == "yes") return IDYES;
    if (name == "no") return IDNO;
    if (name == "ok") return IDOK;
    if (name == "cancel") return IDCANCEL;
    return 0;
}

// The key alone decides: {"button": 5} still counts as a message box answer and is used up by
// MessageBox.
bool IsButtonAnswer(const json& v) { return v.is_object() && v.contains("button"); }

// The caption of the platform's validation messages is the application title.
}  // namespace

const char* CScriptedUserInterface::ButtonsName(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return "okcancel";
        case MB_YESNOCANCEL: return "yesnocancel";
        case MB_YESNO: return "yesno";
        default: return "ok";
    }
}

const char* CScriptedUserInterface::IconName(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR: return "error";
        case MB_ICONQUESTION: return "question";
        case MB_ICONEXCLAMATION: return "exclamation";
        case MB_ICONINFORMATION: return "information";
        default: return "none";
    }
}

// The answers are copied, so the caller's JSON need not outlive the call. Leftovers of an earlier
// step are dropped, and a value that is not an array counts as no answers.
void CScriptedUserInterface::BeginStep(const json* answers) {
    m_inStep = true;
    m_answers.clear();
    m_shown = ordered_json::array();
    if (answers && answers->is_array())
        for (const json& a : *answers) m_answers.push_back(a);
}

// Unused answers are discarded here, so AnswersLeft has to be asked before this call.
ordered_json CScriptedUserInterface::EndStep() {
    m_inStep = false;
    m_answers.clear();
    ordered_json shown = std::move(m_shown);
    m_shown = ordered_json::array();
    return shown;
}

int CScriptedUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    // Outside a step nothing is recorded and no answer is used.
    if (!m_inStep) {
        m_err << "qvrn: " << text << "\n";
        return DefaultButton(type);
    }
    ordered_json shown = ordered_json::object();
    shown["kind"] = "message";
    shown["text"] = CProjectJson::TextToJson(text);
    shown["caption"] = CProjectJson::TextToJson(caption);
    shown["buttons"] = ButtonsName(type);
    shown["icon"] = IconName(type);
    // Recorded before the answer is looked at, so a box that falls back to its default button is
    // listed too.
    m_shown.push_back(std::move(shown));
    if (m_answers.empty() || !IsButtonAnswer(m_answers.front())) return DefaultButton(type);
    // A reference into the front element: the name must be read out before pop_front destroys it.
    const json& button = m_answers.front().at("button");
    const int answer = button.is_string() ? ButtonByName(button.get<std::string>()) : 0;
    m_answers.pop_front();
    // The unfit answer is already used up. For example, "ok" given to an MB_YESNO box prints the
    // note and returns IDNO, and the next box starts with the following answer.
    if (!BoxHasButton(type, answer)) {
        m_err << "qvrn: "
              << CTranslation::Fill(QV_TR("Core", "у окна сообщения «%1» нет такой кнопки; оно получает кнопку по умолчанию"),
                                    {text})
              << "\n";
        return DefaultButton(type);
    }
    return answer;
}

void CScriptedUserInterface::ShowFileError(const CFileException& e, const std::string& caption) {
    CToolIo::PrintFileError("run", e, m_err);
    // In a step the script sees the designer's message box as the designer shows it.
    if (m_inStep) IUserInterface::ShowFileError(e, caption);
}

bool CScriptedUserInterface::DoModal(CDialogModel& model) {
    // The values as they stood on opening. They are recorded once, ahead of the loop, so a refused
    // answer adds no second dialog entry.
    const CControlValues opened = model.GetControls();
    if (m_inStep) {
        ordered_json shown = ordered_json::object();
        shown["kind"] = "dialog";
        shown["id"] = model.TemplateId();
        shown["caption"] = CProjectJson::TextToJson(model.Caption());
        shown["values"] = ToJson(opened);
        m_shown.push_back(std::move(shown));
    }
    for (;;) {
        // A button answer is left in the queue for the message box it belongs to.
        if (m_answers.empty() || IsButtonAnswer(m_answers.front())) return false;
        const json answer = std::move(m_answers.front());
        m_answers.pop_front();
        const auto ok = answer.find("ok");
        // A missing "ok" confirms the dialog. Anything but true, even 1 or "true", cancels it.
        if (ok != answer.end() && !(ok->is_boolean() && ok->get<bool>())) return false;
        // Fresh in each round, so no value of a refused answer leaks into the next one.
        CControlValues values;
        std::string error;
        if (!FromJson(answer, model.GetControls(), values, error)) {
            // This box draws on the same queue. With {"w": 1.5}, {"button": "ok"}, {"w": 2} the
            // first answer fails, the box takes the second and the loop goes on with the third.
            MessageBox(error, CDialogRetry::kCaption, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        if (!CDialogRetry::Confirm(model, values, *this)) return true;
    }
}

std::optional<long long> CScriptedUserInterface::WholeNumber(const json& value) {
    // Tested first because is_number_integer is also true for unsigned numbers, and a value above
    // INT64_MAX would turn negative in the cast.
    if (value.is_number_unsigned()) {
        const auto u = value.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(INT64_MAX)) return std::nullopt;
        return static_cast<long long>(u);
    }
    if (value.is_number_integer()) return value.get<long long>();
    if (!value.is_number_float()) return std::nullopt;
    // 1e3 and 2.0 are whole numbers written another way.
    const double d = value.get<double>();
    // The bound lies just under 2^63 (about 9.22e18), which keeps the cast defined. 1e3 gives
    // 1000; 1.5 is refused as its floor is 1; NaN fails the first test and infinity the second.
    if (std::floor(d) != d || std::fabs(d) >= 9.2e18) return std::nullopt;
    return static_cast<long long>(d);
}

ordered_json CScriptedUserInterface::ToJson(const CControlValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const long long* n = std::get_if<long long>(&value)) return *n;
    if (const std::string* s = std::get_if<std::string>(&value)) return CProjectJson::TextToJson(*s);
    return CProjectJson::FontToJson(std::get<LOGFONT>(value));
}

ordered_json CScriptedUserInterface::ToJson(const CControlValues& values) {
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : values) object[key] = ToJson(value);
    return object;
}

// Values are stored as the keys are walked, so after a false return the map may hold part of the
// answer and must be dropped.
bool CScriptedUserInterface::FromJson(const json& answer, const CControlValues& shown, CControlValues& values,
                                      std::string& error) {
    try {
        for (auto it = answer.begin(); it != answer.end(); ++it) {
            const std::string& key = it.key();
            const json& value = it.value();
            if (key == "ok") continue;
            const auto opened = shown.find(key);
            // Set only when the dialog shows a font under this key. It decides whether an object
            // is read as a font or as a text.
            const LOGFONT* shownFont =
                opened == shown.end() ? nullptr : std::get_if<LOGFONT>(&opened->second);
            if (value.is_boolean()) {
                values[key] = value.get<bool>();
            } else if (value.is_string() && key == "color") {
                values[key] = static_cast<long long>(CProjectJson::ColorFromJson(value, key));
            } else if (value.is_string() && key == "path") {
                // A file name is the file system's, never a project text.
                values[key] = value.get<std::string>();
            } else if (value.is_string()) {
                values[key] = CProjectJson::TextFromJson(value, key);
            } else if (value.is_number()) {
                const std::optional<long long> n = WholeNumber(value);
                if (!n) {
                    error = CTranslation::Fill(QV_TR("Core", "Значение %1 не является целым числом."), {key});
                    return false;
                }
                values[key] = *n;
            } else if (value.is_object() && shownFont) {
                // The font's numbers are whole numbers in any spelling, as every other number here.
                json members = value;
                // Replaces members in place: 12.0 becomes 12, while 12.5 stays a float for
                // FontFromJson to judge.
                for (auto& member : members)
                    if (member.is_number_float())
                        if (const std::optional<long long> n = WholeNumber(member)) member = *n;
                // Starts from the shown font so that an answer can name just the members it
                // changes.
                LOGFONT font = *shownFont;
                CProjectJson::FontFromJson(members, font, key);
                values[key] = font;
            } else if (value.is_object()) {
                // A text that is not UTF-8, in the form the dialog showed it.
                values[key] = CProjectJson::TextFromJson(value, key);
            } else {
                // Null and arrays end up here.
                error = CTranslation::Fill(QV_TR("Core", "У значения %1 нет вида, которым можно ответить."), {key});
                return false;
            }
        }
    } catch (const CProjectJson::Error& e) {
        error = e.what();
        return false;
    }
    return true;
}
