#!/usr/bin/env python3
"""Writes the project files of tests/data/files and tests/data/broken byte by byte.

The encoder here is written from the file layout alone and shares no code with the
program, so that the tests reading these files check the reader against an independent
writer. Run it from anywhere; it rewrites the files in place:
    scripts/make-test-files.py
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data")
VERSIONS = ["1.0", "2.0", "3.0", "4.0", "4.03", "4.14"]


def rank(v):
    return VERSIONS.index(v)


def i32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def f64(v):
    return struct.pack("<d", v)


def b8(v):
    return bytes([v & 0xFF])


def strlen(n):
    if n < 0xFF:
        return bytes([n])
    if n < 0xFFFE:
        return b"\xff" + struct.pack("<H", n)
    return b"\xff\xff\xff" + struct.pack("<I", n)


def text(s):
    data = s.encode("utf-8") if isinstance(s, str) else s
    return strlen(len(data)) + data


def utf16(units):
    """A text in the wide form: marker, length in 16-bit units, the units."""
    return b"\xff\xfe\xff" + strlen(len(units)) + b"".join(struct.pack("<H", u) for u in units)


def logfont(height, weight, italic, charset, face, tail=b""):
    name = face.encode("ascii") + b"\x00" + tail
    name = name + b"\x00" * (32 - len(name))
    assert len(name) == 32
    return (struct.pack("<5i", height, 0, 0, 0, weight)
            + bytes([italic, 0, 0, charset, 3, 2, 1, 34]) + name)


def p32(low, high):
    return i32((low & 0xFFFF) | ((high & 0xFFFF) << 16))


def menu_record(v, m):
    """The menu record of version v; m holds the values by field name."""
    r = rank(v)
    out = b""
    out += m["Font"] + m["SubmenuFont"] + text(m["BaseHref"])
    out += i32(m["OptionEditColors"]) + i32(m["OptionEditFont"]) + i32(m["OptionEditSeparator"])
    out += i32(m["MenuColor"]) + i32(m["BorderColor"]) + i32(m["BorderSize"]) + text(m["BorderStyle"])
    out += i32(m["FontColor"]) + i32(m["FontHighlight"]) + i32(m["SpaceColor"]) + i32(m["SpaceSize"])
    out += text(m["Separator"]) + i32(m["SeparatorColor"]) + i32(m["ItemBorderColor"])
    out += i32(m["ItemBorderSize"]) + text(m["ItemBorderStyle"]) + i32(m["SubmenuFontColor"])
    out += i32(m["SubmenuColor"]) + i32(m["SubmenuBorderColor"]) + i32(m["SubmenuBorderSize"])
    out += text(m["SubmenuBorderStyle"]) + i32(m["SubmenuFontHighlight"]) + i32(m["SubmenuHighlight"])
    if r >= rank("2.0"):
        out += i32(m["MenuStyle"]) + text(m["ExtraHtml"]) + i32(m["TopPadding"]) + text(m["Align"])
    if r >= rank("3.0"):
        out += i32(m["MenuType"]) + p32(m["PositionX"], m["SubmenuOffsetX"])
        out += p32(m["PositionY"], m["SubmenuOffsetY"])
        out += i32(m["SubmenuWidth"]) + i32(m["MenuWidth"]) + i32(m["SubmenuItemHeight"])
        out += i32(m["TopItemHeight"])
    if r >= rank("4.0"):
        out += i32(m["ArrowStyle"]) + i32(m["TopImage"]) + f64(m["AutoHideDelay"]) + i32(m["Charset"])
        out += i32(m["IconMode"]) + i32(m["IconBackColor"]) + i32(m["IconColor"])
        out += text(m["ImagePrefix"]) + text(m["UrlPrefix"]) + text(m["MenuId"])
        out += i32(m["TopItemWidth"]) + text(m["BackArrow"]) + text(m["ForwardArrow"])
    if r >= rank("4.03"):
        out += i32(m["CellBorderSize"]) + i32(m["CellBorderColor"]) + i32(m["SubmenuImage"])
        for k in ("Reserved1", "Reserved2", "Reserved3", "Reserved4", "JavaScript"):
            out += m[k] if isinstance(m[k], bytes) and m[k][:1] == b"\xff" else text(m[k])
    if r >= rank("4.14"):
        out += i32(m["SubmenuShift"]) + i32(m["ExportForWeb"]) + i32(m["DocType"])
    return out


ITEM_DEFAULTS = dict(Text="", Url="", Target="_self", Tooltip="", IsHtml=0, Html="", Key="", Spare1=1,
                     TextColor=0xFF000000, IconFont="", IconChar=0, IconImage="", Spare3=0, Spare2=0,
                     SubmenuVertical=1, SubmenuWidth=0, SubmenuOffsetX=0, SubmenuOffsetY=0, Width=0,
                     SubmenuFlags=0, OnClick="", SpareColor=0xFF000000)


def item_record(v, it):
    r = rank(v)
    f = dict(ITEM_DEFAULTS)
    f.update(it)
    enc = lambda s: s if isinstance(s, bytes) and s[:1] == b"\xff" else text(s)
    out = enc(f["Text"]) + enc(f["Url"])
    if r >= rank("2.0"):
        out += enc(f["Target"]) + enc(f["Tooltip"]) + i32(f["IsHtml"]) + enc(f["Html"])
    if r >= rank("4.0"):
        out += text(f["Key"]) + i32(f["Spare1"]) + i32(f["TextColor"]) + text(f["IconFont"])
        out += b8(f["IconChar"]) + text(f["IconImage"]) + i32(f["Spare3"]) + i32(f["Spare2"])
        out += i32(f["SubmenuVertical"]) + i32(f["SubmenuWidth"]) + i32(f["SubmenuOffsetX"])
        out += i32(f["SubmenuOffsetY"]) + i32(f["Width"]) + i32(f["SubmenuFlags"]) + text(f["OnClick"])
    if r >= rank("4.03"):
        out += i32(f["SpareColor"])
    return out


def items(v, tree):
    """tree: list of (item, [(sub, [subsub, ...]), ...])."""
    out = b""
    for top, subs in tree:
        out += text("TITM") + item_record(v, top)
        for sub, subsubs in subs:
            out += text("SITM") + item_record(v, sub)
            for ss in subsubs:
                out += text("S2TM") + item_record(v, ss)
    return out


def base_menu():
    return dict(
        Font=logfont(-13, 400, 1, 204, "Arial"),
        SubmenuFont=logfont(11, 700, 0, 0, "Tahoma", tail=b"XYZ"),
        BaseHref="http://example.org/", OptionEditColors=1, OptionEditFont=1, OptionEditSeparator=0,
        MenuColor=0x00336699, BorderColor=0x00112233, BorderSize=3, BorderStyle="groove",
        FontColor=0x00FFFFFF, FontHighlight=0x0000FFFF, SpaceColor=0xFF000000, SpaceSize=4,
        Separator="::", SeparatorColor=0x00AABBCC, ItemBorderColor=0x00010203, ItemBorderSize=1,
        ItemBorderStyle="inset", SubmenuFontColor=0x00040506, SubmenuColor=0x00070809,
        SubmenuBorderColor=0x000A0B0C, SubmenuBorderSize=2, SubmenuBorderStyle="ridge",
        SubmenuFontHighlight=0x000D0E0F, SubmenuHighlight=0x00101112,
        MenuStyle=1, ExtraHtml="<b>extra</b>", TopPadding=5, Align="CENTER",
        MenuType=1, PositionX=40000, SubmenuOffsetX=-5, PositionY=25, SubmenuOffsetY=7,
        SubmenuWidth=180, MenuWidth=640, SubmenuItemHeight=22, TopItemHeight=24,
        ArrowStyle=0x00010002, TopImage=3, AutoHideDelay=2.5, Charset=4, IconMode=3,
        IconBackColor=0x00C0FFEE, IconColor=0x00123456, ImagePrefix="img/", UrlPrefix="http://site/",
        MenuId="417", TopItemWidth=120, BackArrow="&lt;", ForwardArrow="&gt;",
        CellBorderSize=2, CellBorderColor=0x00ABCDEF, SubmenuImage=5,
        Reserved1="r1", Reserved2="", Reserved3="r3", Reserved4="", JavaScript="function f(){}",
        SubmenuShift=25, ExportForWeb=0, DocType=1)


def base_tree(v):
    long_html = "<i>" + "x" * 297  # 300 bytes: the three-byte length prefix
    red = 0x000000FF
    return [
        (dict(Text="Главная", Url="index.html", Target="_blank", Tooltip="Home page", Key="1001",
              TextColor=red, Width=90, SubmenuWidth=200, SubmenuOffsetX=-3, SubmenuOffsetY=4,
              IconFont="Wingdings", IconChar=0xE8, SubmenuFlags=1, OnClick="go()", Spare1=7,
              Spare2=8, Spare3=9, SubmenuVertical=0, SpareColor=0x00FEDCBA),
         [(dict(Text="News", Url="news.html", Key="1002", IsHtml=1, Html=long_html),
           [dict(Text="Archive", Url="old.html", Key="1003", IconImage="pics/a.gif")]),
          (dict(Text="T" * 254, Url="u" * 255, Key="1004"), [])]),
        (dict(Text="Contact", Url="mailto:me@example.org", Key="1005", TextColor=0x0000FF00), []),
    ]


def project(v, menu=None, tree=None, tail=b""):
    m = base_menu()
    m.update(menu or {})
    return (text("QVRN" + v) + menu_record(v, m) + items(v, tree if tree is not None else base_tree(v))
            + text("EMNU") + tail)


def write(folder, name, data):
    path = os.path.join(ROOT, folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    for v in VERSIONS:
        menu = {}
        if v == "4.03":
            # A text stored in the wide form, as some writers do: "Вход" in UTF-16.
            menu["Reserved2"] = utf16([0x0412, 0x0445, 0x043E, 0x0434])
            menu["ImagePrefix"] = "http://example.org/styles/"
        write("files", "v%s.qvrp" % v.replace(".", "_"), project(v, menu))

    # Projects whose texts really are in a windows code page, as older machines wrote
    # them: 8-bit texts in the code page of their Charset, wide texts as UTF-16.
    def cp(s, codepage):
        return s.encode(codepage)

    def wide(s):
        return utf16(list(struct.unpack("<%dH" % (len(s.encode("utf-16-le")) // 2), s.encode("utf-16-le"))))

    def legacy_tree(codepage, label, sub, tooltip):
        return [(dict(Text=label, Url="index.html", Key="2001", Tooltip=tooltip),
                 [(dict(Text=sub, Url="sub.html", Key="2002"), [])]),
                (dict(Text="Contact", Url="contact.html", Key="2003"), [])]

    write("codepages", "cp1251-8bit.qvrp", project("4.14", {"Charset": 4, "ExtraHtml": cp("<b>Привет</b>", "cp1251")},
          legacy_tree("cp1251", cp("Главная", "cp1251"), cp("Новости", "cp1251"), cp("Домашняя страница", "cp1251"))))
    # 4.03: an 8-bit label and a wide tooltip in one project; a second wide text that
    # windows-1251 cannot hold.
    write("codepages", "cp1251-wide.qvrp", project("4.03", {"Charset": 4, "Reserved2": wide("Вход"),
          "Reserved3": wide("漢字")},
          legacy_tree("cp1251", cp("Главная", "cp1251"), wide("Новости"), wide("Домашняя страница"))))
    write("codepages", "cp1250-8bit.qvrp", project("4.14", {"Charset": 3},
          legacy_tree("cp1250", cp("Žluťoučký kůň", "cp1250"), cp("Úvod", "cp1250"), cp("Domů", "cp1250"))))
    write("codepages", "cp1256-wide.qvrp", project("4.03", {"Charset": 1},
          legacy_tree("cp1256", cp("مرحبا", "cp1256"), wide("أخبار"), wide("الصفحة الرئيسية"))))

    good = project("4.14")
    menu_end = len(text("QVRN4.14") + menu_record("4.14", base_menu()))
    write("broken", "empty.qvrp", b"")
    write("broken", "not-a-project.qvrp", text("MENU4.14") + good[9:])
    write("broken", "short-version.qvrp", text("QVR"))
    write("broken", "newer-5_00.qvrp", text("QVRN5.00") + good[9:])
    write("broken", "newer-4_1.qvrp", text("QVRN4.1") + good[9:])
    write("broken", "version-only.qvrp", text("QVRN4.14"))
    write("broken", "cut-in-menu.qvrp", good[:menu_end - 30])
    write("broken", "no-emnu.qvrp", good[:menu_end])
    write("broken", "cut-in-item.qvrp", good[:menu_end + 40])
    write("broken", "cut-in-tag.qvrp", good[:menu_end + 3])
    # Length prefixes that promise far more than the file holds.
    write("broken", "huge-length.qvrp", text("QVRN4.14") + b"\xff\xff\xff" + i32(0xFFFFFFF0) + b"abc")
    write("broken", "huge-wide-length.qvrp", text("QVRN4.14") + b"\xff\xfe\xff\xff\xff\xff" + i32(0xFFFFFFFF) + b"ab")
    write("broken", "odd-wide-length.qvrp", text("QVRN4.14") + b"\xff\xfe\xff\x03" + b"a\x00b\x00c")
    write("broken", "sub-before-top.qvrp",
          text("QVRN4.14") + menu_record("4.14", base_menu()) + text("SITM") + item_record("4.14", {"Text": "x"}))
    write("broken", "subsub-first.qvrp",
          text("QVRN4.14") + menu_record("4.14", base_menu()) + text("S2TM") + item_record("4.14", {"Text": "x"}))
    # Hostile but readable.
    write("broken", "garbage-after-end.qvrp", project("4.14", tail=b"\xff\xff\xff\xff\xff\xffTITM" * 3))
    write("broken", "unknown-tag-ends.qvrp",
          text("QVRN4.14") + menu_record("4.14", base_menu()) + text("TITM")
          + item_record("4.14", {"Text": "only", "Key": "1"}) + text("XXXX") + b"\x07junk")
    write("broken", "subsub-without-sub.qvrp",
          text("QVRN4.14") + menu_record("4.14", base_menu())
          + text("TITM") + item_record("4.14", {"Text": "a", "Key": "1"})
          + text("TITM") + item_record("4.14", {"Text": "b", "Key": "2"})
          + text("S2TM") + item_record("4.14", {"Text": "c", "Key": "3"}) + text("EMNU"))
    write("broken", "subsub-after-new-top.qvrp",
          text("QVRN4.14") + menu_record("4.14", base_menu())
          + text("TITM") + item_record("4.14", {"Text": "a", "Key": "1"})
          + text("SITM") + item_record("4.14", {"Text": "b", "Key": "2"})
          + text("TITM") + item_record("4.14", {"Text": "c", "Key": "3"})
          + text("S2TM") + item_record("4.14", {"Text": "d", "Key": "4"}) + text("EMNU"))
    write("broken", "bad-surrogates.qvrp",
          project("4.03", tree=[(dict(Text=utf16([0x0041, 0xD800, 0x0042, 0xDC00, 0xD83D, 0xDE00]),
                                      Url=utf16([0xDBFF]), Key="9"), [])]))
    write("broken", "face-unterminated.qvrp",
          project("4.14", menu={"Font": logfont(12, 700, 0, 1, "A" * 31, tail=b"")[:28] + b"B" * 32}))


if __name__ == "__main__":
    main()
