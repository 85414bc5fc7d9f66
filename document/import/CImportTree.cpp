/*
 * Measures an imported tree by walking it recursively and builds the errors that name a line of
 * the source.
 */
#include "document/import/CImportTree.h"

#include <algorithm>

#include "platform/CTranslation.h"

namespace {
size_t CountOf(const std::vector<CImportItem>& items) {
    size_t n = items.size();
    for (const CImportItem& i : items) n += CountOf(i.children);
    return n;
}

// An empty list has height 0 and an item adds 1 to that of its children, so an item with one sub
// item gives 2.
int HeightOf(const std::vector<CImportItem>& items) {
    int h = 0;
    for (const CImportItem& i : items) h = std::max(h, 1 + HeightOf(i.children));
    return h;
}
}  // namespace

size_t CImportTree::Count() const { return CountOf(items); }
int CImportTree::Height() const { return HeightOf(items); }

CImportError CImportError::AtLine(int line, const char* text, std::string_view a, std::string_view b) {
    return CImportError(CTranslation::Fill(CTranslation::Text(text), {std::to_string(line), a, b}));
}
