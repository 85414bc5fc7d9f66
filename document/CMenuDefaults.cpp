/*
 * Carries a menu's style settings to and from one section of the profile. Read and Write walk the
 * same name table, where each name is both the profile key and the menu field to look up. The
 * field's kind then picks the C++ type and the profile call, so both switches must treat a kind
 * alike.
 */
#include "document/CMenuDefaults.h"

#include <stdexcept>

#include "model/CFieldTable.h"
#include "model/CMenuDef.h"
#include "platform/CProfile.h"

namespace {
// Fewer names than kCount would leave null pointers at the end, which the loops below would pass
// to Field.
const char* const kNames[CMenuDefaults::kCount] = {
    "Font", "SubmenuFont", "BaseHref", "BorderColor", "BorderSize", "BorderStyle", "FontColor", "MenuColor",
    "FontHighlight", "ItemBorderColor", "ItemBorderSize", "ItemBorderStyle", "OptionEditColors", "OptionEditFont",
    "OptionEditSeparator", "Separator", "SeparatorColor", "SpaceColor", "SpaceSize", "SubmenuBorderColor",
    "SubmenuBorderSize", "SubmenuBorderStyle", "SubmenuColor", "SubmenuFontColor", "SubmenuFontHighlight",
    "SubmenuHighlight", "TopPadding", "MenuStyle", "Align",
};

const CMenuField& Field(const char* name) {
    const CMenuField* f = CFieldTable::Find(CMenuDef::Fields(), name);
    if (!f) throw std::logic_error(std::string("no menu field ") + name);
    return *f;
}
}  // namespace

const char* const* CMenuDefaults::Names() { return kNames; }

void CMenuDefaults::Read(CMenuDef& menu, const CProfile& profile) {
    for (const char* name : kNames) {
        const CMenuField& f = Field(name);
        switch (f.kind) {
            case CFieldKind::Font: {
                LOGFONT& font = f.Ref<LOGFONT>(menu);
                // Only the face name is kept in the profile; the font's other members stay as the
                // menu has them, and so does the face when the key is absent.
                if (profile.HasValue(kSection, name)) SetFaceName(font, profile.GetProfileString(kSection, name));
                break;
            }
            case CFieldKind::Text: {
                std::string& text = f.Ref<std::string>(menu);
                text = profile.GetProfileString(kSection, name, text);
                break;
            }
            case CFieldKind::Int: {
                int32_t& v = f.Ref<int32_t>(menu);
                v = profile.GetProfileInt(kSection, name, v);
                break;
            }
            // Any other kind is accessed as uint32_t and passes through the profile as int:
            // 0xFFFFFFFF is written as -1 and cast back here. A kind of another type needs its own
            // case.
            default: {
                uint32_t& v = f.Ref<uint32_t>(menu);
                v = static_cast<uint32_t>(profile.GetProfileInt(kSection, name, static_cast<int>(v)));
                break;
            }
        }
    }
}

bool CMenuDefaults::Write(const CMenuDef& menu, CProfile& profile) {
    profile.BeginUpdate();
    for (const char* name : kNames) {
        const CMenuField& f = Field(name);
        switch (f.kind) {
            case CFieldKind::Font: {
                const LOGFONT& font = f.Ref<LOGFONT>(menu);
                profile.WriteProfileString(kSection, name, FaceNameOf(font));
                break;
            }
            case CFieldKind::Text: profile.WriteProfileString(kSection, name, f.Ref<std::string>(menu)); break;
            case CFieldKind::Int: profile.WriteProfileInt(kSection, name, f.Ref<int32_t>(menu)); break;
            default: profile.WriteProfileInt(kSection, name, static_cast<int>(f.Ref<uint32_t>(menu))); break;
        }
    }
    // The result is that of EndUpdate alone, for the whole batch.
    return profile.EndUpdate();
}
