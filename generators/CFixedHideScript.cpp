/*
 * Builds one text of hidemenu lines and copies it out with up to two of them left out. The
 * constructor has Collect walk the item tree and note where each line starts, then adds the end of
 * the text as a last start, which WriteExcept needs to find where the final line ends.
 */
#include "generators/CFixedHideScript.h"

#include <algorithm>

#include "generators/CScriptWriter.h"
#include "model/CMenuDef.h"

CFixedHideScript::CFixedHideScript(const CMenuDef& menu, const CMenuItem* chain) {
    Collect(menu, chain);
    m_starts.push_back(m_text.size());
}

void CFixedHideScript::Collect(const CMenuDef& menu, const CMenuItem* chain) {
    CScriptWriter w(m_text);
    for (const CMenuItem* item = chain; item; item = item->Next) {
        if (!item->FirstChild) continue;
        m_index.emplace(item->FirstChild, m_starts.size());
        m_starts.push_back(m_text.size());
        w.Write("hidemenu${id}('${layer}');\r\n",
                {{"id", menu.MenuId}, {"layer", item->FirstChild->GetSubmenuId(menu.MenuId)}});
        Collect(menu, item->FirstChild);
    }
}

size_t CFixedHideScript::IndexOf(const CMenuItem* first) const {
    if (!first) return npos;
    auto found = m_index.find(first);
    return found == m_index.end() ? npos : found->second;
}

void CFixedHideScript::WriteExcept(CScriptWriter& w, const CMenuItem* keep1, const CMenuItem* keep2) const {
    size_t skip1 = IndexOf(keep1), skip2 = IndexOf(keep2);
    if (skip1 > skip2) std::swap(skip1, skip2);
    if (skip1 == skip2) skip2 = npos;
    const std::string_view text = m_text;
    size_t from = 0;
    for (const size_t skip : {skip1, skip2}) {
        if (skip == npos) continue;
        w.Append(text.substr(from, m_starts[skip] - from));
        from = m_starts[skip + 1];
    }
    w.Append(text.substr(from));
}
