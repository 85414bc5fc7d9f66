// The HTML page export in Chromium: the page loads its script file and the tinted
// decoration pictures from its own folder, and the decorated menu works there.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { exportPage, expectVisible, launchBrowser, openPage, screenshot, sharedPage } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The pictures that the menu's cells take as background, by file name, each with
// whether the browser could load it from where the page points.
function decorationPictures(tab) {
    return tab.evaluate(async () => {
        const urls = [...new Set([...document.querySelectorAll('td[background]')].map((td) =>
            new URL(td.getAttribute('background'), document.baseURI).href))];
        const loaded = await Promise.all(urls.map((u) => new Promise((done) => {
            const img = new Image();
            img.onload = () => done(img.naturalWidth > 0);
            img.onerror = () => done(false);
            img.src = u;
        })));
        return urls.map((u, n) => `${u.split('/').pop()} ${loaded[n] ? 'loaded' : 'missing'}`).sort();
    });
}

// The instructions begin below the menu's bar, which stands over the top of the page.
async function expectTextBelow(tab, bar) {
    const [barBottom, textTop] = await tab.evaluate((id) => [
        document.getElementById(id).getBoundingClientRect().bottom,
        [...document.querySelectorAll('p')].find((e) => e.textContent.startsWith('To insert')).getBoundingClientRect().top],
    bar);
    assert.ok(textTop >= barBottom, `the first line at ${textTop} px, the bar down to ${barBottom} px`);
}

// The separator picture stands only between the items of a horizontal bar.
const pictureSet = (n, style) => (style === 1 ? ['b', 'l', 'r'] : ['b', 'l', 'r', 's'])
    .map((part) => `${part}${n}.gif loaded`);

describe('decor-standard', () => {
    let built;
    before(() => { built = exportPage('decor-standard'); });

    test('the exported page shows the decorated menu and opens its layer', async () => {
        const p = await openPage(browser, built.page, { clock: true });
        try {
            const { tab } = p;
            const n = built.project.menu.TopImage;
            assert.deepEqual(await decorationPictures(tab), pictureSet(n, built.project.menu.MenuStyle));
            await expectTextBelow(tab, 'menuspan121');
            await expectVisible(tab, 'layer after load', ['submenu121_0'], ['hidden']);
            await tab.locator('td.topcell121').nth(1).hover();
            await expectVisible(tab, 'layer over Products', ['submenu121_0'], ['visible']);
            await tab.locator('#s121_0_1').hover();
            await screenshot(tab, 'export-standard');
            await tab.mouse.move(950, 650);
            await tab.clock.runFor(400);
            await expectVisible(tab, 'layer after the delay', ['submenu121_0'], ['hidden']);
            assert.deepEqual(p.errors, []);
        } finally {
            await p.close();
        }
    });
});

describe('decor-fixed', () => {
    let built;
    before(() => { built = exportPage('decor-fixed'); });

    test('the exported page shows the decorated menu and opens three levels', async () => {
        const p = await openPage(browser, built.page, { clock: true });
        try {
            const { tab } = p;
            const n = built.project.menu.TopImage;
            assert.deepEqual(await decorationPictures(tab), pictureSet(n, built.project.menu.MenuStyle));
            const [second, third] = await tab.evaluate(() => ['MI_221_p1', 'MI_221_p1a']
                .map((i) => document.getElementById(i).closest('div[id^="SM_"]').id));
            await expectTextBelow(tab, 'DIV221');
            await tab.locator('#MI_221_p').hover();
            await tab.locator('#MI_221_p1').hover();
            await expectVisible(tab, 'layers over Widgets', [second, third], ['visible', 'visible']);
            await tab.locator('#MI_221_p1a').hover();
            await screenshot(tab, 'export-fixed');
            await tab.mouse.move(950, 650);
            await tab.clock.runFor(400);
            await expectVisible(tab, 'layers after the delay', [second, third], ['hidden', 'hidden']);
            assert.deepEqual(p.errors, []);
        } finally {
            await p.close();
        }
    });
});

describe('three menus on one page', () => {
    let built;
    // The Fixed menu stands at its own position; the other two flow, so they are moved
    // below it.
    before(() => {
        built = sharedPage('shared', ['fixed-h', 'standard-h', 'relative-h'], (tag, name) =>
            (name === 'fixed-h' ? tag : `<div style="margin-top:120px">${tag}</div>`));
    });

    test('each menu works beside the others', async () => {
        const p = await openPage(browser, built.page, { clock: true });
        try {
            const { tab } = p;
            const fixedLayer = await tab.evaluate(() =>
                document.getElementById('MI_202_p1').closest('div[id^="SM_"]').id);
            const layers = [fixedLayer, 'submenu101_0', 'submenu101_1'];
            await expectVisible(tab, 'after load', layers, ['hidden', 'hidden', 'hidden']);
            await tab.locator('#MI_202_p').hover();
            await expectVisible(tab, 'over the Fixed menu', layers, ['visible', 'hidden', 'hidden']);
            await tab.locator('td.topcell101').nth(2).hover();
            await expectVisible(tab, 'over the Standard menu', layers.slice(1), ['hidden', 'visible']);
            await tab.clock.runFor(1000);
            await expectVisible(tab, 'the Fixed menu hid itself', layers.slice(0, 1), ['hidden']);
            assert.equal(await tab.locator('a.MN303').count(), 3);
            await screenshot(tab, 'shared');
            assert.deepEqual(p.errors, []);
        } finally {
            await p.close();
        }
    });
});
