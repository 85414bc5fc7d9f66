#pragma once
#include <functional>
#include <string>

#include "document/import/CImportTree.h"

// A sitemap.xml (or a sitemap index of sitemaps lying beside it): the levels come from
// the URL paths ("/products/laptops/" under "/products/"), the texts from a title the
// entry carries or its last path segment made readable ("gaming-laptops" → "Gaming
// laptops"); a path step with no URL of its own becomes an item without one. XML's own
// entities only (pugixml expands no others). Raises CImportError naming the line.
class CSitemapImport {
public:
    // readFile gives the bytes of a sitemap an index names, by the name it lies under
    // beside the index (its last path segment), or raises CImportError.
    using FileReader = std::function<std::string(const std::string& name)>;
    static CImportTree Read(const std::string& xml, const FileReader& readFile);
    // "gaming-laptops.html" → "Gaming laptops".
    static std::string Readable(const std::string& segment);
};
