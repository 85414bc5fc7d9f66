/*
 * Converts a menu to a JSON document and back, led by the field tables: the kind of a field picks
 * its conversion in FieldToJson and FieldFromJson, and items recurse through their "items" key.
 * Bytes that cannot be given as text travel as {"hex": "..."}. Reading passes the key path down as
 * where, so that Fail can name the place of a fault. The code page is state shared by the whole
 * file: a CodePageScope sets it, TextToJson and TextFromJson consult it, and so the scope has to
 * be alive while a conversion runs.
 */
#include "model/CProjectJson.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "model/CFieldTable.h"
#include "model/CMenuDef.h"
#include "platform/CCodePage.h"
#include "platform/CTranslation.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// Levels count from 0 at the top, so items may stand on levels 0, 1 and 2. ItemToJson stops before
// level 3 and ItemsFromJson refuses items there.
constexpr int kMaxLevels = 3;

// where is a key path such as items[0].items[2], built up by the callers as they descend.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw CProjectJson::Error(where + ": " + what);
}

// The place of a fault in the document as a whole, where a key path names none.
std::string Top() { return QV_TR("Core", "(весь документ)"); }

std::string UnknownKey(const std::string& key) { return CTranslation::Fill(QV_TR("Core", "неизвестный ключ «%1»"), {key}); }

// The high half of a byte comes first, the order HexBytes reads: 0x1F gives "1f".
std::string ToHex(const void* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of {"hex": "..."}; nullopt when j has another shape.
std::optional<std::string> HexBytes(const json& j, const std::string& where) {
    // A value that is no object is left to the caller, who words the message for what it expected.
    // An object is taken as meant to be hex, so any fault inside it is raised here.
    if (!j.is_object()) return std::nullopt;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "hex") Fail(where + "." + it.key(), QV_TR("Core", "неизвестный ключ"));
    auto hex = j.find("hex");
    if (hex == j.end() || !hex->is_string()) Fail(where, QV_TR("Core", "ожидается {\"hex\": \"...\"}"));
    const std::string& s = hex->get_ref<const std::string&>();
    // Refusing an odd count first keeps s[i + 1] inside the string in the loop below.
    if (s.size() % 2) Fail(where + ".hex", QV_TR("Core", "ожидается чётное число шестнадцатеричных цифр"));
    std::string bytes;
    for (size_t i = 0; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) Fail(where + ".hex", QV_TR("Core", "ожидаются шестнадцатеричные цифры"));
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return bytes;
}

std::string OutOfRange(const std::string& value, long long lo, long long hi) {
    return CTranslation::Fill(QV_TR("Core", "%1 вне диапазона %2..%3"), {value, std::to_string(lo), std::to_string(hi)});
}

// hi must not be negative and lo not above zero, because the unsigned branch tests hi alone. A
// number written as 1.0 is a floating-point value to the library and is refused.
long long IntegerIn(const json& j, const std::string& where, long long lo, long long hi) {
    if (!j.is_number_integer()) Fail(where, QV_TR("Core", "ожидается целое число"));
    // Non-negative numbers are parsed as unsigned, and one above the range of long long would turn
    // negative if fetched as signed. With the range 0..255, 256 fails here, while -1 goes on to
    // the signed test and fails against lo.
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi))
            Fail(where, OutOfRange(std::to_string(u), lo, hi));
        return static_cast<long long>(u);
    }
    const auto v = j.get<long long>();
    if (v < lo || v > hi)
        Fail(where, OutOfRange(std::to_string(v), lo, hi));
    return v;
}

int32_t Int32Of(const json& j, const std::string& where) {
    return static_cast<int32_t>(IntegerIn(j, where, INT32_MIN, INT32_MAX));
}

// JSON has no notation for infinities and NaN, so these go out as the bytes they have in memory,
// 16 hex digits for 8 bytes.
ordered_json DoubleToJson(double d) {
    if (std::isfinite(d)) return d;
    return ordered_json{{"hex", ToHex(&d, sizeof d)}};
}

