// The Standard menu in Chromium, in both orientations: layers open on hover, hide
// by timer, sub items highlight, and the author's currentpage cell keeps its colour.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    buildPage, expectVisible, hideDelay, inlineBackground, launchBrowser, openPage, rgb,
    screenshot, until, writtenText,
} from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const far = { x: 950, y: 650 };  // a point of the page that no menu covers

for (const name of ['standard-h', 'standard-v']) {
    describe(name, () => {
        let built;
        let id;
        let withSubs;     // top item indices that own a layer, in layer order
        let layers;       // layer element ids, by layer number k
        let highlight;    // background of the sub item under the mouse
        let submenuBack;  // background that unhilite restores
        let delay;

        before(() => {
            built = buildPage(name);
            const { menu, items } = built.project;
            id = menu.MenuId;
            withSubs = items.map((t, i) => (t.items?.length ? i : -1)).filter((i) => i >= 0);
            layers = withSubs.map((_, k) => `submenu${id}_${k}`);
            highlight = rgb(menu.SubmenuHighlight);
            submenuBack = rgb(menu.OptionEditColors ? menu.SubmenuColor : menu.MenuColor);
            delay = hideDelay(built.project);
        });

        // Opens the page, runs body, then insists that the page raised no error.
        async function withPage(opts, body) {
            const p = await openPage(browser, built.page, opts);
            try {
                await body(p.tab);
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        }

        const topCell = (tab, i) => tab.locator(`td.topcell${id}`).nth(i);
        const hidden = () => layers.map(() => 'hidden');
        const onlyOpen = (k) => layers.map((_, n) => (n === k ? 'visible' : 'hidden'));

        test('loads with every layer hidden and writes only two levels', async () => {
            await withPage({}, async (tab) => {
                await expectVisible(tab, 'layers after load', layers, hidden());
                const items = built.project.items;
                assert.equal(await tab.locator(`td.topcell${id}`).count(), items.length);
                const text = await writtenText(tab);
                assert.ok(text.includes('Widgets'), 'the sub items were written');
                assert.ok(!text.includes('Tiny widgets'), 'a third-level item was written');
                // Texts with quotes and apostrophes survive the script strings intact.
                assert.equal(await tab.locator(`#s${id}_0_1 a`).getAttribute('href'), "#o'clock");
                assert.equal(await tab.locator(`#s${id}_0_1 a`).textContent(), "It's new");
                assert.equal(await tab.locator(`a.topitem${id}`).first().getAttribute('title'), 'Say %22hi%22');
                assert.match(await tab.locator(`#s${id}_0_2`).textContent(), /Sale now/);
            });
        });

        test('hovering a top item shows its layer and hides the others', async () => {
            await withPage({ clock: true }, async (tab) => {
                for (const [k, i] of withSubs.entries()) {
                    await topCell(tab, i).hover();
                    await expectVisible(tab, `layers over top item ${i}`, layers, onlyOpen(k));
                }
                const plain = built.project.items.findIndex((t) => !t.items?.length);
                await topCell(tab, plain).hover();
                await expectVisible(tab, 'layers over an item without sub items', layers, hidden());
            });
        });

        test('each layer opens at its top item', async () => {
            await withPage({}, async (tab) => {
                const boxes = await tab.evaluate(({ cls, ids }) => {
                    const box = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
                    return { cells: [...document.querySelectorAll(`td.${cls}`)].map(box),
                        layers: ids.map((i) => box(document.getElementById(i))) };
                }, { cls: `topcell${id}`, ids: layers });
                for (const [k, i] of withSubs.entries()) {
                    const [cl, ct, cr, cb] = boxes.cells[i];
                    const [ll, lt] = boxes.layers[k];
                    const where = `layer ${k} at ${ll},${lt}, its item at ${cl},${ct} to ${cr},${cb}`;
                    if (name.endsWith('-h')) assert.ok(ll >= cl - 2 && ll < cr && lt > ct && lt <= cb + 2, where);
                    else assert.ok(lt >= ct - 2 && lt < cb && ll > cl && ll <= cr + 2, where);
                }
            });
        });

        test('leaving a top item hides every layer after AutoHideDelay', async () => {
            await withPage({ clock: true }, async (tab) => {
                await topCell(tab, withSubs[0]).hover();
                await expectVisible(tab, 'layer 0 opened', layers, onlyOpen(0));
                await tab.mouse.move(far.x, far.y);
                await tab.clock.runFor(delay - 1);
                await expectVisible(tab, 'layers just before the delay', layers, onlyOpen(0));
                await tab.clock.runFor(2);
                await expectVisible(tab, 'layers after the delay', layers, hidden());
            });
        });

        test('a sub item is highlighted and keeps its layer open', async () => {
            await withPage({ clock: true }, async (tab) => {
                const cell = `s${id}_0_0`;
                await topCell(tab, withSubs[0]).hover();
                await tab.locator(`#${cell}`).hover();
                await until(tab, 'highlight', (c) => document.getElementById(c).style.backgroundColor,
                    cell, highlight);
                await screenshot(tab, name);
                // The timer that leaving the top item started was cancelled by the highlight.
                await tab.clock.runFor(delay * 3);
                await expectVisible(tab, 'layer under the mouse', layers, onlyOpen(0));

                await tab.mouse.move(far.x, far.y);
                assert.equal(await inlineBackground(tab, cell), submenuBack);
                await tab.clock.runFor(delay - 1);
                await expectVisible(tab, 'layer just before the delay', layers, onlyOpen(0));
                await tab.clock.runFor(2);
                await expectVisible(tab, 'layers after leaving the sub item', layers, hidden());
            });
        });

        test('the currentpage cell keeps its colour', async () => {
            await withPage({ clock: true }, async (tab) => {
                const current = await tab.evaluate(`currentpage${id}`);
                const [, k] = current.match(/_(\d+)_\d+$/);
                await topCell(tab, withSubs[Number(k)]).hover();
                await tab.locator(`#${current}`).hover();
                assert.equal(await inlineBackground(tab, current), '');
                await tab.mouse.move(far.x, far.y);
                assert.equal(await inlineBackground(tab, current), '');
                // Its neighbour is painted as usual.
                const other = current.replace(/_\d+$/, '_0');
                await topCell(tab, withSubs[Number(k)]).hover();
                await tab.locator(`#${other}`).hover();
                assert.equal(await inlineBackground(tab, other), highlight);
            });
        });

        test('the real hide timer runs out', async () => {
            await withPage({}, async (tab) => {
                await topCell(tab, withSubs[1]).hover();
                await expectVisible(tab, 'layer 1 opened', layers, onlyOpen(1));
                await tab.mouse.move(far.x, far.y);
                await expectVisible(tab, 'layers once the timer ran', layers, hidden());
            });
        });

        test('a sub item runs its onClick code', async () => {
            await withPage({ clock: true }, async (tab) => {
                await topCell(tab, withSubs[0]).hover();
                await tab.locator(`#s${id}_0_3`).click();
                assert.equal(await tab.evaluate(`window.clicked${id}`), 'gadgets');
            });
        });
    });
}
