#include "cli/CScriptedUserInterface.h"

#include <cstring>
#include <ostream>

namespace {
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

int ButtonByName(const std::string& name) {
    if (name == "yes") return IDYES;
    if (name == "no") return IDNO;
    if (name == "ok") return IDOK;
    if (name == "cancel") return IDCANCEL;
    return 0;
}

bool IsButtonAnswer(const CScriptValue& v) { return v.IsObject() && v.Find("button"); }

// The caption of the platform's validation messages is the application title.
constexpr const char* kValidationCaption = "Quorvane";

struct FontField {
    const char* key;
    void* (*member)(LOGFONT&);
    int bytes;  // 4 for the numbers, 1 for the bytes
};
#define QV_FONT_FIELD(key, m, n) {key, [](LOGFONT& f) -> void* { return &f.m; }, n}
const FontField kFontFields[] = {
    QV_FONT_FIELD("Height", lfHeight, 4),         QV_FONT_FIELD("Width", lfWidth, 4),
    QV_FONT_FIELD("Escapement", lfEscapement, 4), QV_FONT_FIELD("Orientation", lfOrientation, 4),
    QV_FONT_FIELD("Weight", lfWeight, 4),         QV_FONT_FIELD("Italic", lfItalic, 1),
    QV_FONT_FIELD("Underline", lfUnderline, 1),   QV_FONT_FIELD("StrikeOut", lfStrikeOut, 1),
    QV_FONT_FIELD("CharSet", lfCharSet, 1),       QV_FONT_FIELD("OutPrecision", lfOutPrecision, 1),
    QV_FONT_FIELD("ClipPrecision", lfClipPrecision, 1), QV_FONT_FIELD("Quality", lfQuality, 1),
    QV_FONT_FIELD("PitchAndFamily", lfPitchAndFamily, 1),
};
#undef QV_FONT_FIELD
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

void CScriptedUserInterface::BeginStep(const CScriptValue* answers) {
    m_inStep = true;
    m_answers.clear();
    m_shown = CScriptValue::MakeArray();
    if (answers && answers->IsArray())
        for (const CScriptValue& a : answers->Items()) m_answers.push_back(a);
}

CScriptValue CScriptedUserInterface::EndStep() {
    m_inStep = false;
    m_answers.clear();
    CScriptValue shown = std::move(m_shown);
    m_shown = CScriptValue::MakeArray();
    return shown;
}

int CScriptedUserInterface::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    if (!m_inStep) {
        m_err << "qvrn: " << text << "\n";
        return DefaultButton(type);
    }
    CScriptValue shown = CScriptValue::MakeObject();
    shown.Set("kind", CScriptValue::MakeString("message"));
    shown.Set("text", CScriptValue::MakeString(text));
    shown.Set("caption", CScriptValue::MakeString(caption));
    shown.Set("buttons", CScriptValue::MakeString(ButtonsName(type)));
    shown.Set("icon", CScriptValue::MakeString(IconName(type)));
    m_shown.Append(std::move(shown));
    if (m_answers.empty() || !IsButtonAnswer(m_answers.front())) return DefaultButton(type);
    const CScriptValue* button = m_answers.front().Find("button");
    const int answer = button->IsString() ? ButtonByName(button->AsString()) : 0;
    m_answers.pop_front();
    if (!BoxHasButton(type, answer)) {
        m_err << "qvrn: the message box \"" << text << "\" has no such button; it gets its default\n";
        return DefaultButton(type);
    }
    return answer;
}

bool CScriptedUserInterface::DoModal(CDialogModel& model) {
    const CControlValues opened = model.GetControls();
    if (m_inStep) {
        CScriptValue shown = CScriptValue::MakeObject();
        shown.Set("kind", CScriptValue::MakeString("dialog"));
        shown.Set("id", CScriptValue::MakeNumber(model.TemplateId()));
        shown.Set("caption", CScriptValue::MakeString(model.Caption()));
        shown.Set("values", ToJson(opened));
        m_shown.Append(std::move(shown));
    }
    for (;;) {
        if (m_answers.empty() || IsButtonAnswer(m_answers.front())) return false;
        const CScriptValue answer = m_answers.front();
        m_answers.pop_front();
        const CScriptValue* ok = answer.Find("ok");
        if (ok && !(ok->IsBool() && ok->AsBool())) return false;
        CControlValues values;
        std::string error;
        std::optional<std::string> refused;
        if (!FromJson(answer, model.GetControls(), values, error)) refused = error;
        else refused = model.SetControls(values);
        if (!refused) return true;
        // An empty refusal is an OK button that cannot be pressed: nothing to show.
        if (!refused->empty()) MessageBox(*refused, kValidationCaption, MB_OK | MB_ICONEXCLAMATION);
    }
}

