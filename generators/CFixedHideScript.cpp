#include "generators/CFixedHideScript.h"

#include <algorithm>

#include "generators/CTextBuilder.h"
#include "model/CMenuDef.h"

CFixedHideScript::CFixedHideScript(const CMenuDef& menu, const CMenuItem* chain) {
    Collect(menu, chain);
    m_starts.push_back(m_text.size());
}

void CFixedHideScript::Collect(const CMenuDef& menu, const CMenuItem* chain) {
    CTextBuilder add(m_text);
    for (const CMenuItem* item = chain; item; item = item->Next) {
        if (!item->FirstChild) continue;
        m_index.emplace(item->FirstChild, m_lists.size());
        m_lists.push_back(item->FirstChild);
        m_starts.push_back(m_text.size());
        add("hidemenu%s('%s');\r\n", menu.MenuId, item->FirstChild->GetSubmenuId(menu.MenuId));
        Collect(menu, item->FirstChild);
    }
}

size_t CFixedHideScript::IndexOf(const CMenuItem* first) const {
    if (!first) return npos;
    auto found = m_index.find(first);
    return found == m_index.end() ? npos : found->second;
}

void CFixedHideScript::AppendExcept(std::string& out, size_t keep1, size_t keep2) const {
    if (keep1 > keep2) std::swap(keep1, keep2);
    if (keep1 == keep2) keep2 = npos;
    size_t from = 0;
    for (size_t skip : {keep1, keep2}) {
        if (skip >= m_lists.size()) continue;
        out.append(m_text, from, m_starts[skip] - from);
        from = m_starts[skip + 1];
    }
    out.append(m_text, from, std::string::npos);
}

void CFixedHideScript::AppendExcept(std::string& out, const CMenuItem* keep1, const CMenuItem* keep2) const {
    AppendExcept(out, IndexOf(keep1), IndexOf(keep2));
}