// Takes the bytes in the machine's own order, as DoubleToJson wrote them; any length but that of a
// double is refused before the copy.
double DoubleFromJson(const json& j, const std::string& where) {
    if (j.is_number()) return j.get<double>();
    auto bytes = HexBytes(j, where);
    if (!bytes || bytes->size() != sizeof(double)) Fail(where, QV_TR("Core", "ожидается число"));
    double d;
    std::memcpy(&d, bytes->data(), sizeof d);
    return d;
}

// Colors leave as plain numbers, although ColorFromJson also accepts "#RRGGBB" and "none".
template <class Owner>
ordered_json FieldToJson(const CField<Owner>& f, const Owner& o) {
    switch (f.kind) {
    case CFieldKind::Int:
    case CFieldKind::PairLow:
    case CFieldKind::PairHigh: return f.template Ref<int32_t>(o);
    case CFieldKind::Flags:
    case CFieldKind::Color: return f.template Ref<uint32_t>(o);
    case CFieldKind::Double: return DoubleToJson(f.template Ref<double>(o));
    case CFieldKind::Text: return CProjectJson::TextToJson(f.template Ref<std::string>(o));
    case CFieldKind::Font: return CProjectJson::FontToJson(f.template Ref<LOGFONT>(o));
    case CFieldKind::Char: return f.template Ref<unsigned char>(o);
    }
    // Reached when the kind is none of the above; nullptr becomes a JSON null.
    return nullptr;
}

// The value is checked before it is stored, so a refused one leaves its field as it was. Fields
// read earlier keep their new values, and undoing them is up to the caller.
template <class Owner>
void FieldFromJson(const CField<Owner>& f, Owner& o, const json& j, const std::string& where) {
    switch (f.kind) {
    case CFieldKind::Int:
    case CFieldKind::PairLow:
    case CFieldKind::PairHigh: f.template Ref<int32_t>(o) = Int32Of(j, where); break;
    case CFieldKind::Flags: f.template Ref<uint32_t>(o) = static_cast<uint32_t>(IntegerIn(j, where, 0, UINT32_MAX)); break;
    case CFieldKind::Color: f.template Ref<uint32_t>(o) = CProjectJson::ColorFromJson(j, where); break;
    case CFieldKind::Double: f.template Ref<double>(o) = DoubleFromJson(j, where); break;
    case CFieldKind::Text: f.template Ref<std::string>(o) = CProjectJson::TextFromJson(j, where); break;
    case CFieldKind::Font: CProjectJson::FontFromJson(j, f.template Ref<LOGFONT>(o), where); break;
    case CFieldKind::Char: f.template Ref<unsigned char>(o) = static_cast<unsigned char>(IntegerIn(j, where, 0, 255)); break;
    }
}

// Calls ItemToJson, which calls back here for the sub items with the level raised by one. A null
// first gives an empty array.
ordered_json ItemsToJson(const CMenuItem* first, int level) {
    ordered_json items = ordered_json::array();
    for (const CMenuItem* i = first; i; i = i->Next) items.push_back(CProjectJson::ItemToJson(*i, level));
    return items;
}

std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Reads an array of items into new children of parent (top items when parent is null).
void ItemsFromJson(const json& j, CMenuDef& menu, CMenuItem* parent, int level, const std::string& where) {
    if (!j.is_array()) Fail(where, QV_TR("Core", "ожидается массив пунктов"));
    // An empty list under a sub-sub item says it has none, as a missing key does.
    if (level >= kMaxLevels && !j.empty()) Fail(where, QV_TR("Core", "в меню не больше трёх уровней пунктов"));
    // A reference to the owner's own pointer, so that linking the first item below sets FirstChild
    // or FirstItem itself.
    CMenuItem*& head = parent ? parent->FirstChild : menu.FirstItem;
    // New items go behind those already there, so the loop looks for the end of the existing
    // chain.
    CMenuItem* last = head;
    while (last && last->Next) last = last->Next;
    for (size_t n = 0; n < j.size(); ++n) {
        const json& obj = j[n];
        const std::string at = Index(where, n);
        if (!obj.is_object()) Fail(at, QV_TR("Core", "ожидается объект пункта"));
        auto* item = new CMenuItem(parent);
        // The item is linked in before its fields are read: if one of them fails, the item can
        // still be reached from the menu and is not lost.
        if (last) last->Next = item; else head = item;
        last = item;
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (it.key() == "items") {
                ItemsFromJson(it.value(), menu, item, level + 1, at + ".items");
                continue;
            }
            // Keys may be left out; their fields keep what the constructor gave the new item.
            const CItemField* f = CFieldTable::Find(CMenuItem::Fields(), it.key());
            if (!f) Fail(at, UnknownKey(it.key()));
            FieldFromJson(*f, *item, it.value(), at + "." + it.key());
        }
    }
}