CScriptValue CScriptedUserInterface::FontToJson(const LOGFONT& font) {
    CScriptValue object = CScriptValue::MakeObject();
    LOGFONT copy = font;
    for (const FontField& f : kFontFields) {
        const void* p = f.member(copy);
        const long long v = f.bytes == 4 ? *static_cast<const int32_t*>(p) : *static_cast<const uint8_t*>(p);
        object.Set(f.key, CScriptValue::MakeNumber(static_cast<double>(v)));
    }
    object.Set("FaceName", CScriptValue::MakeString(std::string(font.lfFaceName, strnlen(font.lfFaceName, 32))));
    return object;
}

bool CScriptedUserInterface::FontFromJson(const CScriptValue& object, LOGFONT& font, std::string& error) {
    LOGFONT result = font;
    for (const auto& [key, value] : object.Members()) {
        if (key == "FaceName") {
            if (!value.IsString() || value.AsString().size() > 31) {
                error = "font key FaceName must be a text of at most 31 bytes";
                return false;
            }
            std::memset(result.lfFaceName, 0, sizeof result.lfFaceName);
            std::memcpy(result.lfFaceName, value.AsString().data(), value.AsString().size());
            continue;
        }
        const FontField* field = nullptr;
        for (const FontField& f : kFontFields)
            if (key == f.key) field = &f;
        if (!field) {
            error = "unknown font key " + key;
            return false;
        }
        const long long low = field->bytes == 4 ? INT32_MIN : 0;
        const long long high = field->bytes == 4 ? INT32_MAX : 255;
        if (!value.IsInteger() || value.AsInteger() < low || value.AsInteger() > high) {
            error = "font key " + key + " must be a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high);
            return false;
        }
        void* p = field->member(result);
        if (field->bytes == 4) *static_cast<int32_t*>(p) = static_cast<int32_t>(value.AsInteger());
        else *static_cast<uint8_t*>(p) = static_cast<uint8_t>(value.AsInteger());
    }
    font = result;
    return true;
}

CScriptValue CScriptedUserInterface::ToJson(const CControlValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return CScriptValue::MakeBool(*b);
    if (const long long* n = std::get_if<long long>(&value)) return CScriptValue::MakeNumber(static_cast<double>(*n));
    if (const std::string* s = std::get_if<std::string>(&value)) return CScriptValue::MakeString(*s);
    return FontToJson(std::get<LOGFONT>(value));
}

CScriptValue CScriptedUserInterface::ToJson(const CControlValues& values) {
    CScriptValue object = CScriptValue::MakeObject();
    for (const auto& [key, value] : values) object.Set(key, ToJson(value));
    return object;
}

bool CScriptedUserInterface::FromJson(const CScriptValue& answer, const CControlValues& shown,
                                      CControlValues& values, std::string& error) {
    for (const auto& [key, value] : answer.Members()) {
        if (key == "ok") continue;
        switch (value.GetKind()) {
            case CScriptValue::Bool: values[key] = value.AsBool(); break;
            case CScriptValue::String: values[key] = value.AsString(); break;
            case CScriptValue::Number:
                if (!value.IsInteger()) {
                    error = "The value of " + key + " is not a whole number.";
                    return false;
                }
                values[key] = value.AsInteger();
                break;
            case CScriptValue::Object: {
                LOGFONT font;
                if (auto it = shown.find(key); it != shown.end())
                    if (const LOGFONT* f = std::get_if<LOGFONT>(&it->second)) font = *f;
                if (!FontFromJson(value, font, error)) return false;
                values[key] = font;
                break;
            }
            default: error = "The value of " + key + " has no usable kind."; return false;
        }
    }
    return true;
}
