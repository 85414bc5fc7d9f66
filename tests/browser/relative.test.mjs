// The Relative menu in Chromium: the script's browser test fails there, so the top
// items must come out as plain links with no submenus. With the browser reported as
// Internet Explorer the submenu path runs too, on Chromium's named element access.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { buildPage, expectVisible, launchBrowser, openPage, rgb, screenshot, until, writtenText } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const asExplorer = () => {
    Object.defineProperty(Navigator.prototype, 'appName', { get: () => 'Microsoft Internet Explorer' });
};

for (const name of ['relative-h', 'relative-v']) {
    describe(name, () => {
        let built;
        let id;
        let items;
        const horizontal = name.endsWith('-h');

        before(() => {
            built = buildPage(name);
            id = built.project.menu.MenuId;
            items = built.project.items;
        });

        async function withPage(opts, body) {
            const p = await openPage(browser, built.page, opts);
            try {
                await body(p.tab);
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        }

        test('top items are plain links without submenus', async () => {
            await withPage({}, async (tab) => {
                assert.equal(await tab.evaluate('bBrowserOK'), 0);
                const links = tab.locator(`a.MN${id}`);
                const plain = items.filter((t) => !t.IsHtml);
                assert.equal(await links.count(), plain.length);
                for (const [n, t] of plain.entries()) {
                    assert.equal(await links.nth(n).getAttribute('href'), t.Url);
                    assert.equal((await links.nth(n).innerText()).trim(), t.Text);
                }
                assert.equal(await links.first().getAttribute('title'), 'Say %22hi%22');
                assert.equal(await tab.locator('span.free').innerText(), 'Free');
                assert.equal(await tab.locator('i').innerText(), 'Extra');

                const text = await writtenText(tab);
                for (const word of ['Widgets', 'Inside', 'Sale']) assert.ok(!text.includes(word), `${word} was written`);
                const ids = items.flatMap((t) => [t, ...(t.items ?? [])]).map((t) => `MI_${id}_${t.Key}`);
                assert.deepEqual(await tab.evaluate((l) => l.filter((i) => document.getElementById(i)), ids), []);

                const separators = await tab.locator('font', { hasText: built.project.menu.Separator }).count();
                assert.equal(separators, horizontal ? items.length - 1 : 0);
                await screenshot(tab, name);
            });
        });

        // Widths without a unit would be dropped.
        test('the menu box has its border', async () => {
            await withPage({}, async (tab) => {
                const width = await tab.evaluate(() => {
                    const box = document.querySelector('body > table[style], body > span[style]');
                    return box ? getComputedStyle(box).borderTopWidth : null;
                });
                assert.equal(width, `${built.project.menu.BorderSize ?? 1}px`);
            });
        });

        // The border of the vertical menu frames it in one box: an inline box round its table
        // drew two stray bits of line above and below it.
        test('the border is one frame round the items', { skip: horizontal && 'the vertical menu\'s box' }, async () => {
            await withPage({ initScript: asExplorer }, async (tab) => {
                const [boxes, frame, items] = await tab.evaluate(() => {
                    const box = document.querySelector('body > table[style], body > span[style]');
                    const r = (b) => [b.left, b.top, b.right, b.bottom];
                    return [box.getClientRects().length, r(box.getBoundingClientRect()),
                        r(box.querySelector('table').getBoundingClientRect())];
                });
                assert.equal(boxes, 1);
                assert.ok(frame[0] <= items[0] && frame[1] <= items[1] && frame[2] >= items[2] && frame[3] >= items[3],
                    `frame ${frame}, items ${items}`);
            });
        });

        test('reported as Internet Explorer, a submenu opens on hover', async () => {
            await withPage({ initScript: asExplorer }, async (tab) => {
                assert.equal(await tab.evaluate('bBrowserOK'), 1);
                const box = `MI_${id}_p`;
                await expectVisible(tab, 'submenu after load', [box], ['hidden']);
                const top = horizontal ? tab.locator(`span.MTI${id}`, { has: tab.locator(`a[href="#o'clock"]`) })
                    : tab.locator(`#X${box}`);
                await top.hover();
                await expectVisible(tab, 'submenu over its top item', [box], ['visible']);
                const cell = `XMI_${id}_p1`;
                await tab.locator(`#${cell}`).hover();
                await expectVisible(tab, 'submenu over its item', [box], ['visible']);
                await until(tab, 'sub item highlight', (c) => document.getElementById(c).style.background,
                    cell, rgb(built.project.menu.SubmenuHighlight ?? '#606060'));
                // The page has a DOCTYPE, under which a padding without a unit is dropped.
                assert.deepEqual(await tab.evaluate((c) => {
                    const style = getComputedStyle(document.getElementById(c));
                    return [document.compatMode, style.paddingLeft, style.paddingRight];
                }, cell), ['CSS1Compat', '4px', '4px']);
                await screenshot(tab, `${name}-explorer`);
                await tab.mouse.move(950, 650);
                await expectVisible(tab, 'submenu after leaving', [box], ['hidden']);
            });
        });
    });
}