// isByte tells the width at offset: one byte, or a signed 32-bit number copied whole. A wrong flag
// would read or overwrite neighboring members.
struct FontMember {
    const char* name;
    size_t offset;
    bool isByte;
};

// The order here is the order of the keys in the output. The face name is missing because it is
// text and goes through the code page, so both font functions treat it apart.
const FontMember kFontMembers[] = {
    {"Height", offsetof(LOGFONT, lfHeight), false},
    {"Width", offsetof(LOGFONT, lfWidth), false},
    {"Escapement", offsetof(LOGFONT, lfEscapement), false},
    {"Orientation", offsetof(LOGFONT, lfOrientation), false},
    {"Weight", offsetof(LOGFONT, lfWeight), false},
    {"Italic", offsetof(LOGFONT, lfItalic), true},
    {"Underline", offsetof(LOGFONT, lfUnderline), true},
    {"StrikeOut", offsetof(LOGFONT, lfStrikeOut), true},
    {"CharSet", offsetof(LOGFONT, lfCharSet), true},
    {"OutPrecision", offsetof(LOGFONT, lfOutPrecision), true},
    {"ClipPrecision", offsetof(LOGFONT, lfClipPrecision), true},
    {"Quality", offsetof(LOGFONT, lfQuality), true},
    {"PitchAndFamily", offsetof(LOGFONT, lfPitchAndFamily), true},
};
}  // namespace

namespace {
std::string g_codePage;  // the code page of the living CodePageScope; empty: none
}  // namespace

// The initializer saves the old code page before the body overwrites it. Scopes may be nested, but
// have to end in the reverse order of their start for each to put back the right one.
CProjectJson::CodePageScope::CodePageScope(std::string codePage) : m_previous(std::move(g_codePage)) {
    g_codePage = std::move(codePage);
}

CProjectJson::CodePageScope::~CodePageScope() { g_codePage = std::move(m_previous); }

// Any option but "auto" is passed through as it is; an empty one means no conversion once it is
// given to a CodePageScope.
std::string CProjectJson::ResolveCodePage(const std::string& option, int32_t charset) {
    if (option == "auto") return CCodePage::ForCharset(charset);
    return option;
}

// The JSON library throws when it dumps a string that is not valid UTF-8, so such bytes must go
// out as hex. With a code page set, a failed conversion leads straight to hex, even when the bytes
// happen to be valid UTF-8.
ordered_json CProjectJson::TextToJson(const std::string& bytes) {
    if (!g_codePage.empty()) {
        if (std::optional<std::string> utf8 = CCodePage::ToUtf8(bytes, g_codePage)) return *utf8;
    } else if (CCodePage::IsValidUtf8(bytes)) {
        return bytes;
    }
    return ordered_json{{"hex", ToHex(bytes.data(), bytes.size())}};
}

// Hex bytes bypass the code page and are stored as given, which brings back exactly what
// TextToJson could not show. A string is converted when a code page is set; otherwise its UTF-8
// bytes are kept.
std::string CProjectJson::TextFromJson(const json& j, const std::string& where) {
    if (j.is_string()) {
        if (g_codePage.empty()) return j.get<std::string>();
        try {
            return CCodePage::FromUtf8(j.get_ref<const std::string&>(), g_codePage);
        } catch (const CCodePage::Error& e) {
            // The converter does not know the key, so its message is raised again with the place
            // in front.
            Fail(where, e.what());
        }
    }
    auto bytes = HexBytes(j, where);
    if (!bytes) Fail(where, QV_TR("Core", "ожидается строка"));
    return *bytes;
}

