// Arbitrary bytes in every text a person can type that is not code (item texts,
// links, tooltips, targets, icons, arrows, face names, alignment, border styles,
// prefixes, the separator): menus of all three types and both orientations, as the
// preview page and as the HTML export, must load without a page error and be
// written to their end. The projects come from a fixed seed, so a failure repeats.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { findQvrn, launchBrowser, outputDir } from './harness.mjs';

const kProjects = 300;
const kEnd = 'SweepEnd';

// mulberry32: small, fast and the same on every node.
function randomSource(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// Bytes that end or break script strings, markup and CSS come often; any byte may.
const kSpecial = [...Buffer.from('\'"\\\r\n<>&%;:{}()/ \t`$#=', 'latin1'), 0x00, 0xe2, 0x80, 0xa8, 0xd0, 0xbc];
const kPieces = ['</script>', '\\\'', '\u2028', '${x}', '%s', '-->', '*/'];

function bytes(random, maxLength) {
    const out = [];
    const n = Math.floor(random() * (maxLength + 1));
    while (out.length < n) {
        const r = random();
        if (r < 0.45) out.push(kSpecial[Math.floor(random() * kSpecial.length)]);
        else if (r < 0.5) out.push(...Buffer.from(kPieces[Math.floor(random() * kPieces.length)]));
        else if (r < 0.75) out.push(0x61 + Math.floor(random() * 26));
        else out.push(Math.floor(random() * 256));
    }
    return Buffer.from(out.slice(0, Math.max(n, 0)));
}

const hex = (b) => ({ hex: b.toString('hex') });
const text = (random, maxLength = 24) => hex(bytes(random, maxLength));
// A face name ends at its first zero byte and holds at most 31 bytes.
const face = (random) => ({ FaceName: hex(bytes(random, 31).filter((b) => b !== 0)) });

// A menu ID as the menu ID dialog takes it.
function menuId(random) {
    const chars = 'abcXYZ_0123456789';
    let id = '';
    for (let n = Math.floor(random() * 4); n > 0; --n) id += chars[Math.floor(random() * chars.length)];
    return id;
}

function item(random, key, depth) {
    const it = {
        Key: key,
        Text: text(random),
        Url: text(random),
        Tooltip: text(random),
        Target: text(random, 8),
    };
    if (random() < 0.3) it.IconChar = Math.floor(random() * 256);
    if (random() < 0.3) it.IconFont = text(random, 12);
    if (random() < 0.2) it.IconImage = text(random, 16);
    if (depth < 3) {
        const children = [];
        for (let n = Math.floor(random() * (depth === 1 ? 4 : 3)); n > 0; --n)
            children.push(item(random, `${key}${n}`, depth + 1));
        if (children.length) it.items = children;
    }
    return it;
}

function project(random, n) {
    const menu = {
        MenuType: n % 3,
        MenuStyle: Math.floor(n / 3) % 2,
        MenuId: menuId(random),
        DocType: random() < 0.5 ? 1 : 0,
        Charset: Math.floor(random() * 8),
        Align: text(random, 10),
        BorderStyle: text(random, 10),
        ItemBorderStyle: text(random, 10),
        SubmenuBorderStyle: text(random, 10),
        OptionEditColors: random() < 0.5 ? 1 : 0,
        OptionEditFont: random() < 0.5 ? 1 : 0,
        OptionEditSeparator: random() < 0.5 ? 1 : 0,
        Font: face(random),
        SubmenuFont: face(random),
        BackArrow: text(random, 16),
        ForwardArrow: text(random, 16),
        ArrowStyle: [0, 1, 2, 0x10001, 0x10002][Math.floor(random() * 5)],
        IconMode: Math.floor(random() * 4),
        UrlPrefix: text(random, 12),
        ImagePrefix: text(random, 12),
        TopImage: Math.floor(random() * 3),
        SubmenuImage: Math.floor(random() * 3),
        Separator: text(random, 6),
    };
    const items = [];
    for (let k = 1 + Math.floor(random() * 3); k > 0; --k) items.push(item(random, `${k}`, 1));
    // Half the projects go through the HTML export, which needs icon pictures that exist.
    if (n % 4 < 2) dropIconPictures(items);
    // The last top item is written last: seeing it means the script ran to its end.
    items.push({ Key: '99', Text: kEnd, Url: '#end' });
    return { menu, items };
}

function dropIconPictures(items) {
    for (const i of items) {
        delete i.IconImage;
        if (i.items) dropIconPictures(i.items);
    }
}

function hasIconPicture({ items }) {
    return items.some((i) => i.IconImage || (i.items && hasIconPicture(i)));
}

function run(qvrn, args) {
    const r = spawnSync(qvrn, args, { encoding: 'utf8' });
    if (r.error) throw new Error(`qvrn: ${r.error.message}`);
    if (r.status !== 0) throw new Error(`qvrn ${args.join(' ')} exited with ${r.status}:\n${r.stderr}`);
}

let browser;
let pages;
before(async () => {
    const qvrn = findQvrn();
    const folder = join(outputDir(), 'work', 'sweep');
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    const random = randomSource(20261218);
    pages = [];
    for (let n = 0; n < kProjects; ++n) {
        const source = join(folder, `m${n}.json`);
        const file = join(folder, `m${n}.qvrp`);
        const built = project(random, n);
        writeFileSync(source, JSON.stringify(built));
        run(qvrn, ['build', source, file]);
        run(qvrn, ['page', file, '-o', join(folder, `m${n}.htm`)]);
        const site = join(folder, `e${n}`);
        mkdirSync(site);
        if (!hasIconPicture(built)) {
            run(qvrn, ['export-html', file, join(site, 'menu.html'), '--for-web', String(n % 2)]);
        } else {
            // The HTML export copies icon pictures, which these made-up names do not
            // name; the exported script goes into a page of its own.
            run(qvrn, ['export-js', file, join(site, 'menu.js')]);
            writeFileSync(join(site, 'menu.html'), '<html><body><script src="menu.js"></script></body></html>');
        }
        pages.push(join(folder, `m${n}.htm`), join(site, 'menu.html'));
    }
    browser = await launchBrowser();
});
after(async () => { await browser?.close(); });

test('every page loads without an error and is written to its end', async () => {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
    // Pages no longer shown can still report late; each page keeps its own list.
    const failures = [];
    const tabs = await Promise.all([0, 1, 2, 3].map(() => context.newPage()));
    let next = 0;
    await Promise.all(tabs.map(async (tab) => {
        let current = null;
        tab.on('pageerror', (e) => failures.push(`${current}: ${e.message}`));
        while (next < pages.length) {
            current = pages[next++];
            await tab.goto(pathToFileURL(current).href, { waitUntil: 'load' });
            const written = await tab.evaluate((end) => {
                const page = document.documentElement.cloneNode(true);
                for (const s of page.querySelectorAll('script, noscript')) s.remove();
                return page.outerHTML.includes(end);
            }, kEnd);
            if (!written) failures.push(`${current}: the last top item was not written`);
        }
    }));
    await context.close();
    assert.deepEqual(failures, []);
});
