#pragma once
#include <optional>
#include <string>

#include "document/import/CImportTree.h"
#include "document/import/CSitemapImport.h"

class CMenuDef;

// Bringing a site's structure into a menu: the source read by the class of its kind
// (named, or told by its content), the items below the third level moved up into it,
// and the tree put into a menu in the project's code page. Nothing of the menu changes
// unless every text could be written.
class CStructureImport {
public:
    enum class Source { Html, Sitemap, Outline, Csv, Json };
    static constexpr int kLevels = 3;

    // "html", "sitemap", "outline", "csv", "json"; nullopt for another name.
    static std::optional<Source> SourceNamed(const std::string& name);
    static const char* NameOf(Source source);
    // What the bytes look like: JSON, a sitemap, a page, CSV with a header row, else an outline.
    static Source Detect(const std::string& bytes);

    // Reads bytes as source (a byte order mark dropped); select is for pages only.
    // Raises CImportError.
    static CImportTree Read(const std::string& bytes, Source source, const std::string& select,
                            const CSitemapImport::FileReader& readFile);
    // The sitemaps an index names, read from folder (ending with '/') by their file name; a
    // name holding ".." or a file that cannot be read raises CImportError.
    static CSitemapImport::FileReader FilesBeside(const std::string& folder);
    // The file at path read as Read reads bytes, its kind told by its content, sitemaps of an
    // index read beside it, and flattened. Raises CImportError (also for a file that cannot
    // be read), kind is then unset.
    static CImportTree ReadFile(const std::string& path, Source& kind);
    // The bytes of the file at path read as source, sitemaps of an index read beside it,
    // and flattened; select is for pages only. Raises CImportError.
    static CImportTree ReadSource(const std::string& bytes, const std::string& path, Source source,
                                  const std::string& select);
    // Items deeper than the menu's three levels become items of the third level, in
    // order, counted in the tree's flattened.
    static void Flatten(CImportTree& tree);
    // "5 items below the third level became items of the third level", in the program's language.
    static std::string FlattenedNote(size_t moved);
    // The menu's items become the tree's, texts in codePage. Raises CImportError naming the
    // line and the character a text cannot be written with; the menu is then unchanged.
    static void Apply(const CImportTree& tree, const std::string& codePage, CMenuDef& menu);
    // "12 items on 3 levels", what was left out and the items moved up, one a line, in the
    // program's language.
    static std::string Summary(const CImportTree& tree);
};
