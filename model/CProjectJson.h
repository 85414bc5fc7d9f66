#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Colors.h"
#include "platform/LogFont.h"

class CMenuDef;
class CMenuItem;

// The JSON form of a project, as qvrn dump writes it and qvrn build reads it:
//   {"version": "QVRN4.14", "menu": {...every field of the menu...}, "items": [...]}
// Each field is keyed by its name in the field table; an item carries its sub items in
// "items". Texts are JSON strings; a text that is not valid UTF-8 (an older file's code
// page), a face name with bytes after its zero, or a number that is not finite, is an
// object {"hex": "..."} holding the exact bytes, so that build gives back the same file.
class CProjectJson {
public:
    // What was wrong with the input, naming the key and where it stands
    // ("items[1].items[0].Width: expected an integer").
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static nlohmann::ordered_json ToJson(const CMenuDef& menu, const std::string& version);
    // One item of "items" with its sub items; level is the item's own (0 for a top item),
    // below which at most three levels are written.
    static nlohmann::ordered_json ItemToJson(const CMenuItem& item, int level);
    // ToJson as text: two-space indentation and a final newline.
    static std::string Dump(const CMenuDef& menu, const std::string& version);

    // Fills a freshly constructed menu; keys left out keep the menu's values (so a new
    // menu's fresh MenuId and each new item's fresh Key stay).
    static void FromJson(const nlohmann::json& doc, CMenuDef& menu);
    // Parses text and fills a new menu.
    static std::unique_ptr<CMenuDef> Parse(const std::string& text);

    // ---- single values, for every command that takes JSON ----
    static nlohmann::ordered_json FontToJson(const LOGFONT& lf);
    // Keys left out keep what lf held.
    static void FontFromJson(const nlohmann::json& j, LOGFONT& lf, const std::string& where);
    // A number 0..4294967295, "#RRGGBB" or "none".
    static COLORREF ColorFromJson(const nlohmann::json& j, const std::string& where);
    static nlohmann::ordered_json TextToJson(const std::string& bytes);
    static std::string TextFromJson(const nlohmann::json& j, const std::string& where);

    // While one lives, texts are shown and taken through a code page ("--code-page"):
    // shown as UTF-8 (as {"hex": ...} when the bytes are no text of it) and taken from
    // UTF-8 into it, where a character it cannot hold is an Error naming the text.
    class CodePageScope {
    public:
        explicit CodePageScope(std::string codePage);
        ~CodePageScope();
        CodePageScope(const CodePageScope&) = delete;
        CodePageScope& operator=(const CodePageScope&) = delete;

    private:
        std::string m_previous;
    };
    // The code page of "--code-page CP" for a project of this Charset: "auto" is the
    // project's own; an empty CP means none.
    static std::string ResolveCodePage(const std::string& option, int32_t charset);
};
