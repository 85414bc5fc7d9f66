/*
 * Reads the navigation of an HTML page into a tree of menu items. The bytes become UTF-8, gumbo
 * parses them, and Read settles on one element: the selector's match, the first nav or the list
 * with the most links. Reader then walks that element, making an item's label from its first link
 * or its own text and its sub items from the lists below it. Reader also counts the links it
 * takes; what is left of the element's links is reported as dropped. The nodes belong to the
 * parser's output, so the items hold copies of the strings.
 */
#include "document/import/CHtmlImport.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/CAsciiText.h"
#include "platform/CCodePage.h"
#include "platform/CTranslation.h"

namespace {
// Blanks of every kind collapsed to one space, none at the ends.
std::string Collapsed(const std::string& s) {
    // A blank is only remembered, and written when another character follows, so none is left at
    // the end; with out still empty it is forgotten, so none is at the start. " a \n b " becomes
    // "a b".
    std::string out;
    bool blank = false;
    for (unsigned char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += static_cast<char>(c);
    }
    return out;
}

// The node must be an element, since the attributes sit in a union with the data of the other node
// types. Null means the attribute is absent, which differs from an empty value.
const char* Attr(const GumboNode* n, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&n->v.element.attributes, name);
    return a ? a->value : nullptr;
}

// The type is checked first, because the tag can be read only from an element.
bool IsElement(const GumboNode* n, GumboTag tag) { return n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == tag; }
bool IsList(const GumboNode* n) { return IsElement(n, GUMBO_TAG_UL) || IsElement(n, GUMBO_TAG_OL); }

const GumboVector& Children(const GumboNode* n) { return n->v.element.children; }

template <class F>
void ForChildren(const GumboNode* n, F f) {
    // Text and comments have no children, so the recursive walks can pass a node of any type here.
    if (n->type != GUMBO_NODE_ELEMENT) return;
    for (unsigned i = 0; i < Children(n).length; ++i) f(static_cast<const GumboNode*>(Children(n).data[i]));
}

bool IsHeading(const GumboNode* n) {
    // Relies on the tags H1 to H6 standing next to each other in gumbo's enum.
    return n->type == GUMBO_NODE_ELEMENT && n->v.element.tag >= GUMBO_TAG_H1 && n->v.element.tag <= GUMBO_TAG_H6;
}

// The list right after n among its siblings (blanks and comments between), if any.
const GumboNode* ListAfter(const GumboNode* n) {
    const GumboNode* parent = n->parent;
    if (!parent || parent->type != GUMBO_NODE_ELEMENT) return nullptr;
    for (unsigned i = n->index_within_parent + 1; i < Children(parent).length; ++i) {
        const GumboNode* c = static_cast<const GumboNode*>(Children(parent).data[i]);
        // The first element after n decides: a heading with a paragraph between it and the list
        // has no list of its own.
        if (c->type == GUMBO_NODE_ELEMENT) return IsList(c) ? c : nullptr;
    }
    return nullptr;
}

// A heading followed by a list (a column of a mega-menu) is an item over that list, so it
// is no part of the text or the link of the list item around it.
bool IsColumnHeading(const GumboNode* n) { return IsHeading(n) && ListAfter(n); }

// The text of an element, leaving out lists inside it (a parent's text is not its sub items')
// and the headings over them.
void TextOf(const GumboNode* n, std::string& out, bool top = false) {
    // The text is gathered raw and with extra blanks, so the caller is expected to collapse it.
    // top is set for the element the label is made from, so that a column heading can be read for
    // its own item while it is left out of the item around it.
    if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA) {
        out += n->v.text.text;
        return;
    }
    if (n->type != GUMBO_NODE_ELEMENT || IsList(n) || (!top && IsColumnHeading(n))) return;
    if (n->v.element.tag == GUMBO_TAG_SCRIPT || n->v.element.tag == GUMBO_TAG_STYLE) return;
    // Parts hidden from screen readers, such as a decorative arrow, would otherwise end up in the
    // item's text.
    if (const char* hidden = Attr(n, "aria-hidden"); hidden && std::strcmp(hidden, "true") == 0) return;
    // The blanks keep the words of neighbouring elements apart: <b>New</b><i>Shop</i> gives New
    // Shop rather than NewShop.
    out += ' ';
    ForChildren(n, [&](const GumboNode* c) { TextOf(c, out); });
    out += ' ';
}

// The first element below n (not inside a list below n) that matches.
template <class P>
const GumboNode* FindOutsideLists(const GumboNode* n, P match) {
    // Goes depth first in document order and stops looking once something is found. The match is
    // tried before the list check, so a list can itself be found though its inside is not
    // searched. n is not tested, so a column heading can be passed in to find the link within it.
    const GumboNode* found = nullptr;
    ForChildren(n, [&](const GumboNode* c) {
        if (found || c->type != GUMBO_NODE_ELEMENT) return;
        if (match(c)) found = c;
        else if (!IsList(c) && !IsColumnHeading(c)) found = FindOutsideLists(c, match);
    });
    return found;
}

