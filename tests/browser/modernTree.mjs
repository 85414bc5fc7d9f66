// The three-level tree of the modern export's size and speed checks: 20 top items,
// 10 sub items each, 5 sub-sub items each (1,220 in all), as a Fixed menu.
export function bigMenu() {
    const leaf = (t, s, u) => ({ Text: `Page ${t}.${s}.${u}`, Url: `p${t}-${s}-${u}.html` });
    const sub = (t, s) => ({ Text: `Section ${t}.${s}`, Url: `s${t}-${s}.html`,
        items: Array.from({ length: 5 }, (_, u) => leaf(t, s, u)) });
    return { menu: { MenuType: 1, MenuId: 'big' },
        items: Array.from({ length: 20 }, (_, t) => ({ Text: `Area ${t}`, Url: `a${t}.html`,
            items: Array.from({ length: 10 }, (_, s) => sub(t, s)) })) };
}