// "#FF8000" gives the digit pairs 255, 128 and 0, combined as 255 | 128 << 8 | 0 << 16 =
// 0x000080FF, so the same color may also be written as 33023.
COLORREF CProjectJson::ColorFromJson(const json& j, const std::string& where) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "none") return NO_COLOR;
        if (s.size() == 7 && s[0] == '#') {
            int d[6];
            bool ok = true;
            // After the first bad digit the rest of d stays unset, so d may be read only while ok
            // holds.
            for (int i = 0; i < 6; ++i) ok = ok && (d[i] = HexDigit(s[1 + i])) >= 0;
            // #RRGGBB on the page is 0x00BBGGRR in memory.
            if (ok)
                return static_cast<COLORREF>((d[0] * 16 + d[1]) | ((d[2] * 16 + d[3]) << 8) |
                                             ((d[4] * 16 + d[5]) << 16));
        }
        Fail(where, CTranslation::Fill(QV_TR("Core", "ожидается цвет: число, \"#RRGGBB\" или \"none\", а не «%1»"), {s}));
    }
    if (!j.is_number_integer()) Fail(where, QV_TR("Core", "ожидается цвет: число, \"#RRGGBB\" или \"none\""));
    return static_cast<COLORREF>(IntegerIn(j, where, 0, UINT32_MAX));
}

ordered_json CProjectJson::FontToJson(const LOGFONT& lf) {
    ordered_json j = ordered_json::object();
    const auto* base = reinterpret_cast<const unsigned char*>(&lf);
    for (const FontMember& m : kFontMembers) {
        if (m.isByte) j[m.name] = base[m.offset];
        else {
            // Copied bytewise, as base points to plain bytes and not to an int32_t.
            int32_t v;
            std::memcpy(&v, base + m.offset, sizeof v);
            j[m.name] = v;
        }
    }
    // The name ends at its zero: what older writers left behind it in the 32 bytes is
    // kept by the model (resave), not shown.
    j["FaceName"] = TextToJson(FaceNameOf(lf));
    return j;
}

// Members without a key in j keep the value they have in lf, so a partial font object changes just
// what it names.
void CProjectJson::FontFromJson(const json& j, LOGFONT& lf, const std::string& where) {
    if (!j.is_object()) Fail(where, QV_TR("Core", "ожидается объект шрифта"));
    auto* base = reinterpret_cast<unsigned char*>(&lf);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string at = where + "." + it.key();
        if (it.key() == "FaceName") {
            // A malformed hex object fails inside HexBytes. Other shapes, such as a number, give
            // nullopt and are refused by TextFromJson further down.
            auto bytes = it->is_string() ? std::nullopt : HexBytes(*it, at);
            if (bytes && bytes->size() == sizeof lf.lfFaceName) {
                // All 32 bytes, as older dumps wrote them, terminated as a loaded font always is.
                std::memcpy(lf.lfFaceName, bytes->data(), sizeof lf.lfFaceName);
                lf.lfFaceName[sizeof lf.lfFaceName - 1] = 0;
                continue;
            }
            const std::string face = bytes ? *bytes : TextFromJson(*it, at);
            // The limit counts bytes after the conversion to the code page, not characters, and
            // leaves the last of the 32 bytes for the closing zero.
            if (face.size() >= sizeof lf.lfFaceName) Fail(at, QV_TR("Core", "в имени шрифта не больше 31 байта"));
            // A zero inside would end the name early when it is read back, so the rest would
            // vanish without a word.
            if (face.find('\0') != std::string::npos) Fail(at, QV_TR("Core", "в имени шрифта не может быть нулевого байта"));
            SetFaceName(lf, face);
            continue;
        }
        const FontMember* m = nullptr;
        for (const FontMember& c : kFontMembers)
            if (it.key() == c.name) m = &c;
        if (!m) Fail(where, UnknownKey(it.key()));
        if (m->isByte) {
            // The range check comes before the cast, which would otherwise turn 256 into 0.
            base[m->offset] = static_cast<unsigned char>(IntegerIn(*it, at, 0, 255));
        } else {
            const int32_t v = Int32Of(*it, at);
            std::memcpy(base + m->offset, &v, sizeof v);
        }
    }
}