// With a link, the text comes from the link alone: in <li>New <a>Shop</a></li> the item is Shop.
// Without one, the element's own text is used and the address stays empty. The line is that of the
// link, if there is one.
CImportItem ItemOf(const GumboNode* li, const GumboNode* link) {
    CImportItem item;
    item.line = int(li->v.element.start_pos.line);
    const GumboNode* source = link ? link : li;
    std::string text;
    TextOf(source, text, true);
    item.text = Collapsed(text);
    if (link) {
        item.line = int(link->v.element.start_pos.line);
        // A link that shows only a picture has no text, so its aria-label is tried and then its
        // title. The title becomes the tooltip in either case.
        if (item.text.empty())
            if (const char* label = Attr(link, "aria-label")) item.text = Collapsed(label);
        if (const char* title = Attr(link, "title")) {
            item.tooltip = title;
            if (item.text.empty()) item.text = Collapsed(title);
        }
        if (const char* href = Attr(link, "href")) item.url = href;
        if (const char* target = Attr(link, "target")) item.target = target;
    }
    return item;
}

const GumboNode* LinkOutsideLists(const GumboNode* n) {
    return FindOutsideLists(n, [](const GumboNode* c) { return IsElement(c, GUMBO_TAG_A); });
}

// Reads the items of a navigation; counts the links it takes, so the ones left out can be told.
struct Reader {
    size_t linksTaken = 0;

    // Only the first link outside the inner lists becomes the label; another link beside it is not
    // counted as taken and so shows up among the dropped ones.
    CImportItem LabelOf(const GumboNode* n) {
        const GumboNode* link = LinkOutsideLists(n);
        if (link) ++linksTaken;
        return ItemOf(n, link);
    }

    void List(const GumboNode* list, std::vector<CImportItem>& out) {
        ForChildren(list, [&](const GumboNode* c) {
            if (IsElement(c, GUMBO_TAG_LI)) Item(c, out);
        });
    }

    // An item with neither text, address nor children is still added, as an empty item; only a
    // wrapper with children is replaced by them, one level higher.
    void Item(const GumboNode* li, std::vector<CImportItem>& out) {
        CImportItem item = LabelOf(li);
        Below(li, item.children);
        if (item.text.empty() && item.url.empty() && !item.children.empty()) {
            // A list item that only wraps a list stands for its items.
            for (CImportItem& c : item.children) out.push_back(std::move(c));
            return;
        }
        out.push_back(std::move(item));
    }

    // The items below n: its lists, and each heading over the list after it, but not what
    // is inside another list item.
    void Below(const GumboNode* n, std::vector<CImportItem>& out) {
        // The list a heading has already taken as its sub items. Without this the walk would meet
        // it next and add its items a second time beside the heading.
        const GumboNode* headed = nullptr;
        ForChildren(n, [&](const GumboNode* c) {
            if (c->type != GUMBO_NODE_ELEMENT || c == headed) return;
            if (IsColumnHeading(c)) {
                out.push_back(LabelOf(c));
                headed = ListAfter(c);
                // The heading's item has to be in out before its list is read, since the list goes
                // into that item's children.
                List(headed, out.back().children);
            } else if (IsList(c)) {
                List(c, out);
            } else if (!IsElement(c, GUMBO_TAG_LI)) {
                // Other elements, such as a div around the lists, add no level: their lists land
                // in the same out. An li is passed over here because List hands its items to Item.
                Below(c, out);
            }
        });
    }

    // The links of an element that holds no list: each one an item.
    void Links(const GumboNode* n, std::vector<CImportItem>& out) {
        // Links at different depths all come out at one level, in document order. The inside of a
        // link is not searched further.
        ForChildren(n, [&](const GumboNode* c) {
            if (IsElement(c, GUMBO_TAG_A)) {
                ++linksTaken;
                out.push_back(ItemOf(c, c));
            } else {
                Links(c, out);
            }
        });
    }
};

// Counts n itself too, and goes into lists and headings, so it gives the total that the links
// taken are measured against.
size_t LinksIn(const GumboNode* n) {
    size_t count = IsElement(n, GUMBO_TAG_A) ? 1 : 0;
    ForChildren(n, [&](const GumboNode* c) { count += LinksIn(c); });
    return count;
}

// ---- the selector ----
struct Compound {
    // An empty tag or id, or no classes, sets no condition.
    std::string tag, id;
    std::vector<std::string> classes;
};

