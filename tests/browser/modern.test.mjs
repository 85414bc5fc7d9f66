// The modern export in Chromium: every example project and a 1,220-item menu pass
// axe-core, open by keyboard and by a tap, close with Escape, carry every link in their
// HTML before any script runs, and look like their classic exports (side by side in
// browser-output/modern-*.png).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { findQvrn, launchBrowser, outputDir, resolvePackage } from './harness.mjs';
import { bigMenu } from './modernTree.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const examples = join(here, '..', '..', 'res', 'examples');
const axePath = resolvePackage('axe-core/axe.min.js');

function qvrn(args) {
    const r = spawnSync(findQvrn(), args, { encoding: 'utf8' });
    if (r.status !== 0) throw new Error(`qvrn ${args.join(' ')} exited with ${r.status}:\n${r.stderr}`);
    return r.stdout;
}

// Builds the JSON project and writes both exports into a folder of their own.
function exportBoth(name, json) {
    const folder = join(outputDir(), 'work', `modern-${name}`);
    mkdirSync(join(folder, 'classic'), { recursive: true });
    const source = join(folder, `${name}.json`);
    writeFileSync(source, JSON.stringify(json));
    const project = join(folder, `${name}.qvrp`);
    qvrn(['build', source, project]);
    qvrn(['export-modern', project, join(folder, `${name}.html`)]);
    qvrn(['export-html', project, join(folder, 'classic', `${name}.html`), '--for-web', '0']);
    // The pictures an example names relative to itself are the site's own, beside its pages.
    for (const site of [folder, join(folder, 'classic')]) cpSync(join(examples, 'icons'), join(site, 'icons'), { recursive: true });
    return { modern: join(folder, `${name}.html`), classic: join(folder, 'classic', `${name}.html`), json };
}

function urlsOf(items, prefix = '') {
    return (items || []).flatMap((i) => [prefix + i.Url, ...urlsOf(i.items, prefix)]);
}

const exampleNames = readdirSync(examples).filter((f) => f.endsWith('.json')).map((f) => f.slice(0, -5)).sort();
const cases = [
    ...exampleNames.map((name) => ({ name, json: JSON.parse(readFileSync(join(examples, `${name}.json`), 'utf8')) })),
    { name: 'big-1220', json: bigMenu() },
];

// The pages are served over HTTP, as a site serves them (a file: page has no origin).
const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.gif': 'image/gif',
    '.png': 'image/png', '.svg': 'image/svg+xml' };
let browser, server, origin;
before(async () => {
    browser = await launchBrowser();
    server = createServer((req, res) => {
        try {
            const file = join(outputDir(), decodeURIComponent(new URL(req.url, 'http://x').pathname));
            const body = readFileSync(file);
            res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
            res.end(body);
        } catch {
            res.writeHead(404);
            res.end();
        }
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    origin = `http://127.0.0.1:${server.address().port}/`;
});
after(async () => {
    await browser?.close();
    server?.close();
});

async function open(file, options = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, ...options });
    const tab = await context.newPage();
    const errors = [];
    tab.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    tab.on('console', (m) => { if (m.type() === 'error') errors.push(`console error: ${m.text()}`); });
    const url = origin + relative(outputDir(), file).split('/').map(encodeURIComponent).join('/');
    await tab.goto(url);
    return { tab, errors, url, close: () => context.close() };
}