// The fields come first and "items" last, and an item without sub items has no such key. An item
// on level 2 gets none either, since 2 + 1 is not below kMaxLevels.
ordered_json CProjectJson::ItemToJson(const CMenuItem& item, int level) {
    ordered_json j = ordered_json::object();
    for (const CItemField& f : CMenuItem::Fields()) j[f.name] = FieldToJson(f, item);
    if (item.FirstChild && level + 1 < kMaxLevels) j["items"] = ItemsToJson(item.FirstChild, level + 1);
    return j;
}

ordered_json CProjectJson::ToJson(const CMenuDef& menu, const std::string& version) {
    ordered_json doc = ordered_json::object();
    // The version goes through TextToJson as well and may come out as a hex object, which is why
    // FromJson accepts an object there.
    doc["version"] = TextToJson(version);
    ordered_json m = ordered_json::object();
    for (const CMenuField& f : CMenuDef::Fields()) m[f.name] = FieldToJson(f, menu);
    doc["menu"] = std::move(m);
    doc["items"] = ItemsToJson(menu.FirstItem, 0);
    return doc;
}

std::string CProjectJson::Dump(const CMenuDef& menu, const std::string& version) {
    return ToJson(menu, version).dump(2) + "\n";
}

// Fills menu in place: parts missing from doc stay as they are, and items are added behind
// existing ones. A fault throws midway and leaves menu half filled, so pass one that can be thrown
// away, as Parse does.
void CProjectJson::FromJson(const json& doc, CMenuDef& menu) {
    if (!doc.is_object()) Fail(Top(), QV_TR("Core", "ожидается объект с \"version\", \"menu\" и \"items\""));
    // The library's plain json keeps its keys sorted, so "items" is read before "menu" whatever
    // the order in the text. Reading an item must therefore not depend on the menu's fields.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& key = it.key();
        if (key == "version") {
            // Only informative: build always writes the newest layout.
            if (!it->is_string() && !it->is_object()) Fail("version", QV_TR("Core", "ожидается строка"));
        } else if (key == "menu") {
            if (!it->is_object()) Fail("menu", QV_TR("Core", "ожидается объект"));
            for (auto f = it->begin(); f != it->end(); ++f) {
                const CMenuField* field = CFieldTable::Find(CMenuDef::Fields(), f.key());
                if (!field) Fail("menu", UnknownKey(f.key()));
                FieldFromJson(*field, menu, f.value(), "menu." + f.key());
            }
        } else if (key == "items") {
            ItemsFromJson(*it, menu, nullptr, 0, "items");
        } else {
            Fail(Top(), UnknownKey(key));
        }
    }
    // Null when there are no items.
    menu.CurrentItem = menu.FirstItem;
}

// Syntax faults are caught and raised again as Error; faults in the content come from FromJson,
// and the unique_ptr then frees the half-filled menu.
std::unique_ptr<CMenuDef> CProjectJson::Parse(const std::string& text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // syntax errors, and numbers beyond a double
        // The library's own tag in front of its text says nothing to a user.
        std::string what = e.what();
        // From "[json.exception.parse_error.101] parse error" the cut removes everything through
        // the blank after the bracket and leaves "parse error". A text without such a tag stays
        // whole.
        const auto tagEnd = what.find("] ");
        if (what.rfind("[json.", 0) == 0 && tagEnd != std::string::npos) what.erase(0, tagEnd + 2);
        // The parser's own English stays behind our lead-in: its texts are not ours to translate.
        throw Error(CTranslation::Fill(QV_TR("Core", "это не JSON: %1"), {what}));
    }
    auto menu = std::make_unique<CMenuDef>();
    FromJson(doc, *menu);
    return menu;
}
