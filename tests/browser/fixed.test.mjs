// The Fixed menu in Chromium: three levels of layers, the background layer, the
// optional hide timer and the currentpage colour painted at load.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    buildPage, expectVisible, hideDelay, inlineBackground, launchBrowser, openPage, rgb,
    screenshot, until,
} from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const far = { x: 950, y: 650 };

// Every list of sub items or sub-sub items, keyed by the key of its owner, with the
// element id of the layer that holds it (found through the cell of its first item).
async function layerIds(tab, id, items) {
    const owners = [];
    for (const t of items) {
        if (t.items?.length) owners.push(t);
        for (const s of t.items ?? []) if (s.items?.length) owners.push(s);
    }
    const ids = await tab.evaluate(({ id, firsts }) => firsts.map((k) => {
        const cell = document.getElementById(`MI_${id}_${k}`);
        const layer = cell && cell.closest('div[id^="SM_"]');
        return layer ? layer.id : null;
    }), { id, firsts: owners.map((o) => o.items[0].Key) });
    return Object.fromEntries(owners.map((o, n) => [o.Key, ids[n]]));
}

for (const name of ['fixed-h', 'fixed-v-noautohide']) {
    describe(name, () => {
        let built;
        let id;
        let menu;
        let delay;

        before(() => {
            // A project file keeps no AutoHide flag, so the menu without it is shown from memory.
            built = buildPage(name, { inMemory: name.includes('noautohide') });
            menu = built.project.menu;
            id = menu.MenuId;
            delay = hideDelay(built.project);
        });

        async function withPage(opts, body) {
            const p = await openPage(browser, built.page, opts);
            try {
                const layers = await layerIds(p.tab, id, built.project.items);
                const all = Object.values(layers);
                assert.ok(all.every((l) => l), `every list has its layer: ${JSON.stringify(layers)}`);
                // Expected visibility of every layer when only the named owners' layers are open.
                const open = (...keys) => all.map((l) => (keys.some((k) => layers[k] === l) ? 'visible' : 'hidden'));
                await body(p.tab, { layers, all, open });
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        }

        const item = (tab, key) => tab.locator(`#MI_${id}_${key}`);

        test('loads with every layer hidden', async () => {
            await withPage({}, async (tab, { all, open }) => {
                await expectVisible(tab, 'layers after load', all, open());
                assert.equal(await item(tab, 'p2').locator('a').getAttribute('href'), "#o'clock");
                assert.equal(await item(tab, 'p2').locator('a').textContent(), "It's new");
                assert.match(await item(tab, 'p3').textContent(), /Sale now/);
            });
        });

        test('a third-level layer opens while its parent layer stays', async () => {
            await withPage({ clock: true }, async (tab, { all, open }) => {
                await item(tab, 'p').hover();
                await expectVisible(tab, 'over Products', all, open('p'));
                await item(tab, 'p1').hover();
                await expectVisible(tab, 'over Widgets', all, open('p', 'p1'));
                await item(tab, 'p1a').hover();
                await expectVisible(tab, 'over Tiny widgets', all, open('p', 'p1'));
                await until(tab, 'third-level highlight', (c) => document.getElementById(c).style.backgroundColor,
                    `MI_${id}_p1a`, rgb(menu.SubmenuHighlight));
                await screenshot(tab, name);
                await item(tab, 'p4').hover();
                await expectVisible(tab, 'over Gadgets', all, open('p', 'p4'));
                await item(tab, 'p2').hover();
                await expectVisible(tab, 'over It\'s new', all, open('p'));
                assert.equal(await inlineBackground(tab, `MI_${id}_p1a`), rgb(menu.OptionEditColors ? menu.SubmenuColor : menu.MenuColor));
                await item(tab, 'b').hover();
                await expectVisible(tab, 'over About', all, open('b'));
                await item(tab, 'h').hover();
                await expectVisible(tab, 'over Home', all, open());
            });
        });

        test('a free-HTML top item opens its layer', async () => {
            await withPage({ clock: true }, async (tab, { all, open }) => {
                await tab.locator(`p.MN${id}`, { hasText: 'Free' }).hover();
                await expectVisible(tab, 'over the free-HTML item', all, open('f'));
                await item(tab, 'f1').hover();
                await expectVisible(tab, 'over its sub item', all, open('f'));
            });
        });

        // Under the page's DOCTYPE the cell padding adds to each row's height, so the
        // rows of a layer step by more than SubmenuItemHeight.
        test('a third-level layer opens beside its parent row', async () => {
                await withPage({ clock: true }, async (tab, { layers }) => {
                    for (const key of ['p1', 'p4']) {
                        const [row, layer] = await tab.evaluate(([r, l]) => [r, l].map((e) => {
                            const b = document.getElementById(e).getBoundingClientRect();
                            return [b.top, b.bottom];
                        }), [`MI_${id}_${key}`, layers[key]]);
                        assert.ok(layer[0] >= row[0] - 2 && layer[0] < row[1],
                            `layer of ${key} starts at ${layer[0]}, its row spans ${row[0]} to ${row[1]}`);
                    }
                });
            });

        test('the background layer hides every layer', async () => {
            await withPage({ clock: true }, async (tab, { all, open }) => {
                await item(tab, 'p').hover();
                await expectVisible(tab, 'over Products', all, open('p'));
                // A point of the background layer that the top bar does not cover.
                const point = { x: menu.PositionX - 3, y: menu.PositionY + 3 };
                const hit = await tab.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('[id^="layerbg"]')?.id ?? null, point);
                assert.equal(hit, `layerbg${id}`, 'the background layer (or its table) is under the mouse');
                await tab.mouse.move(point.x, point.y);
                await expectVisible(tab, 'over the background layer', all, open());
            });
        });

        if (name === 'fixed-h') {
            // A width without a unit would be dropped.
            test('the top bar has its outer frame', async () => {
                await withPage({}, async (tab) => {
                    const width = await tab.evaluate((i) =>
                        getComputedStyle(document.querySelector(`#DIV${i} > table`)).borderTopWidth, id);
                    assert.equal(width, `${menu.CellBorderSize}px`);
                });
            });

            test('AutoHide hides every layer after AutoHideDelay', async () => {
                await withPage({ clock: true }, async (tab, { all, open }) => {
                    await item(tab, 'p').hover();
                    await item(tab, 'p1').hover();
                    await tab.mouse.move(far.x, far.y);
                    await tab.clock.runFor(delay - 1);
                    await expectVisible(tab, 'just before the delay', all, open('p', 'p1'));
                    await tab.clock.runFor(2);
                    await expectVisible(tab, 'after the delay', all, open());

                    // Leaving a top item starts the same timer.
                    await item(tab, 'b').hover();
                    await tab.mouse.move(far.x, far.y);
                    await tab.clock.runFor(delay - 1);
                    await expectVisible(tab, 'top item left, before the delay', all, open('b'));
                    await tab.clock.runFor(2);
                    await expectVisible(tab, 'top item left, after the delay', all, open());
                });
            });

            test('the real hide timer runs out', async () => {
                await withPage({}, async (tab, { all, open }) => {
                    await item(tab, 'b').hover();
                    await expectVisible(tab, 'over About', all, open('b'));
                    await tab.mouse.move(far.x, far.y);
                    await expectVisible(tab, 'once the timer ran', all, open());
                });
            });

            test('currentpage is painted at load and keeps its colour', async () => {
                await withPage({ clock: true }, async (tab) => {
                    const current = await tab.evaluate(`currentpage${id}`);
                    const painted = rgb(menu.SubmenuHighlight);
                    assert.equal(await inlineBackground(tab, current), painted);
                    await item(tab, 'b').hover();
                    await tab.locator(`#${current}`).hover();
                    await item(tab, 'b1').hover();
                    assert.equal(await inlineBackground(tab, current), painted);
                    assert.equal(await inlineBackground(tab, `MI_${id}_b1`), painted);
                });
            });

            test('a top item runs its onClick code', async () => {
                await withPage({ clock: true }, async (tab) => {
                    await item(tab, 'c').click();
                    assert.equal(await tab.evaluate(`window.clicked${id}`), 'contact');
                });
            });
        } else {
            test('without AutoHide no timer hides the layers', async () => {
                await withPage({ clock: true }, async (tab, { all, open }) => {
                    assert.equal(await tab.evaluate(`typeof time${id}`), 'undefined');
                    await item(tab, 'p').hover();
                    await item(tab, 'p1').hover();
                    await tab.mouse.move(far.x, far.y);
                    await tab.clock.runFor(delay * 10 + 60000);
                    await expectVisible(tab, 'long after leaving', all, open('p', 'p1'));
                });
            });

            test('a page without currentpage loads unpainted', async () => {
                await withPage({}, async (tab) => {
                    assert.equal(await tab.evaluate(`typeof currentpage${id}`), 'undefined');
                    assert.equal(await inlineBackground(tab, `MI_${id}_b2`), '');
                });
            });
        }
    });
}