// Splits the selector at blanks, outermost element first: "header nav.main" gives the tag header,
// then the tag nav with the class main. Tags are lowered; ids and classes keep their case.
std::vector<Compound> ParseSelector(const std::string& selector) {
    std::vector<Compound> chain;
    size_t i = 0;
    // Takes letters, digits, '-', '_' and the bytes of non-ASCII characters from i on; the result
    // is empty when none is there.
    auto ident = [&] {
        const size_t start = i;
        while (i < selector.size() && (std::isalnum(static_cast<unsigned char>(selector[i])) || selector[i] == '-' ||
                                       selector[i] == '_' || static_cast<unsigned char>(selector[i]) >= 0x80))
            ++i;
        return selector.substr(start, i - start);
    };
    while (i < selector.size()) {
        if (selector[i] == ' ') {
            ++i;
            continue;
        }
        Compound c;
        if (selector[i] == '*') ++i;
        else c.tag = CAsciiText::Lower(ident());
        while (i < selector.size() && (selector[i] == '#' || selector[i] == '.')) {
            const char kind = selector[i++];
            const std::string name = ident();
            if (name.empty()) break;
            if (kind == '#') c.id = name;
            else c.classes.push_back(name);
        }
        // Anything else after a compound is refused, so "ul > li" stops at the '>'. This also
        // keeps the loop from standing still on a character that no branch consumes.
        if (i < selector.size() && selector[i] != ' ')
            throw CImportError(
                CTranslation::Fill(QV_TR("Core", "--select: «%1» — не селектор из тегов, #id и .классов через пробел"), {selector}));
        chain.push_back(std::move(c));
    }
    if (chain.empty()) throw CImportError(QV_TR("Core", "--select: селектор пуст"));
    return chain;
}

bool Matches(const GumboNode* n, const Compound& c) {
    if (n->type != GUMBO_NODE_ELEMENT) return false;
    if (!c.tag.empty() && c.tag != gumbo_normalized_tagname(n->v.element.tag)) return false;
    if (!c.id.empty()) {
        const char* id = Attr(n, "id");
        if (!id || c.id != id) return false;
    }
    if (!c.classes.empty()) {
        const char* cls = Attr(n, "class");
        // The blanks around the list and around the wanted name make whole names match: main is
        // found in "top main" but not in "main-nav".
        const std::string list = " " + Collapsed(cls ? cls : "") + " ";
        for (const std::string& want : c.classes)
            if (list.find(" " + want + " ") == std::string::npos) return false;
    }
    return true;
}

// Matches the last compound against n, then climbs, giving each ancestor one try at the next
// compound outwards. For "header nav.main" k starts at 1 on the nav and drops to 0 at the first
// header above it. Taking the nearest match is enough, as blanks allow any distance between them.
// The chain must not be empty.
bool MatchesChain(const GumboNode* n, const std::vector<Compound>& chain) {
    if (!Matches(n, chain.back())) return false;
    size_t k = chain.size() - 1;
    for (const GumboNode* p = n->parent; p && k > 0; p = p->parent)
        if (Matches(p, chain[k - 1])) --k;
    return k == 0;
}

template <class P>
const GumboNode* FindFirst(const GumboNode* n, P match) {
    // n is tested before its children, so an outer match wins over one inside it.
    if (match(n)) return n;
    const GumboNode* found = nullptr;
    ForChildren(n, [&](const GumboNode* c) {
        if (!found) found = FindFirst(c, match);
    });
    return found;
}

// The list with the most links below it, lists inside lists counted with their parent.
const GumboNode* LargestList(const GumboNode* n, size_t& best) {
    // best is shared by the whole recursion, so a later list has to beat the best one so far; on a
    // tie the earlier stays. Starting from 0, a list without links is not chosen. Lists inside a
    // list are not tried on their own, since they cannot hold more links than it does.
    const GumboNode* found = nullptr;
    ForChildren(n, [&](const GumboNode* c) {
        if (IsList(c)) {
            const size_t links = LinksIn(c);
            if (links > best) {
                best = links;
                found = c;
            }
            return;
        }
        if (const GumboNode* inner = LargestList(c, best)) found = inner;
    });
    return found;
}

// Frees the parse tree on every way out of Read, exceptions included, with the same options it was
// made with.
struct OutputDeleter {
    void operator()(GumboOutput* o) const { gumbo_destroy_output(&kGumboDefaultOptions, o); }
};

// The charset a page declares in its first 1024 bytes (<meta charset> or http-equiv).
std::string DeclaredCharset(const std::string& bytes) {
    // Lowered so that the tag, the attribute and the charset's name are found in any case; the
    // callers compare with lower-case names.
    const std::string head = CAsciiText::Lower(bytes.substr(0, 1024));
    for (size_t at = head.find("<meta"); at != std::string::npos; at = head.find("<meta", at + 5)) {
        const size_t end = head.find('>', at);
        const std::string tag = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const size_t cs = tag.find("charset");
        if (cs == std::string::npos) continue;
        // Skips the seven letters of charset and then the equals sign, blanks and opening quote.
        // Both charset="utf-8" and content="text/html; charset=utf-8" give utf-8.
        size_t i = tag.find_first_not_of(" =\"'", cs + 7);
        if (i == std::string::npos) continue;
        const size_t stop = tag.find_first_of(" \"';/>", i);
        return tag.substr(i, stop == std::string::npos ? std::string::npos : stop - i);
    }
    return {};
}
}  // namespace

