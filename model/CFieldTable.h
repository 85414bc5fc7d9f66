#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "model/CFileVersion.h"
#include "platform/CArchive.h"
#include "platform/LogFont.h"

class CMenuDef;
class CMenuItem;

// How a field is stored and shown. Int is signed 32-bit; Flags and Color unsigned
// 32-bit; Char one byte. PairLow and PairHigh are two numbers that the project file
// keeps as the low and high 16 bits of one 32-bit value; the PairHigh field always
// directly follows its PairLow field in the table.
enum class CFieldKind { Int, Flags, Color, Double, Text, Font, Char, PairLow, PairHigh };

// One stored field of a menu or item: its name (also its JSON key), kind, member and
// the first project file version that holds it.
template <class Owner>
struct CField {
    using Member = std::variant<int32_t Owner::*, uint32_t Owner::*, double Owner::*, std::string Owner::*,
                                LOGFONT Owner::*, unsigned char Owner::*>;

    const char* name;
    CFieldKind kind;
    CFileVersion since;   // CFileVersion::Never: kept in memory and in JSON, not in the file
    bool profile;         // a new document takes its value from the profile section "Menu"
    Member member;

    template <class T>
    T& Ref(Owner& o) const { return o.*std::get<T Owner::*>(member); }
    template <class T>
    const T& Ref(const Owner& o) const { return o.*std::get<T Owner::*>(member); }
};

using CMenuField = CField<CMenuDef>;
using CItemField = CField<CMenuItem>;

// How the one description of every stored field (CMenuDef::Fields, CMenuItem::Fields)
// is walked by the project file, the JSON dump and build, the undo copy and the profile.
class CFieldTable {
public:
    // The field of table named name (its JSON key), or null.
    template <class Owner>
    static const CField<Owner>* Find(const std::vector<CField<Owner>>& table, const std::string& name) {
        for (const CField<Owner>& f : table)
            if (name == f.name) return &f;
        return nullptr;
    }

    // Copies every field of the table from src to dst.
    template <class Owner>
    static void Copy(const std::vector<CField<Owner>>& table, Owner& dst, const Owner& src);

    // Writes the fields that the given version stores, in table order.
    template <class Owner>
    static void Save(const std::vector<CField<Owner>>& table, CArchive& ar, const Owner& o,
                     CFileVersion version = kNewestFileVersion);
    // The number of bytes Save writes for o.
    template <class Owner>
    static size_t SavedSize(const std::vector<CField<Owner>>& table, const Owner& o);
    // Reads the fields that a file of the given version holds; the others keep their values.
    template <class Owner>
    static void Load(const std::vector<CField<Owner>>& table, CArchive& ar, Owner& o, CFileVersion version);
};

template <class Owner>
void CFieldTable::Copy(const std::vector<CField<Owner>>& table, Owner& dst, const Owner& src) {
    for (const CField<Owner>& f : table)
        std::visit([&](auto member) { dst.*member = src.*member; }, f.member);
}

template <class Owner>
void CFieldTable::Save(const std::vector<CField<Owner>>& table, CArchive& ar, const Owner& o, CFileVersion version) {
    for (size_t i = 0; i < table.size(); ++i) {
        const CField<Owner>& f = table[i];
        if (f.since > version) continue;
        switch (f.kind) {
        case CFieldKind::Int: ar.WriteI32(static_cast<uint32_t>(f.template Ref<int32_t>(o))); break;
        case CFieldKind::Flags:
        case CFieldKind::Color: ar.WriteI32(f.template Ref<uint32_t>(o)); break;
        case CFieldKind::Double: ar.WriteF64(f.template Ref<double>(o)); break;
        case CFieldKind::Text: ar.WriteString(f.template Ref<std::string>(o)); break;
        case CFieldKind::Font: ar.WriteLogFont(f.template Ref<LOGFONT>(o)); break;
        case CFieldKind::Char: ar.WriteB8(f.template Ref<unsigned char>(o)); break;
        case CFieldKind::PairLow: {
            // Only the low 16 bits of each number fit.
            const auto low = static_cast<uint32_t>(f.template Ref<int32_t>(o)) & 0xFFFFu;
            const auto high = static_cast<uint32_t>(table[i + 1].template Ref<int32_t>(o)) & 0xFFFFu;
            ar.WriteI32(low | (high << 16));
            break;
        }
        case CFieldKind::PairHigh: break;  // written with its PairLow
        }
    }
}

inline size_t SavedTextSize(const std::string& s) {
    return s.size() + (s.size() < 0xFF ? 1 : s.size() < 0xFFFE ? 3 : 7);
}

template <class Owner>
size_t CFieldTable::SavedSize(const std::vector<CField<Owner>>& table, const Owner& o) {
    size_t n = 0;
    for (const CField<Owner>& f : table) {
        if (f.since == CFileVersion::Never) continue;
        switch (f.kind) {
        case CFieldKind::Text: n += SavedTextSize(f.template Ref<std::string>(o)); break;
        case CFieldKind::Font: n += sizeof(LOGFONT); break;
        case CFieldKind::Double: n += 8; break;
        case CFieldKind::Char: n += 1; break;
        case CFieldKind::PairHigh: break;
        default: n += 4; break;
        }
    }
    return n;
}

template <class Owner>
void CFieldTable::Load(const std::vector<CField<Owner>>& table, CArchive& ar, Owner& o, CFileVersion version) {
    for (size_t i = 0; i < table.size(); ++i) {
        const CField<Owner>& f = table[i];
        if (f.since > version) continue;
        switch (f.kind) {
        case CFieldKind::Int: f.template Ref<int32_t>(o) = ar.ReadInt(); break;
        case CFieldKind::Flags:
        case CFieldKind::Color: f.template Ref<uint32_t>(o) = ar.ReadI32(); break;
        case CFieldKind::Double: f.template Ref<double>(o) = ar.ReadF64(); break;
        case CFieldKind::Text: ar.ReadString(f.template Ref<std::string>(o)); break;
        case CFieldKind::Font: f.template Ref<LOGFONT>(o) = ar.ReadLogFont(); break;
        case CFieldKind::Char: f.template Ref<unsigned char>(o) = ar.ReadB8(); break;
        case CFieldKind::PairLow: {
            // The low half is unsigned (a position), the high half signed (an offset).
            const uint32_t v = ar.ReadI32();
            f.template Ref<int32_t>(o) = static_cast<int32_t>(v & 0xFFFFu);
            table[i + 1].template Ref<int32_t>(o) = static_cast<int16_t>(static_cast<uint16_t>(v >> 16));
            break;
        }
        case CFieldKind::PairHigh: break;  // read with its PairLow
        }
    }
}