async function axeViolations(tab) {
    await tab.addScriptTag({ path: axePath });
    const result = await tab.evaluate(() => window.axe.run(document));
    return result.violations.map((v) => `${v.id}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
}

// The first top item that has a submenu, as the tests and the screenshots open it.
const firstWithSub = (json) => json.items.findIndex((i) => i.items && i.items.length);

// The names of the links and buttons of the menu in Chromium's own accessibility tree.
async function accessibleNames(tab) {
    const cdp = await tab.context().newCDPSession(tab);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    const names = { link: [], button: [] };
    for (const node of nodes) {
        const role = node.role?.value;
        if ((role === 'link' || role === 'button') && !node.ignored) names[role].push(node.name?.value ?? '');
    }
    return names;
}

// The texts of the menu's links and of its parents, in document order.
function textsOf(items, level = 0) {
    return (items || []).flatMap((i) => [...(i.IsHtml ? [] : [{ text: i.Text, parent: !!(i.items && i.items.length) && level < 2 }]),
        ...(level < 2 ? textsOf(i.items, level + 1) : [])]);
}

// Clicks 3 px before the end of the link (its inline end), where a button once lay over it.
async function clickNearEnd(tab, link) {
    const box = await link.boundingBox();
    const rtl = await link.evaluate((a) => getComputedStyle(a).direction === 'rtl');
    await tab.mouse.click(rtl ? box.x + 3 : box.x + box.width - 3, box.y + box.height / 2);
}

function shownSubmenu(tab, index) {
    return tab.evaluate((n) => {
        const ul = document.querySelectorAll('nav.qvm .qvm-bar > li')[n].querySelector(':scope > ul');
        return getComputedStyle(ul).display !== 'none' && ul.getBoundingClientRect().height > 0;
    }, index);
}

for (const { name, json } of cases) {
    describe(name, () => {
        let built;
        before(() => { built = exportBoth(name, json); });

        test('every link is in the HTML before any script runs', async () => {
            const html = readFileSync(built.modern, 'utf8');
            const body = html.slice(0, html.indexOf('<main>'));
            const hrefs = [...body.matchAll(/<a href="([^"]*)"/g)].map((m) => m[1].replaceAll('&amp;', '&'));
            assert.deepEqual(hrefs, urlsOf(json.items, json.menu.UrlPrefix || ''));
            assert.ok(!html.includes('document.write'));
            const p = await open(built.modern, { javaScriptEnabled: false });
            try {
                const { tab } = p;
                assert.equal(await tab.locator('nav.qvm a[href]').count(), hrefs.length);
                // Without the script the submenus open on keyboard focus and on hover.
                const n = firstWithSub(json);
                await tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > a').focus();
                assert.equal(await shownSubmenu(tab, n), true);
                await tab.keyboard.press('Tab');
                assert.equal(await tab.evaluate(() => document.activeElement.getAttribute('href')), json.items[n].items[0].Url);
                await tab.evaluate(() => document.activeElement.blur());
                assert.equal(await shownSubmenu(tab, n), false);
                await tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > a').hover();
                assert.equal(await shownSubmenu(tab, n), true);
            } finally {
                await p.close();
            }
        });

        test('axe-core finds no violation, closed and with a submenu open', async () => {
            const p = await open(built.modern);
            try {
                const { tab } = p;
                assert.deepEqual(await axeViolations(tab), []);
                // Opened by the mouse, which then browses the submenu: the open parent stays readable.
                const m = firstWithSub(json);
                await tab.locator('nav.qvm .qvm-bar > li').nth(m).locator(':scope > a').hover();
                await tab.locator('nav.qvm .qvm-bar > li').nth(m).locator(':scope > ul > li').first().hover();
                assert.equal(await shownSubmenu(tab, m), true);
                assert.deepEqual(await axeViolations(tab), [], 'open by the mouse');
                await tab.mouse.move(999, 699);
                await tab.mouse.click(999, 699);
                // Opened from the keyboard: the hover colours are the author's choice, as in the classic menu.
                const n = firstWithSub(json);
                await tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > .qvm-open').focus();
                await tab.keyboard.press('Enter');
                assert.equal(await shownSubmenu(tab, n), true);
                assert.deepEqual(await axeViolations(tab), []);
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        });

        test('links are named by their texts, buttons apart from them, and a click at a link\'s end follows it', async () => {
            const p = await open(built.modern);
            try {
                const { tab } = p;
                const texts = textsOf(json.items);
                // Every submenu shown, so that all of their links are in the tree.
                await tab.evaluate(() => document.querySelectorAll('nav.qvm li').forEach((li) => li.classList.add('qvm-shown')));
                const names = await accessibleNames(tab);
                await tab.evaluate(() => document.querySelectorAll('nav.qvm li').forEach((li) => li.classList.remove('qvm-shown')));
                // The tree lists absolutely placed submenus after the bar, so the names are compared as sets.
                const sorted = (xs) => [...xs].sort();
                assert.deepEqual(sorted(names.link), sorted(texts.map((t) => t.text.trim())));
                assert.deepEqual(sorted(names.button), sorted(texts.filter((t) => t.parent).map((t) => `${t.text.trim()} submenu`)));
                // A top parent and a second-level parent, 3 px from the end of each: the click
                // loads the link's page (a stand-in, which the test server does not have).
                const follows = async (link, url) => {
                    const target = (u) => u.pathname.endsWith('/' + (json.menu.UrlPrefix || '') + url);
                    await tab.route(target, (r) => r.fulfill({ contentType: 'text/html', body: '<title>page</title>' }));
                    await clickNearEnd(tab, link);
                    await tab.waitForURL(target, { timeout: 20000 });
                };
                const n = firstWithSub(json);
                await follows(tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > a'), json.items[n].Url);
                const withThird = json.items.findIndex((i) => (i.items || []).some((s) => s.items && s.items.length));
                if (withThird >= 0) {
                    await tab.goto(p.url);
                    const s = json.items[withThird].items.findIndex((i) => i.items && i.items.length);
                    const li = tab.locator('nav.qvm .qvm-bar > li').nth(withThird);
                    await li.locator(':scope > a').hover();
                    const second = li.locator(':scope > ul > li').nth(s).locator(':scope > a');
                    await second.hover();
                    await follows(second, json.items[withThird].items[s].Url);
                }
            } finally {
                await p.close();
            }
        });

        test('the keyboard opens the first submenu and Escape closes it and returns focus', async () => {
            const p = await open(built.modern);
            try {
                const { tab } = p;
                const n = firstWithSub(json);
                const button = tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > .qvm-open');
                // Tab reaches the disclosure button right after its item's link.
                await tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > a').focus();
                await tab.keyboard.press('Tab');
                assert.equal(await button.evaluate((b) => b === document.activeElement), true);
                // Focused by the keyboard, the button shows its glyph inside its ring.
                assert.equal(await button.evaluate((b) => getComputedStyle(b).opacity), '1');
                await tab.screenshot({ path: join(outputDir(), 'work', `modern-${name}`, 'focused-button.png'),
                    clip: { x: 0, y: 0, width: 620, height: 120 } });
                await tab.keyboard.press('Enter');
                assert.equal(await button.getAttribute('aria-expanded'), 'true');
                assert.equal(await shownSubmenu(tab, n), true);
                const into = json.menu.MenuStyle === 1 ? 'ArrowRight' : 'ArrowDown';
                await tab.keyboard.press(into);
                const first = json.items[n].items[0];
                assert.equal(await tab.evaluate(() => document.activeElement.getAttribute('href')), first.Url);
                await tab.keyboard.press('Escape');
                assert.equal(await button.getAttribute('aria-expanded'), 'false');
                assert.equal(await shownSubmenu(tab, n), false);
                assert.equal(await button.evaluate((b) => b === document.activeElement), true);
                // Space and the arrow key open from the link itself.
                await tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > a').focus();
                await tab.keyboard.press(into);
                assert.equal(await button.getAttribute('aria-expanded'), 'true');
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        });

        test('a tap opens the menu button and the first submenu at 375 x 667', async () => {
            const p = await open(built.modern, { viewport: { width: 375, height: 667 }, hasTouch: true, isMobile: true });
            try {
                const { tab } = p;
                const toggle = tab.locator('nav.qvm > .qvm-toggle');
                await toggle.tap();
                assert.equal(await toggle.getAttribute('aria-expanded'), 'true');
                const n = firstWithSub(json);
                const link = tab.locator('nav.qvm .qvm-bar > li').nth(n).locator(':scope > a');
                await link.tap();
                assert.equal(await shownSubmenu(tab, n), true);
                assert.ok(tab.url().endsWith(`${name}.html`), 'the first tap does not follow the link');
                if (name === exampleNames[0]) await tab.screenshot({ path: join(outputDir(), 'modern-touch.png') });
                await tab.keyboard.press('Escape');
                assert.equal(await shownSubmenu(tab, n), false);
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        });

        if (name === 'big-1220') return;
        test('looks like the classic export (screenshot side by side)', async () => {
            const shots = [];
            for (const kind of ['classic', 'modern']) {
                const p = await open(built[kind], { viewport: { width: 620, height: 330 } });
                try {
                    const n = firstWithSub(json);
                    const link = p.tab.locator(`a[href="${(json.menu.UrlPrefix || '') + json.items[n].Url}"]`).first();
                    await link.hover();
                    await p.tab.waitForTimeout(100);
                    const file = join(outputDir(), 'work', `modern-${name}`, `${kind}.png`);
                    await p.tab.screenshot({ path: file });
                    shots.push(file);
                    assert.deepEqual(p.errors, []);
                } finally {
                    await p.close();
                }
            }
            const page = join(outputDir(), 'work', `modern-${name}`, 'side-by-side.html');
            writeFileSync(page, `<body style="margin:0;display:flex;gap:8px;background:#888;font:14px sans-serif">` +
                shots.map((s, i) => `<figure style="margin:0"><figcaption style="color:#fff;padding:2px 4px">` +
                    `${['classic', 'modern'][i]}</figcaption><img src="${s.split('/').pop()}" alt=""></figure>`).join('') +
                '</body>');
            const p = await open(page, { viewport: { width: 1248, height: 352 } });
            await p.tab.screenshot({ path: join(outputDir(), `modern-${name}.png`) });
            await p.close();
        });
    });
}

describe('two menus on one page', () => {
    test('keep their own styles and open independently', async () => {
        const folder = join(outputDir(), 'work', 'modern-two');
        mkdirSync(folder, { recursive: true });
        cpSync(join(examples, 'icons'), join(folder, 'icons'), { recursive: true });
        const navs = [];
        for (const [name, id] of [['fixed-horizontal-three-levels', 'one'], ['standard-vertical-icons', 'two']]) {
            const json = JSON.parse(readFileSync(join(examples, `${name}.json`), 'utf8'));
            json.menu.MenuId = id;
            json.menu.MenuType = 2;
            writeFileSync(join(folder, `${id}.json`), JSON.stringify(json));
            qvrn(['build', join(folder, `${id}.json`), join(folder, `${id}.qvrp`)]);
            // Two landmarks on one page need names of their own.
            qvrn(['export-modern', join(folder, `${id}.qvrp`), join(folder, `${id}.html`), '--fragment',
                '--label', id === 'one' ? 'Products' : 'Товары']);
            navs.push(readFileSync(join(folder, `${id}.html`), 'utf8'));
        }
        const page = join(folder, 'page.html');
        writeFileSync(page, '<!DOCTYPE html><html lang="en"><head><title>Two menus</title>' +
            '<link rel="stylesheet" href="one.css"><link rel="stylesheet" href="two.css">' +
            '<script src="one.js" defer></script><script src="two.js" defer></script></head><body>' +
            navs.join('<main><h1>Two menus</h1><p>Between</p></main>') + '</body></html>');
        const p = await open(page);
        try {
            const { tab } = p;
            const colours = await tab.evaluate(() => ['#qvm-one', '#qvm-two'].map((id) =>
                getComputedStyle(document.querySelector(`${id} .qvm-bar > li`)).backgroundColor));
            assert.deepEqual(colours, ['rgb(224, 224, 224)', 'rgb(255, 248, 232)']);
            await tab.locator('#qvm-one .qvm-bar > li').nth(1).locator(':scope > .qvm-open').click();
            await tab.locator('#qvm-two .qvm-bar > li').nth(1).locator(':scope > .qvm-open').click();
            const open = await tab.evaluate(() => [...document.querySelectorAll('nav.qvm li.qvm-shown')]
                .map((li) => li.closest('nav').id));
            assert.deepEqual(open, ['qvm-two']);  // a click in one menu closes the other's, as outside any menu
            await tab.mouse.move(999, 699);
            assert.deepEqual(await axeViolations(tab), []);
            assert.deepEqual(p.errors, []);
        } finally {
            await p.close();
        }
    });
});

describe('hostile texts', () => {
    for (const name of ['hostile-fixed', 'hostile-standard', 'hostile-relative']) {
        test(`${name}: every text stays text, the onClick code runs, nothing else does`, async () => {
            const json = JSON.parse(readFileSync(join(here, 'projects', `${name}.json`), 'utf8'));
            const built = exportBoth(name, json);
            const p = await open(built.modern);
            try {
                const { tab } = p;
                const dialogs = [];
                tab.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
                const texts = (items) => (items || []).flatMap((i) => [...(i.IsHtml ? [] : [i.Text]), ...texts(i.items)]);
                // The symbols of icons stand beside the label, in elements of their own.
                const shown = await tab.evaluate(() => [...document.querySelectorAll('nav.qvm a')].map((a) => {
                    const copy = a.cloneNode(true);
                    copy.querySelectorAll('.qvm-icon').forEach((i) => i.remove());
                    return copy.textContent;
                }));
                assert.deepEqual(shown, texts(json.items).map((t) => t.replaceAll('\r\n', '\n')));
                assert.equal(await tab.locator('nav.qvm b').count(), 0);
                const withClick = tab.locator('nav.qvm a[onclick]').first();
                if (await withClick.count()) {
                    await withClick.evaluate((a) => a.click());
                    assert.equal(await tab.evaluate(() => window.hit), 1);
                }
                assert.deepEqual(dialogs, []);
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        });
    }
});

describe('an Arabic menu', () => {
    test('is written right to left: submenus open from the right, the third level to the left', async () => {
        const json = JSON.parse(readFileSync(join(examples, 'fixed-horizontal-three-levels.json'), 'utf8'));
        json.menu.Charset = 1;
        json.menu.MenuType = 2;
        const built = exportBoth('rtl', json);
        const p = await open(built.modern);
        try {
            const { tab } = p;
            const top = tab.locator('nav.qvm .qvm-bar > li').nth(1);
            await top.locator(':scope > a').focus();
            await tab.keyboard.press('ArrowDown');
            await tab.keyboard.press('ArrowLeft');  // into the third level, which lies to the left
            const box = (l) => l.evaluate((e) => e.getBoundingClientRect().toJSON());
            const topBox = await box(top);
            const sub = top.locator(':scope > ul');
            const subBox = await box(sub);
            const third = sub.locator(':scope > li').first().locator(':scope > ul');
            const thirdBox = await box(third);
            assert.equal(await tab.evaluate(() => getComputedStyle(document.querySelector('nav.qvm')).direction), 'rtl');
            assert.ok(Math.abs(subBox.right - topBox.right) <= 1, `submenu ends at ${subBox.right}, item at ${topBox.right}`);
            assert.ok(thirdBox.right <= subBox.left + 1 && thirdBox.width > 0, 'the third level opens to the left');
            assert.equal(await tab.evaluate(() => document.activeElement.getAttribute('href')), 'features.html');
            await tab.screenshot({ path: join(outputDir(), 'modern-rtl.png') });
            assert.deepEqual(await axeViolations(tab), []);
            assert.deepEqual(p.errors, []);
        } finally {
            await p.close();
        }
    });
});

describe('hiding', () => {
    // AutoHide itself is no field of the project file; its effect on the markup is checked in tests/modern.
    test('a menu hides its submenus AutoHideDelay after the mouse leaves it', async () => {
        for (const [autoHide, type] of [[1, 1], [1, 2]]) {
            const json = JSON.parse(readFileSync(join(examples, 'fixed-horizontal-three-levels.json'), 'utf8'));
            Object.assign(json.menu, { AutoHide: autoHide, AutoHideDelay: 0.75, MenuType: type });
            const built = exportBoth(`hide-${autoHide}-${type}`, json);
            const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
            const tab = await context.newPage();
            await tab.clock.install();
            await tab.goto(origin + relative(outputDir(), built.modern));
            try {
                await tab.locator('nav.qvm .qvm-bar > li').nth(1).locator(':scope > a').hover();
                assert.equal(await shownSubmenu(tab, 1), true);
                await tab.mouse.move(990, 690);
                await tab.clock.runFor(740);
                assert.equal(await shownSubmenu(tab, 1), true);
                await tab.clock.runFor(20);
                assert.equal(await shownSubmenu(tab, 1), false, `type ${type}`);
            } finally {
                await context.close();
            }
        }
    });
});

describe('the reader\'s place', () => {
    test('the link of the page shown carries aria-current, its parents a class, and axe finds nothing', async () => {
        const json = JSON.parse(readFileSync(join(examples, 'fixed-horizontal-three-levels.json'), 'utf8'));
        json.items = [
            { Text: 'Home', Url: 'a.html' },
            { Text: 'Shop', Url: 'b.html?x=1', items: [
                { Text: 'Other', Url: 'b.html?x=2#top' },
                { Text: 'Deep', Url: 'c.html', items: [{ Text: 'Deepest', Url: 'd.html' }] },
                // Links that lead to the page without its file name as it stands.
                { Text: 'Query', Url: '?x=2' },
                { Text: 'Escaped', Url: 'e%7Bf%7D.html' }] },
            { Text: 'Plain', Url: 'e{f}.html' },
        ];
        const built = exportBoth('current', json);
        const folder = dirname(built.modern);
        for (const name of ['a', 'b', 'd', 'e{f}']) writeFileSync(join(folder, `${name}.html`), readFileSync(built.modern));
        const cases = [
            ['a.html', ['a.html'], []],
            ['b.html?x=2', ['b.html?x=2#top', '?x=2'], ['Shop']],
            ['d.html', ['d.html'], ['Shop', 'Deep']],
            ['e{f}.html', ['e%7Bf%7D.html', 'e{f}.html'], ['Shop']],
        ];
        for (const [page, current, parents] of cases) {
            const p = await open(join(folder, 'a.html'));
            try {
                const { tab } = p;
                await tab.goto(p.url.replace(/a\.html$/, page));
                const marked = await tab.evaluate(() => ({
                    links: [...document.querySelectorAll('nav.qvm a[aria-current=page]')].map((a) => a.getAttribute('href')),
                    parents: [...document.querySelectorAll('nav.qvm li.qvm-current')]
                        .filter((li) => !li.querySelector(':scope > a[aria-current]'))
                        .map((li) => li.querySelector(':scope > a').textContent),
                }));
                assert.deepEqual(marked, { links: current, parents }, page);
                await tab.locator('nav.qvm .qvm-bar > li').nth(1).locator(':scope > .qvm-open').focus();
                await tab.keyboard.press('Enter');
                assert.deepEqual(await axeViolations(tab), [], page);
                assert.deepEqual(p.errors, []);
            } finally {
                await p.close();
            }
        }
    });
});