// A byte order mark settles the matter ahead of the meta tag and is cut off.
std::string CHtmlImport::ToUtf8(const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return bytes.substr(3);
    std::string charset = DeclaredCharset(bytes);
    if (charset.empty() || charset == "utf-8" || charset == "utf8") {
        // Without a declaration, bytes that form valid UTF-8 are taken as such and others fall
        // back to windows-1252. A page that does declare utf-8 gets no such fallback, since the
        // guess would contradict it.
        if (CCodePage::IsValidUtf8(bytes)) return bytes;
        if (!charset.empty()) throw CImportError(QV_TR("Core", "страница объявляет кодировку utf-8, но в ней есть байты не в UTF-8"));
        charset = "windows-1252";
    }
    // The web reads a page declared as latin1 or ascii as windows-1252.
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii" || charset == "ascii") charset = "windows-1252";
    // Checked before converting, so an unknown charset and bytes that do not fit a known one give
    // different messages.
    if (!CCodePage::Exists(charset)) throw CImportError(CTranslation::Fill(QV_TR("Core", "страница объявляет неизвестную кодировку «%1»"), {charset}));
    auto text = CCodePage::ToUtf8(bytes, charset);
    if (!text)
        throw CImportError(CTranslation::Fill(QV_TR("Core", "в странице есть байты, которые не складываются в текст её кодировки %1"), {charset}));
    return *text;
}

CImportTree CHtmlImport::Read(const std::string& bytes, const std::string& selector) {
    // Has to outlive the parse tree below, because gumbo's nodes keep pointers into the text they
    // were parsed from.
    const std::string utf8 = ToUtf8(bytes);
    const std::vector<Compound> chain = selector.empty() ? std::vector<Compound>() : ParseSelector(selector);
    std::unique_ptr<GumboOutput, OutputDeleter> out(
        gumbo_parse_with_options(&kGumboDefaultOptions, utf8.data(), utf8.size()));
    if (!out) throw CImportError(QV_TR("Core", "страницу не удалось разобрать"));
    const GumboNode* root = out->root;
    const GumboNode* place = nullptr;
    if (!chain.empty()) {
        place = FindFirst(root, [&](const GumboNode* n) { return MatchesChain(n, chain); });
        if (!place) throw CImportError(CTranslation::Fill(QV_TR("Core", "--select: ни один элемент страницы не подходит под «%1»"), {selector}));
    } else {
        place = FindFirst(root, [](const GumboNode* n) { return IsElement(n, GUMBO_TAG_NAV); });
        if (!place) {
            size_t best = 0;
            place = LargestList(root, best);
        }
        if (!place) throw CImportError(QV_TR("Core", "на странице нет ни <nav>, ни списка ссылок"));
    }
    CImportTree tree;
    Reader reader;
    // Below passes over li elements and looks only at children, so a list or an li that is itself
    // the chosen place needs its own entry.
    if (IsList(place)) reader.List(place, tree.items);
    else if (IsElement(place, GUMBO_TAG_LI)) reader.Item(place, tree.items);
    else reader.Below(place, tree.items);
    // A navigation of plain links without lists gives nothing above, and its links then become a
    // flat menu. Here no link has been counted yet, so none is counted twice.
    if (tree.items.empty() && !IsList(place)) reader.Links(place, tree.items);
    // A link is taken at most once and lies inside place, so the subtraction cannot go below zero.
    // For one li with two links, 2 - 1 leaves one to report.
    if (const size_t left = LinksIn(place) - reader.linksTaken; left > 0)
        tree.dropped.push_back(CTranslation::Fill(
            CTranslation::Plural(left, QV_TR_NOOP("Core", "%1 ссылка навигации рядом с первой ссылкой пункта или вне её списков"),
                                 QV_TR_NOOP("Core", "%1 ссылки навигации рядом с первой ссылкой пункта или вне её списков"),
                                 QV_TR_NOOP("Core", "%1 ссылок навигации рядом с первой ссылкой пункта или вне её списков")),
            {std::to_string(left)}));
    if (tree.items.empty())
        throw CImportError::AtLine(int(place->v.element.start_pos.line), QV_TR_NOOP("Core", "строка %1: в <%2> нет ссылок"),
                                   gumbo_normalized_tagname(place->v.element.tag));
    return tree;
}
