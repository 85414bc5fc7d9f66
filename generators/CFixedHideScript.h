#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class CMenuDef;
class CMenuItem;
class CScriptWriter;

// The "hide this layer" lines of every list below a chain, in depth-first order,
// built once. Every open function of a fixed menu repeats them all but one or two,
// so they are copied as slices of one text instead of being rebuilt per layer.
class CFixedHideScript {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    CFixedHideScript(const CMenuDef& menu, const CMenuItem* chain);

    // Index of the list that starts with first, or npos when it is not below the chain.
    size_t IndexOf(const CMenuItem* first) const;
    const std::string& Text() const { return m_text; }
    size_t Count() const { return m_index.size(); }

    // Writes every line except those of the lists that start with keep1 and keep2 (null: none).
    void WriteExcept(CScriptWriter& w, const CMenuItem* keep1, const CMenuItem* keep2) const;

private:
    void Collect(const CMenuDef& menu, const CMenuItem* chain);

    std::string m_text;
    std::vector<size_t> m_starts;  // line i is m_text[m_starts[i], m_starts[i + 1])
    std::unordered_map<const CMenuItem*, size_t> m_index;
};
